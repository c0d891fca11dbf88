#include "FormReader.h"

#include "ApplyProperty.h"
#include "ControlRegistry.h"
#include "DescriptionError.h"
#include "Parser.h"
#include "PropertyValue.h"
#include "vcl/Forms.h"
#include "vcl/Published.h"
#include "vcl/Resources.h"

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

UnicodeString utf8(const std::string& text) {
    return UnicodeString::FromUtf8(text);
}

class Builder {
public:
    Builder(TForm& form, const TPublished& published) : form_(form), published_(published) {}

    void Build(const Object& root) {
        if (root.className != published_.className) {
            throw EDescriptionError(root.line, u"описание окна класса «" + utf8(root.className) +
                                                   u"», а ожидается «" +
                                                   utf8(published_.className) + u"»");
        }
        form_.SetName(utf8(root.name));
        form_.BeginLoading();
        apply(form_, root);
        std::vector<TControl*> created;
        for (const auto& child : root.children) {
            created.push_back(create(child));
        }
        for (const auto& field : published_.fields) {
            if (!assigned_.contains(field.name)) {
                throw EDescriptionError(root.line, u"поле «" + utf8(field.name) + u"» класса " +
                                                       utf8(published_.className) + u" не описано");
            }
        }
        for (TControl* control : created) {
            control->Loaded();
        }
        form_.Loaded();
    }

private:
    TControl* create(const Object& object) {
        const auto field =
            std::find_if(published_.fields.begin(), published_.fields.end(),
                         [&](const TPublishedField& f) { return f.name == object.name; });
        if (field == published_.fields.end()) {
            throw EDescriptionError(object.line, u"у класса " + utf8(published_.className) +
                                                     u" нет поля «" + utf8(object.name) + u"»");
        }
        if (assigned_.contains(object.name)) {
            throw EDescriptionError(object.line,
                                    u"элемент «" + utf8(object.name) + u"» описан дважды");
        }
        TControl* control = CreateControl(object.className, &form_);
        if (control == nullptr) {
            throw EDescriptionError(object.line,
                                    u"неизвестный класс «" + utf8(object.className) + u"»");
        }
        control->SetName(utf8(object.name));
        control->BeginLoading();
        control->SetParent(&form_);
        if (!field->assign(form_, control)) {
            throw EDescriptionError(object.line, u"поле «" + utf8(object.name) +
                                                     u"» не может хранить " +
                                                     utf8(object.className));
        }
        assigned_.insert(object.name);
        apply(*control, object);
        return control;
    }

    void apply(TComponent& component, const Object& object) {
        std::set<std::string> seen;
        for (const auto& property : object.properties) {
            if (!seen.insert(property.name).second) {
                throw EDescriptionError(property.line,
                                        u"свойство «" + utf8(property.name) + u"» задано дважды");
            }
            try {
                if (!ApplyProperty(component, property.name, written(property), form_,
                                   published_)) {
                    throw EReadError(u"у класса " + utf8(object.className) + u" нет свойства «" +
                                     utf8(property.name) + u"»");
                }
            } catch (const EReadError& error) {
                throw EDescriptionError(property.line, error.Message);
            }
        }
    }

    // The value as written; what it stands for is the property's to say.
    static TPropertyValue written(const Property& property) {
        const Token& token = property.value;
        switch (token.kind) {
        case Token::Kind::Symbol: // a set
            return TPropertyValue(property.setMembers);
        case Token::Kind::Integer:
            return TPropertyValue(std::stoll(token.text));
        case Token::Kind::String:
            return TPropertyValue(utf8(token.text));
        default:
            return TPropertyValue(TPropertyValue::Name{token.text});
        }
    }

    TForm& form_;
    const TPublished& published_;
    // Names of the fields already filled: it catches a control described twice and, at the end, a
    // field that was left out.
    std::set<std::string> assigned_;
};

EReadError located(const std::string& resourceName, int line, const UnicodeString& message) {
    return EReadError(u"Описание окна " + utf8(resourceName) + u", строка " +
                      utf8(std::to_string(line)) + u": " + message);
}

} // namespace

void ReadWindowDescription(TForm& form, const TPublished& published, const std::string& text,
                           const std::string& resourceName) {
    try {
        Builder(form, published).Build(ParseWindowDescription(text));
    } catch (const ESyntaxError& error) {
        throw located(resourceName, error.Line, error.Message);
    } catch (const EDescriptionError& error) {
        throw located(resourceName, error.Line, error.Message);
    }
}

void LoadForm(TForm& form, const TPublished& published) {
    std::string resourceName = published.className;
    // toupper is undefined for negative values other than EOF, hence the unsigned char parameter.
    std::transform(resourceName.begin(), resourceName.end(), resourceName.begin(),
                   [](unsigned char c) { return static_cast<char>(std::toupper(c)); });
    ReadWindowDescription(form, published, LoadResource(resourceName), resourceName);
}
