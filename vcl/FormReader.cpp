/*
 * Fills a form from its textual window description. LoadForm fetches the text from the resources,
 * the Lexer cuts it into tokens, the Parser turns these into a tree of Object and Property
 * records, and the Builder applies the tree to the form, creating the controls and binding them to
 * the published fields and handlers. The tree is complete before the form is touched, so a syntax
 * error leaves the form as it was, while an error found by the Builder can leave it partly filled.
 * Errors travel as a line number with a message and leave as EReadError.
 */
#include "FormLoader.h"

#include "ControlRegistry.h"
#include "Forms.h"
#include "PropertyValue.h"
#include "Resources.h"

#include <algorithm>
#include <cctype>
#include <set>

// The window description is a small text format of our own:
//
//   TForm1 Form1 {              # class and name of the form
//     Caption = "Конвертер"     # texts in double quotes, \" and \\ escaped
//     ClientWidth = 390         # integers
//     OldCreateOrder = false    # names: true, false, colours, handlers
//     Font.Style = []           # sets of names
//     TEdit Edit1 {             # a control: class, name, its properties
//       OnKeyPress = Edit1KeyPress
//     }
//   }

namespace {

// The line is kept with the token so that errors found later, even by the Builder, can still name
// the place in the description.
struct Token {
    enum class Kind { Identifier, Integer, String, Symbol, End } kind;
    std::string text; // identifier, digits, the string's UTF-8 contents, or the symbol
    int line;
};

// Produces tokens on demand. It keeps a reference to the text, not a copy, so the text must
// outlive the lexer.
class Lexer {
public:
    explicit Lexer(const std::string& text) : text_(text) {}

    Token Next() {
        skipBlanksAndComments();
        if (pos_ >= text_.size()) {
            return {Token::Kind::End, "", line_};
        }
        const char c = text_[pos_];
        // The cast matters: the character functions are undefined for negative values, which bytes
        // of UTF-8 text can have where char is signed. A dot may follow the first character, so
        // Font.Style is one identifier.
        if (std::isalpha(static_cast<unsigned char>(c)) || c == '_') {
            const std::size_t begin = pos_;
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
            // The limit counts the minus sign too: at most 12 digits, or 11 after a minus. That
            // keeps the later conversion to a 64-bit integer from overflowing.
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

    // Being noreturn, it lets Next end in a call to it without returning a token.
    [[noreturn]] void fail(const UnicodeString& message) const { throw LineError{line_, message}; }

    // Thrown by the parser and the builder as well; ReadWindowDescription catches it and adds the
    // resource name.
    struct LineError {
        int line;
        UnicodeString message;
    };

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
                // Stops before the line break, so that the branch above counts the line.
                while (pos_ < text_.size() && text_[pos_] != '\n') {
                    ++pos_;
                }
            } else {
                break;
            }
        }
    }

