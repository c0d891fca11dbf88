#include "MessageText.h"

#include <string>
#include <vector>

namespace {

bool isHighSurrogate(char16_t c) {
    return c >= 0xD800 && c <= 0xDBFF;
}

// One line of the text broken into lines that fit.
void wrap(std::u16string_view line, std::vector<std::u16string>& out) {
    const auto limit = static_cast<std::size_t>(maxMessageLineLength);
    while (line.size() > limit) {
        std::size_t cut = line.rfind(u' ', limit);
        std::size_t next = cut + 1;
        if (cut == std::u16string_view::npos || cut == 0) {
            cut = isHighSurrogate(line[limit - 1]) ? limit - 1 : limit;
            next = cut;
        }
        out.emplace_back(line.substr(0, cut));
        line.remove_prefix(next);
    }
    out.emplace_back(line);
}

} // namespace

UnicodeString FitMessageText(const UnicodeString& text) {
    const std::u16string& units = text.Units();
    std::vector<std::u16string> lines;
    std::size_t start = 0;
    while (lines.size() <= static_cast<std::size_t>(maxMessageLines)) {
        const std::size_t end = units.find(u'\n', start);
        wrap(std::u16string_view(units).substr(start, end - start), lines);
        if (end == std::u16string::npos) {
            break;
        }
        start = end + 1;
    }
    if (lines.size() > static_cast<std::size_t>(maxMessageLines)) {
        lines.resize(maxMessageLines - 1);
        lines.emplace_back(u"…");
    }
    std::u16string out;
    for (std::size_t i = 0; i < lines.size(); ++i) {
        out += (i == 0 ? u"" : u"\n") + lines[i];
    }
    return out;
}
