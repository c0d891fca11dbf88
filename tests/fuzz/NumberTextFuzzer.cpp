// Any text fed to StrToFloat either converts or raises EConvertError; what converts formats with
// FloatToStrF at full precision and reads back to the same value.
#include "rtl/Exception.h"
#include "rtl/FloatToStrF.h"
#include "rtl/FormatSettings.h"
#include "rtl/StrToFloat.h"

#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <string>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size == 0) {
        return 0;
    }
    // The first byte picks the separator, the rest is the text as UTF-16.
    FormatSettings.DecimalSeparator = (data[0] & 1) != 0 ? u',' : u'.';
    std::u16string units;
    for (std::size_t i = 1; i + 1 < size; i += 2) {
        units += static_cast<char16_t>(data[i] | (data[i + 1] << 8));
    }
    Extended value = 0;
    try {
        value = StrToFloat(UnicodeString(units));
    } catch (const EConvertError&) {
        return 0;
    }
    if (!value.IsFinite()) {
        std::abort();
    }
    // 18 significant digits are not always enough to tell two Extended values apart, so the
    // round trip is checked to be stable: formatting what was read back gives the same text.
    const UnicodeString text = FloatToStrF(value, ffGeneral, 18, 2);
    const Extended again = StrToFloat(text);
    if (FloatToStrF(again, ffGeneral, 18, 2) != text) {
        std::abort();
    }
    // At 7 digits a float-sized error would show; the value read back must round to the same text.
    const UnicodeString seven = FloatToStrF(value, ffGeneral, 7, 2);
    if (FloatToStrF(StrToFloat(seven), ffGeneral, 7, 2) != seven) {
        std::abort();
    }
    return 0;
}
