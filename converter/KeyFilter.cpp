/*
 * Lets a typed character through by returning early; whatever no branch accepts reaches the last
 * line and becomes 0.
 */
#include "KeyFilter.h"

#include "rtl/FormatSettings.h"

namespace {

constexpr char16_t backspace = 8;
constexpr char16_t enter = 13;

} // namespace

void FilterKey(char16_t& key, const std::function<UnicodeString()>& fieldText,
               const std::function<void()>& focusNext) {
    if (key >= u'0' && key <= u'9') {
        return;
    }
    if (key == FormatSettings.DecimalSeparator) {
        // The field does not hold the new character yet, so a match is an earlier separator.
        if (fieldText().Pos(UnicodeString(std::u16string(1, key))) > 0) {
            key = 0;
        }
        return;
    }
    if (key == backspace) {
        return;
    }
    if (key == enter) {
        focusNext();
        return;
    }
    key = 0;
}
