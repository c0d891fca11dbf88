#include "MessageText.h"

#include "rtl/Utf16.h"

#include <string>
#include <vector>

namespace {

constexpr auto limit = static_cast<std::size_t>(maxMessageLineLength);
constexpr auto maxRows = static_cast<std::size_t>(maxMessageLines);

// The text's lines, with every word longer than a line broken into lines of its own: the box
// wraps lines at spaces itself, but cannot break a word.
std::vector<std::u16string> lines(const std::u16string& text) {
    std::vector<std::u16string> out(1);
    std::size_t word = 0; // characters since the last space
    for (const char16_t c : text) {
        if (out.size() > maxRows) {
            break; // more lines than any box shows
        }
        if (c == u'\n') {
            out.emplace_back();
            word = 0;
            continue;
        }
        if (!utf16::IsLowSurrogate(c) && c != u' ' && word == limit) {
            out.emplace_back();
            word = 0;
        }
        out.back() += c;
        word = c == u' ' ? 0 : word + (utf16::IsLowSurrogate(c) ? 0 : 1);
    }
    return out;
}

} // namespace

UnicodeString FitMessageText(const UnicodeString& text) {
    std::u16string out;
    std::size_t rows = 0;
    bool first = true;
    for (const std::u16string& line : lines(text.Units())) {
        const std::size_t needed = line.empty() ? 1 : (line.size() + limit - 1) / limit;
        if (rows + needed > maxRows) {
            // What still fits of this line, and an ellipsis for everything after it.
            std::size_t kept = (maxRows - rows) * limit;
            kept = kept > 0 ? kept - 1 : 0;
            if (kept > 0 && utf16::IsHighSurrogate(line[kept - 1])) {
                --kept;
            }
            if (kept > 0) {
                out += (first ? u"" : u"\n") + line.substr(0, kept);
            }
            out += u"…";
            break;
        }
        out += (first ? u"" : u"\n") + line;
        first = false;
        rows += needed;
    }
    return out;
}
