/*
 * Packs the generator's seed, then the elements of disp_q in list order, into one fixed buffer
 * that is hashed at the end. Two peers get equal sums only if they add the same fields in the same
 * order and widths.
 */
#include "game/battle/checksum.h"

#include "game/battle/element.h"

#include <zlib.h>

namespace ovn {
namespace {

/// Gathers a frame's fields, low byte first, without allocating.
class StateBytes {
public:
    void u8(int value) { bytes_[size_++] = ToByte(value); }

    void u16(int value)
    {
        u8(value);
        u8(value >> 8);
    }

    void pair(int x, int y)
    {
        u16(x);
        u16(y);
    }

    [[nodiscard]] std::uint32_t crc() const
    {
        return static_cast<std::uint32_t>(crc32_z(0, bytes_.data(), size_));
    }

private:
    // Three words, three bytes, the angle, four velocity pairs and two locations: 6 + 3 + 2 + 16 +
    // 8. This sizes the buffer, so a field added to AddElement must be counted here.
    static constexpr std::size_t kBytesPerElement = 35;

    std::array<std::uint8_t, sizeof(std::uint32_t) + kMaxElements * kBytesPerElement> bytes_;
    std::size_t size_ = 0;
};

void AddElement(StateBytes& state, const ELEMENT& element)
{
    state.u16(element.flags.bits());
    state.u16(element.life_span);
    state.u16(element.hit_points);
    state.u8(element.mass);
    state.u8(element.turn_wait);
    state.u8(element.thrust_wait);

    const auto& [angle, x, y] = element.velocity;
    state.u16(angle);
    state.pair(x.vector, y.vector);
    state.pair(x.fract, y.fract);
    state.pair(x.error, y.error);
    state.pair(x.incr, y.incr);

    state.pair(element.current.location.x, element.current.location.y);
    state.pair(element.next.location.x, element.next.location.y);
}

} // namespace

std::uint32_t BattleChecksum()
{
    // The seed can only be read here by replacing it, so it is put back at once, or the battle's
    // next draws would change.
    const std::uint32_t seed = ZEB_SeedRandom(0);
    ZEB_SeedRandom(seed);

    StateBytes state;
    state.pair(ToWord(seed), ToWord(seed >> 16));
    for (const ELEMENT& element : disp_q) {
        if (!element.has(ELEM_BACKGROUND))
            AddElement(state, element);
    }
    return state.crc();
}

} // namespace ovn
