// Typed views of bit ranges of the story state. The fields themselves are listed in story.h.

#pragma once

#include <array>
#include <compare>
#include <concepts>
#include <cstdint>

namespace ovn {

inline constexpr int kStoryBitCount = 1240;

/// Bits `first` to `last` of GlobData.GameState, least significant first; at most 32 of them.
std::uint32_t getGameState(int first, int last);
/// Stores as many low bits of `value` as the range holds, and never touches its neighbours.
void setGameState(int first, int last, std::uint32_t value);

std::uint32_t getGameState32(int first);
void setGameState32(int first, std::uint32_t value);

/// A fact that is true or not: `if (Story.pollyAboard)`.
class StoryFlag {
public:
    constexpr explicit StoryFlag(int bit) : bit_(bit) {}

    [[nodiscard]] bool get() const { return getGameState(bit_, bit_) != 0; }
    explicit operator bool() const { return get(); }
    void set(bool value = true) const { setGameState(bit_, bit_, value ? 1 : 0); }
    void clear() const { set(false); }

    /// Sets the flag, and tells whether it was clear until now.
    [[nodiscard]] bool firstTime() const
    {
        const bool wasSet = get();
        set();
        return !wasSet;
    }

private:
    int bit_;
};

/// A number, a set of flags or an enumeration: `Story.zuzAttitude == Attitude::Friendly`.
template <typename Value = int>
class StoryField {
public:
    constexpr StoryField(int first, int last) : first_(first), last_(last) {}

    [[nodiscard]] Value get() const { return static_cast<Value>(getGameState(first_, last_)); }
    void set(Value value) const { setGameState(first_, last_, static_cast<std::uint32_t>(value)); }
    void clear() const { set(Value{}); }

    bool operator==(Value value) const { return get() == value; }
    auto operator<=>(Value value) const { return get() <=> value; }

    /// Sets `value` unless the field is already past it.
    void raiseTo(Value value) const
    {
        if (get() < value)
            set(value);
    }

    /// Wraps round at either end of the field.
    void add(int amount) const
        requires std::same_as<Value, int>
    {
        set(get() + amount);
    }

    /// Gives the step that a counter is at and moves it on, up to `lastStep`. A counter that is
    /// beyond its last step counts as being at it.
    int advance(int lastStep) const
        requires std::same_as<Value, int>
    {
        const int step = get() < lastStep ? get() : lastStep;
        set(step < lastStep ? step + 1 : lastStep);
        return step;
    }

    /// Whether any flag of `mask` is set.
    [[nodiscard]] bool has(Value mask) const
        requires std::integral<Value>
    {
        return (get() & mask) != 0;
    }

    void include(Value mask) const
        requires std::integral<Value>
    {
        set(get() | mask);
    }

private:
    int first_;
    int last_;
};

/// Thirty-two bits: an offset in a group file, or a large set of flags.
class StoryWord {
public:
    static constexpr int kBits = 32;

    constexpr StoryWord() = default;
    constexpr explicit StoryWord(int first) : first_(first) {}

    [[nodiscard]] std::uint32_t get() const { return getGameState32(first_); }
    void set(std::uint32_t value) const { setGameState32(first_, value); }

private:
    int first_ = 0;
};

/// A 16-bit number whose two bytes lie apart.
struct StorySplitField {
    StoryField<> low;
    StoryField<> high;

    [[nodiscard]] int get() const { return high.get() << 8 | low.get(); }
    void set(int value) const
    {
        low.set(value);
        high.set(value >> 8);
    }
};

/// Not a constant expression, so that reaching it in a table stops the compiler.
inline void StoryFieldOverlapsOrIsOutOfRange() {}

/// Hands out the bits in rising order, each at most once.
class StoryLayout {
public:
    constexpr StoryFlag bit(int bit) { return StoryFlag(claim(bit, bit)); }

    template <typename Value = int>
    constexpr StoryField<Value> bits(int first, int last)
    {
        return {claim(first, last), last};
    }

    constexpr StoryWord word(int first)
    {
        return StoryWord(claim(first, first + StoryWord::kBits - 1));
    }

    template <std::size_t Count>
    constexpr std::array<StoryWord, Count> words(int first)
    {
        std::array<StoryWord, Count> result;
        for (StoryWord& each : result) {
            each = word(first);
            first += StoryWord::kBits;
        }
        return result;
    }

private:
    constexpr int claim(int first, int last)
    {
        if (first < next_ || last < first || last - first >= StoryWord::kBits ||
            last >= kStoryBitCount)
            StoryFieldOverlapsOrIsOutOfRange();
        next_ = last + 1;
        return first;
    }

    int next_ = 0;
};

} // namespace ovn
