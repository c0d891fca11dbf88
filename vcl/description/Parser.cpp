#include "Parser.h"

namespace {

class Parser {
public:
    // Loads the first token, since the parsing methods expect current_ to be filled already.
    explicit Parser(const std::string& text) : lexer_(text) { advance(); }

    Object ParseRoot() {
        Object root = parseObject();
        // A description holds exactly one root object; anything but blanks and comments after its
        // closing brace is refused.
        if (current_.kind != Token::Kind::End) {
            lexer_.fail(u"лишний текст после описания окна");
        }
        return root;
    }

private:
    void advance() { current_ = lexer_.Next(); }

    Token expect(Token::Kind kind, const char* symbol, const char16_t* what) {
        if (current_.kind != kind || (symbol != nullptr && current_.text != symbol)) {
            throw ESyntaxError(current_.line, UnicodeString(u"ожидается ") + what);
        }
        Token token = current_;
        advance();
        return token;
    }

    Object parseObject() {
        return parseObject(expect(Token::Kind::Identifier, nullptr, u"имя класса"), true);
    }

    // An object whose class name has been read; controls hold properties only.
    Object parseObject(const Token& className, bool mayHoldControls) {
        Object object;
        object.className = className.text;
        object.line = className.line;
        object.name = expect(Token::Kind::Identifier, nullptr, u"имя элемента или «=»").text;
        expect(Token::Kind::Symbol, "{", u"«{»");
        while (!(current_.kind == Token::Kind::Symbol && current_.text == "}")) {
            const Token head =
                expect(Token::Kind::Identifier, nullptr, u"свойство, элемент или «}»");
            if (current_.kind == Token::Kind::Symbol && current_.text == "=") {
                advance();
                object.properties.push_back(parseValue(head));
            } else if (mayHoldControls) {
                object.children.push_back(parseObject(head, false));
            } else {
                throw ESyntaxError(head.line, u"элемент «" + UnicodeString::FromUtf8(object.name) +
                                                  u"» не может содержать другие элементы");
            }
        }
        advance();
        return object;
    }

    Property parseValue(const Token& name) {
        Property property{name.text, name.line, current_, {}};
        if (current_.kind == Token::Kind::Symbol && current_.text == "[") {
            advance();
            while (!(current_.kind == Token::Kind::Symbol && current_.text == "]")) {
                property.setMembers.push_back(
                    expect(Token::Kind::Identifier, nullptr, u"элемент множества").text);
                if (current_.kind == Token::Kind::Symbol && current_.text == ",") {
                    advance();
                } else if (!(current_.kind == Token::Kind::Symbol && current_.text == "]")) {
                    throw ESyntaxError(current_.line, u"ожидается «,» или «]»");
                }
            }
            advance();
            return property;
        }
        if (current_.kind == Token::Kind::Symbol || current_.kind == Token::Kind::End) {
            throw ESyntaxError(current_.line, u"ожидается значение свойства");
        }
        advance();
        return property;
    }

    Lexer lexer_;
    Token current_{Token::Kind::End, "", 1};
};

} // namespace

Object ParseWindowDescription(const std::string& text) {
    return Parser(text).ParseRoot();
}
