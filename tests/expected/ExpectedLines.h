#pragma once

#include "ExpectedTexts.h"

#include <initializer_list>
#include <string>
#include <string_view>
#include <utility>

namespace expected {

// An expected text with each {name} of it filled in.
inline std::u16string
Filled(std::u16string_view pattern,
       std::initializer_list<std::pair<std::u16string_view, std::u16string_view>> values) {
    std::u16string text(pattern);
    for (const auto& [name, value] : values) {
        const std::u16string placeholder = u"{" + std::u16string(name) + u"}";
        for (std::size_t at = text.find(placeholder); at != std::u16string::npos;
             at = text.find(placeholder, at + value.size())) {
            text.replace(at, placeholder.size(), value);
        }
    }
    return text;
}

// The result line for a price and an amount as the window shows them.
inline std::u16string ResultLine(std::u16string_view price, std::u16string_view amount) {
    return Filled(resultLine, {{u"price", price}, {u"amount", amount}});
}

// The result line of the typical use.
inline std::u16string TypicalResultLine() {
    return ResultLine(typicalPrice, typicalAmount);
}

} // namespace expected
