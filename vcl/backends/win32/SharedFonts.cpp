#include "SharedFonts.h"

#include "Dpi.h"

#include <map>
#include <tuple>

namespace {

using FontKey = std::tuple<std::u16string, int, int, int, int>; // name, height, style, charset, dpi

FontKey keyOf(const TFont& font, int dpi) {
    int style = 0;
    for (TFontStyle each : {fsBold, fsItalic, fsUnderline, fsStrikeOut}) {
        style = style * 2 + (font.Style.Contains(each) ? 1 : 0);
    }
    return {font.Name.Units(), font.Height, style, static_cast<int>(font.Charset), dpi};
}

} // namespace

std::shared_ptr<const Font> SharedFont(const TFont& font, int dpi) {
    // One GUI thread: the table needs no lock.
    static std::map<FontKey, std::weak_ptr<const Font>> fonts;
    std::weak_ptr<const Font>& entry = fonts[keyOf(font, dpi)];
    if (auto shared = entry.lock()) {
        return shared;
    }
    auto made = std::make_shared<const Font>(CreateNativeFont(font, dpi));
    entry = made;
    return made;
}
