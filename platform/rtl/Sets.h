/*
 * Stores a set of enumeration values as one 64-bit mask, with bit N standing for the element
 * numbered N. Include, Exclude and Contains work on a single bit, and the operators combine whole
 * masks: + is union, - is difference and * is intersection. Everything is constexpr, and sets are
 * passed and returned by value.
 */
#pragma once
// TSet<E>: the class library's "set of an enumeration", for enumerations of up to
// 64 values numbered from 0. Written and read by the form streams as element names.

#include <cstdint>
#include <initializer_list>
#include <type_traits>

namespace vcl {

template <class E> class TSet {
    static_assert(std::is_enum_v<E>, "TSet needs an enumeration");

public:
    constexpr TSet() = default;
    constexpr TSet(std::initializer_list<E> Elements) {
        for (E Element : Elements)
            Include(Element);
    }
    // Takes the mask as it is, without checking that each bit belongs to an element of E.
    static constexpr TSet FromBits(std::uint64_t Bits) {
        TSet S;
        S.FBits = Bits;
        return S;
    }

    constexpr std::uint64_t Bits() const { return FBits; }
    constexpr bool Contains(E Element) const { return (FBits & Bit(Element)) != 0; }
    constexpr bool Empty() const { return FBits == 0; }
    constexpr TSet& Include(E Element) {
        FBits |= Bit(Element);
        return *this;
    }
    constexpr TSet& Exclude(E Element) {
        FBits &= ~Bit(Element);
        return *this;
    }

    constexpr TSet operator+(TSet Other) const { return FromBits(FBits | Other.FBits); }
    constexpr TSet operator-(TSet Other) const { return FromBits(FBits & ~Other.FBits); }
    constexpr TSet operator*(TSet Other) const { return FromBits(FBits & Other.FBits); }
    constexpr TSet& operator+=(TSet Other) { return *this = *this + Other; }
    constexpr TSet& operator-=(TSet Other) { return *this = *this - Other; }
    friend constexpr bool operator==(TSet, TSet) = default;

private:
    // The 1 must be 64 bits wide, or elements from 32 up could not be shifted into place. Elements
    // 0 and 2 together give the mask 5.
    static constexpr std::uint64_t Bit(E Element) {
        return std::uint64_t{1} << static_cast<unsigned>(Element);
    }
    std::uint64_t FBits = 0;
};

} // namespace vcl
