#pragma once

#include "rtl/Exception.h"
#include "rtl/UnicodeString.h"

#include <cctype>
#include <string>

// Text that is not a window description's, at the line it is on.
class ESyntaxError : public Exception {
public:
    ESyntaxError(int line, const UnicodeString& message) : Exception(message), Line(line) {}

    int Line;
};

// The words of a window description: names, integers, texts in double quotes, the symbols
// { } = [ ] , and the end. Blanks and # comments to the end of the line are skipped.
struct Token {
    enum class Kind { Identifier, Integer, String, Symbol, End } kind;
    std::string text; // identifier, digits, the string's UTF-8 contents, or the symbol
    // No token can cross a line break, so this is the line of the whole token.
    int line;
};

class Lexer {
public:
    // Keeps a reference and makes no copy: the text must outlive the lexer.
    explicit Lexer(const std::string& text) : text_(text) {}

    Token Next() {
        skipBlanksAndComments();
        // The position does not move here, so further calls keep returning End.
        if (pos_ >= text_.size()) {
            return {Token::Kind::End, "", line_};
        }
        const char c = text_[pos_];
        // The casts matter for bytes above 127, as in UTF-8 text: a negative char would be
        // undefined for isalpha.
        if (std::isalpha(static_cast<unsigned char>(c)) || c == '_') {
            const std::size_t begin = pos_;
            // Dots count as part of a name after its first character, so Font.Name is a single
            // token.
            while (pos_ < text_.size() && (std::isalnum(static_cast<unsigned char>(text_[pos_])) ||
                                           text_[pos_] == '_' || text_[pos_] == '.')) {
                ++pos_;
            }
            return {Token::Kind::Identifier, text_.substr(begin, pos_ - begin), line_};
        }
        if (std::isdigit(static_cast<unsigned char>(c)) || c == '-') {
            const std::size_t begin = pos_++;
            while (pos_ < text_.size() && std::isdigit(static_cast<unsigned char>(text_[pos_]))) {
                ++pos_;
            }
            const std::string digits = text_.substr(begin, pos_ - begin);
            // The limit of 12 characters includes the minus sign and keeps the number well within
            // long long. 999999999999 passes here and is refused later by AsInteger, while a
            // 13-digit number fails at once.
            if (digits == "-" || digits.size() > 12) {
                fail(u"неверное число «" + UnicodeString::FromUtf8(digits) + u"»");
            }
            return {Token::Kind::Integer, digits, line_};
        }
        if (c == '"') {
            return readString();
        }
        if (std::string("{}=[],").find(c) != std::string::npos) {
            ++pos_;
            return {Token::Kind::Symbol, std::string(1, c), line_};
        }
        fail(u"непонятный символ «" + UnicodeString::FromUtf8(text_.substr(pos_, 1)) + u"»");
    }

    [[noreturn]] void fail(const UnicodeString& message) const {
        throw ESyntaxError(line_, message);
    }

private:
    void skipBlanksAndComments() {
        while (pos_ < text_.size()) {
            const char c = text_[pos_];
            if (c == '\n') {
                ++line_;
                ++pos_;
            } else if (c == ' ' || c == '\t' || c == '\r') {
                ++pos_;
            } else if (c == '#') {
                // Stops before the line break, so that the outer loop counts it.
                while (pos_ < text_.size() && text_[pos_] != '\n') {
                    ++pos_;
                }
            } else {
                break;
            }
        }
    }

    // Reads from the opening quote to the closing one and returns the contents without quotes and
    // with escapes resolved. Other bytes are copied as they are, which keeps UTF-8 intact.
    Token readString() {
        std::string contents;
        ++pos_;
        while (true) {
            // A line break ends the search, so a forgotten quote is reported on its own line and
            // does not swallow the lines after it.
            if (pos_ >= text_.size() || text_[pos_] == '\n') {
                fail(u"текст без закрывающей кавычки");
            }
            const char c = text_[pos_++];
            if (c == '"') {
                break;
            }
            if (c == '\\') {
                // Takes the escaped character itself and skips the tests above, so an escaped
                // quote does not close the text.
                if (pos_ < text_.size() && (text_[pos_] == '"' || text_[pos_] == '\\')) {
                    contents += text_[pos_++];
                    continue;
                }
                fail(u"в тексте допустимы только \\\" и \\\\");
            }
            contents += c;
        }
        return {Token::Kind::String, contents, line_};
    }

    const std::string& text_;
    std::size_t pos_ = 0;
    int line_ = 1;
};
