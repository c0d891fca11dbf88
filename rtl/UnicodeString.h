#pragma once

#include <compare>
#include <string>
#include <string_view>

// A string of UTF-16 code units with value semantics. It holds any code unit, U+0000 and
// unpaired surrogates included; conversion to and from UTF-8 never fails.
class UnicodeString {
public:
    UnicodeString() = default;
    UnicodeString(const char16_t* text) : units_(text) {}
    UnicodeString(std::u16string_view text) : units_(text) {}
    UnicodeString(std::u16string text) : units_(std::move(text)) {}

    // Invalid UTF-8 (stray bytes, overlong forms, surrogates, truncated sequences) becomes U+FFFD.
    static UnicodeString FromUtf8(std::string_view utf8);
    // Unpaired surrogates become U+FFFD.
    std::string ToUtf8() const;

    int Length() const { return static_cast<int>(units_.size()); }
    bool IsEmpty() const { return units_.empty(); }
    // 1-based position of the first occurrence of sub, 0 when absent (or when sub is empty).
    int Pos(const UnicodeString& sub) const;

    char16_t operator[](int index) const { return units_[static_cast<std::size_t>(index)]; }
    const std::u16string& Units() const { return units_; }

    UnicodeString& operator+=(const UnicodeString& tail) {
        units_ += tail.units_;
        return *this;
    }
    friend UnicodeString operator+(UnicodeString head, const UnicodeString& tail) {
        head += tail;
        return head;
    }
    friend bool operator==(const UnicodeString&, const UnicodeString&) = default;
    friend std::strong_ordering operator<=>(const UnicodeString& a, const UnicodeString& b) {
        return a.units_ <=> b.units_;
    }

private:
    std::u16string units_;
};
