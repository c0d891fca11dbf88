#include "WindowFacts.h"

#include "vcl/Forms.h"
#include "vcl/StdCtrls.h"

#include <cstdio>
#include <string_view>

namespace {

std::string quoted(std::string_view utf8) {
    std::string out = "\"";
    for (const char c : utf8) {
        const auto byte = static_cast<unsigned char>(c);
        if (c == '"' || c == '\\') {
            out += '\\';
            out += c;
        } else if (byte < 0x20) {
            char escaped[8];
            std::snprintf(escaped, sizeof escaped, "\\u%04x", byte);
            out += escaped;
        } else {
            out += c;
        }
    }
    return out + '"';
}

std::string member(std::string_view name, const std::string& value) {
    return quoted(name) + ": " + value;
}

std::string member(std::string_view name, int value) {
    return member(name, std::to_string(value));
}

const char* classOf(const TControl& control) {
    if (dynamic_cast<const TLabel*>(&control) != nullptr) {
        return "TLabel";
    }
    if (dynamic_cast<const TEdit*>(&control) != nullptr) {
        return "TEdit";
    }
    if (dynamic_cast<const TButton*>(&control) != nullptr) {
        return "TButton";
    }
    return "TControl";
}

std::string controlFacts(const TControl& control) {
    std::string facts = "{" + member("class", quoted(classOf(control))) + ", " +
                        member("name", quoted(control.Name().ToUtf8())) + ", " +
                        member("left", control.Left()) + ", " + member("top", control.Top());
    const Bounds given = control.GivenBounds();
    facts += ", " + member("width", given.width) + ", " + member("height", given.height);
    if (const auto* label = dynamic_cast<const TLabel*>(&control)) {
        facts += ", " + member("autoSize", label->AutoSize() ? "true" : "false");
    }
    facts += ", " + member("text", quoted(control.GetText().ToUtf8()));
    if (const auto* focusable = dynamic_cast<const TWinControl*>(&control)) {
        facts += ", " + member("tabOrder", focusable->TabOrder());
    }
    return facts + "}";
}

} // namespace

std::string WindowFacts(const TForm& form) {
    std::string facts = "{" + member("form", quoted(form.Name().ToUtf8())) + ", " +
                        member("caption", quoted(form.GetText().ToUtf8())) + ", " +
                        member("clientWidth", form.ClientWidth()) + ", " +
                        member("clientHeight", form.ClientHeight()) + ", " +
                        member("textHeight", form.TextHeight) + ",\n " + quoted("controls") + ": [";
    const char* separator = "\n  ";
    for (const TControl* control : form.Controls()) {
        facts += separator + controlFacts(*control);
        separator = ",\n  ";
    }
    return facts + "]}\n";
}
