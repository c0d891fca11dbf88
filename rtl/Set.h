#pragma once

#include <cstdint>
#include <initializer_list>

// A set of the values of a small enumeration (at most 64 of them), as in {mbOK} or
// [toPressAndHold].
template <class Enum> class TSet {
public:
    TSet() = default;
    TSet(std::initializer_list<Enum> members) {
        for (Enum member : members) {
            Include(member);
        }
    }
    void Include(Enum member) { bits_ |= bit(member); }
    bool Contains(Enum member) const { return (bits_ & bit(member)) != 0; }
    friend bool operator==(TSet, TSet) = default;

private:
    static std::uint64_t bit(Enum member) { return std::uint64_t(1) << static_cast<int>(member); }
    std::uint64_t bits_ = 0;
};