    // Reads from the opening quote to the closing one and returns the contents with the escapes
    // resolved. A text may not run over a line end, so the token's line is also the one where it
    // began. A # in here is ordinary text, because comments are skipped only between tokens.
    Token readString() {
        std::string contents;
        ++pos_;
        while (true) {
            if (pos_ >= text_.size() || text_[pos_] == '\n') {
                fail(u"текст без закрывающей кавычки");
            }
            const char c = text_[pos_++];
            if (c == '"') {
                break;
            }
            if (c == '\\') {
                // The escaped character is taken here and the loop restarted, so an escaped quote
                // does not end the text: "a\"b" yields a"b.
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

// One "name = value" entry, not yet checked against the component; its line is that of the name.
struct Property {
    std::string name;
    int line;
    Token value;                         // unless a set
    std::vector<std::string> setMembers; // when value.text is "["
};

// The form or one of its controls. The parser fills children for the form alone.
struct Object {
    std::string className;
    std::string name;
    int line;
    std::vector<Property> properties;
    std::vector<Object> children;
};

// A recursive descent parser with one token of lookahead: current_ is read but not yet consumed.
// The constructor already reads the first token, so creating a Parser can throw a LineError.
class Parser {
public:
    explicit Parser(const std::string& text) : lexer_(text) { advance(); }

    Object ParseRoot() {
        Object root = parseObject();
        if (current_.kind != Token::Kind::End) {
            lexer_.fail(u"лишний текст после описания окна");
        }
        return root;
    }

private:
    void advance() { current_ = lexer_.Next(); }

    // Checks the current token, steps past it and returns it. A null symbol accepts any text of
    // that kind; what names the expected thing in the error message.
    Token expect(Token::Kind kind, const char* symbol, const char16_t* what) {
        if (current_.kind != kind || (symbol != nullptr && current_.text != symbol)) {
            throw Lexer::LineError{current_.line, UnicodeString(u"ожидается ") + what};
        }
        // Copied first, since advance overwrites current_.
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
        // If the text ends before the closing brace, expect rejects the End token, so the loop
        // cannot run on forever.
        while (!(current_.kind == Token::Kind::Symbol && current_.text == "}")) {
            const Token head =
                expect(Token::Kind::Identifier, nullptr, u"свойство, элемент или «}»");
            // A property and a control both begin with an identifier; the token after it decides.
            // In "Caption = ..." it is "=", in "TEdit Edit1 {" it is the control's name.
            if (current_.kind == Token::Kind::Symbol && current_.text == "=") {
                advance();
                object.properties.push_back(parseValue(head));
            } else if (mayHoldControls) {
                // Passing false limits nesting to one level: controls inside the form, nothing
                // inside a control.
                object.children.push_back(parseObject(head, false));
            } else {
                throw Lexer::LineError{head.line, u"элемент «" +
                                                      UnicodeString::FromUtf8(object.name) +
                                                      u"» не может содержать другие элементы"};
            }
        }
        advance();
        return object;
    }

    Property parseValue(const Token& name) {
        // The current token is stored as the value before it is known to be valid. For a set that
        // is the "[" itself, which later marks the property as a set.
        Property property{name.text, name.line, current_, {}};
        if (current_.kind == Token::Kind::Symbol && current_.text == "[") {
            advance();
            // Members are separated by commas, and a comma may also stand before the closing
            // bracket: [a, b] and [a, b,] both give two members, [] gives none.
            while (!(current_.kind == Token::Kind::Symbol && current_.text == "]")) {
                property.setMembers.push_back(
                    expect(Token::Kind::Identifier, nullptr, u"элемент множества").text);
                if (current_.kind == Token::Kind::Symbol && current_.text == ",") {
                    advance();
                } else if (!(current_.kind == Token::Kind::Symbol && current_.text == "]")) {
                    throw Lexer::LineError{current_.line, u"ожидается «,» или «]»"};
                }
            }
            advance();
            return property;
        }
        // After this check "[" is the one symbol that can reach the builder as a value, so valueOf
        // need only look at the token's kind.
        if (current_.kind == Token::Kind::Symbol || current_.kind == Token::Kind::End) {
            throw Lexer::LineError{current_.line, u"ожидается значение свойства"};
        }
        advance();
        return property;
    }

    Lexer lexer_;
    Token current_{Token::Kind::End, "", 1};
};

UnicodeString utf8(const std::string& text) {
    return UnicodeString::FromUtf8(text);
}

// Applies one parsed description to one form. It holds references to the form and its published
// table, and assigned_ collects the fields already filled.
class Builder {
public:
    Builder(TForm& form, const TPublished& published) : form_(form), published_(published) {}

    void Build(const Object& root) {
        // Checked before anything on the form is changed.
        if (root.className != published_.className) {
            throw Lexer::LineError{root.line, u"описание окна класса «" + utf8(root.className) +
                                                  u"», а ожидается «" + utf8(published_.className) +
                                                  u"»"};
        }
        form_.SetName(utf8(root.name));
        apply(form_, root);
        std::vector<TControl*> created;
        for (const auto& child : root.children) {
            created.push_back(create(child));
        }
        // create has already refused unknown and repeated names, so what can still be wrong here
        // is a published field that no control filled.
        for (const auto& field : published_.fields) {
            if (!assigned_.contains(field.name)) {
                throw Lexer::LineError{root.line, u"поле «" + utf8(field.name) + u"» класса " +
                                                      utf8(published_.className) + u" не описано"};
            }
        }
        // Loaded runs once all properties are set. The form comes last, because its own Loaded
        // builds the tab order from the controls' parents and TabOrder values.
        for (TControl* control : created) {
            control->Loaded();
        }
        form_.Loaded();
    }

private:
    // Creates a control, stores it in the form's field of the same name and then sets its
    // properties. The field must exist and still be free; both are checked before the control is
    // created.
    TControl* create(const Object& object) {
        const auto field =
            std::find_if(published_.fields.begin(), published_.fields.end(),
                         [&](const TPublishedField& f) { return f.name == object.name; });
        if (field == published_.fields.end()) {
            throw Lexer::LineError{object.line, u"у класса " + utf8(published_.className) +
                                                    u" нет поля «" + utf8(object.name) + u"»"};
        }
        if (assigned_.contains(object.name)) {
            throw Lexer::LineError{object.line,
                                   u"элемент «" + utf8(object.name) + u"» описан дважды"};
        }
        // The form is given as the owner; the pointers kept in Build do not own the controls.
        TControl* control = CreateControl(object.className, &form_);
        if (control == nullptr) {
            throw Lexer::LineError{object.line,
                                   u"неизвестный класс «" + utf8(object.className) + u"»"};
        }
        control->SetName(utf8(object.name));
        control->SetParent(&form_);
        // assign returns false when the field cannot take a control of this class.
        if (!field->assign(form_, control)) {
            throw Lexer::LineError{object.line, u"поле «" + utf8(object.name) +
                                                    u"» не может хранить " +
                                                    utf8(object.className)};
        }
        assigned_.insert(object.name);
        apply(*control, object);
        return control;
    }

    // Sets the properties in the order of the description and refuses a name given twice for the
    // same object.
    void apply(TComponent& component, const Object& object) {
        std::set<std::string> seen;
        for (const auto& property : object.properties) {
            if (!seen.insert(property.name).second) {
                throw Lexer::LineError{property.line,
                                       u"свойство «" + utf8(property.name) + u"» задано дважды"};
            }
            try {
                if (!component.SetProperty(property.name, valueOf(property))) {
                    throw EReadError(u"у класса " + utf8(object.className) + u" нет свойства «" +
                                     utf8(property.name) + u"»");
                }
            } catch (const EReadError& error) {
                // Neither valueOf nor a property's setter knows the line, so it is added here. For
                // instance, PixelsPerInch = 120 is refused by the form's setter and reported with
                // the line of that property.
                throw Lexer::LineError{property.line, error.Message};
            }
        }
    }

    TPropertyValue valueOf(const Property& property) {
        const Token& token = property.value;
        if (token.kind == Token::Kind::Symbol) { // a set
            return TPropertyValue::Set(property.setMembers);
        }
        // A name beginning with "On" is taken as an event, and its value must name a published
        // method of the form, even when the event belongs to a control.
        if (property.name.starts_with("On")) {
            if (token.kind != Token::Kind::Identifier) {
                throw EReadError(u"ожидается имя обработчика");
            }
            const auto method =
                std::find_if(published_.methods.begin(), published_.methods.end(),
                             [&](const TPublishedMethod& m) { return m.name == token.text; });
            if (method == published_.methods.end()) {
                throw EReadError(u"у класса " + utf8(published_.className) + u" нет обработчика «" +
                                 utf8(token.text) + u"»");
            }
            // Both callback forms are handed over, an empty function standing for one the method
            // does not have.
            return TPropertyValue::Handler(
                token.text, method->notify ? method->notify(form_) : TNotifyEvent(),
                method->keyPress ? method->keyPress(form_) : TKeyPressEvent());
        }
        switch (token.kind) {
        case Token::Kind::Integer:
            // Cannot overflow or fail: the lexer lets through at least one digit and at most 12
            // characters.
            return TPropertyValue::Integer(std::stoll(token.text));
        case Token::Kind::String:
            return TPropertyValue::String(utf8(token.text));
        // What remains is an identifier: sets were handled above, and the parser refuses a missing
        // value.
        default:
            return TPropertyValue::Identifier(token.text);
        }
    }

    TForm& form_;
    const TPublished& published_;
    std::set<std::string> assigned_;
};

} // namespace

void ReadWindowDescription(TForm& form, const TPublished& published, const std::string& text,
                           const std::string& resourceName) {
    try {
        Parser parser(text);
        Builder(form, published).Build(parser.ParseRoot());
    } catch (const Lexer::LineError& error) {
        throw EReadError(u"Описание окна " + utf8(resourceName) + u", строка " +
                         utf8(std::to_string(error.line)) + u": " + error.message);
    }
}

// The resource is named after the class in capitals, so TForm1 is read from TFORM1. The loaded
// text is a temporary that lives until ReadWindowDescription returns, as long as the lexer needs
// it.
void LoadForm(TForm& form, const TPublished& published) {
    std::string resourceName = published.className;
    std::transform(resourceName.begin(), resourceName.end(), resourceName.begin(),
                   [](unsigned char c) { return static_cast<char>(std::toupper(c)); });
    ReadWindowDescription(form, published, LoadResource(resourceName), resourceName);
}
