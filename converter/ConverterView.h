#pragma once

#include "rtl/UnicodeString.h"

// What the conversion command needs of the window: the two fields, a message, the focus and the
// result line. The window implements it over its controls; tests implement it with a fake.
class ConverterView {
public:
    enum class Field { Price, Rate };

    virtual ~ConverterView() = default;
    virtual UnicodeString PriceText() = 0;
    virtual UnicodeString RateText() = 0;
    // Returns once the user has dismissed the message.
    virtual void ShowInformation(const UnicodeString& message) = 0;
    virtual void Focus(Field field) = 0;
    virtual void SetResultLine(const UnicodeString& line) = 0;
};
