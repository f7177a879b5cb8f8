// A set of bits whose type says what they describe, so that an element's flags cannot be tested
// against a ship's.

#pragma once

#include <cstdint>

namespace ovn {

/// `Tag` only tells the kinds apart. A single flag is a set with one bit.
template <typename Tag>
class FlagSet {
public:
    constexpr FlagSet() = default;
    constexpr explicit FlagSet(int bits) : bits_(static_cast<std::uint16_t>(bits)) {}

    /// Whether any of `flags` is set.
    [[nodiscard]] constexpr bool has(FlagSet flags) const { return (bits_ & flags.bits_) != 0; }
    [[nodiscard]] constexpr bool hasAll(FlagSet flags) const { return (*this & flags) == flags; }
    [[nodiscard]] constexpr std::uint16_t bits() const { return bits_; }

    constexpr void set(FlagSet flags, bool on = true) { replace(flags, on ? flags : FlagSet()); }
    constexpr void clear(FlagSet flags) { set(flags, false); }

    /// Takes the bits of `mask` from `source` and keeps the others.
    constexpr void replace(FlagSet mask, FlagSet source)
    {
        *this = FlagSet((bits_ & ~mask.bits_) | (source.bits_ & mask.bits_));
    }

    constexpr FlagSet operator|(FlagSet other) const { return FlagSet(bits_ | other.bits_); }
    constexpr FlagSet operator&(FlagSet other) const { return FlagSet(bits_ & other.bits_); }
    constexpr FlagSet operator^(FlagSet other) const { return FlagSet(bits_ ^ other.bits_); }
    constexpr bool operator==(const FlagSet&) const = default;

private:
    std::uint16_t bits_ = 0;
};

} // namespace ovn
