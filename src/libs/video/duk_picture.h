// The pictures of a DUK movie. Each pixel is predicted from the one above it, and corrected by
// steps of brightness and colour that come from a table of 256 short vectors.

#pragma once

#include "libs/bytes/byte_order.h"
#include "libs/graphics/backend/canvas.h"

#include <array>
#include <vector>

namespace ovn {

class DukPicture {
public:
    /// Takes the contents of the ".hdr" and ".tbl" files. Nothing when they are damaged.
    static std::optional<DukPicture> create(ByteSpan header, ByteSpan table);

    [[nodiscard]] EXTENT extent() const { return extent_; }

    /// False for a damaged chunk, which leaves the picture partly decoded.
    bool decode(ByteSpan chunk);

    /// Converts the picture into a true-colour canvas of its size.
    void paint(ZEB_Canvas canvas) const;

private:
    /// Two pixels, one above the other: the upper in the high half. Each is 15-bit colour, with a
    /// spare top bit that takes carries. All arithmetic on them wraps round.
    using PixelPair = std::uint32_t;

    /// Two codes of a vector, worked out beforehand for both of their uses.
    struct Step {
        PixelPair brightness = 0;
        PixelPair parity = 0; ///< The half steps of brightness, in the spare bits.
        PixelPair color = 0;
        bool isValid = false;
        bool isLast = false;
    };

    static constexpr std::size_t kVectorCount = 256;
    static constexpr std::size_t kStepsPerVector = 8;
    using Vector = std::array<Step, kStepsPerVector>;
    using Levels = std::array<std::int16_t, 8>;
    class StepReader;

    static Vector expand(ByteSpan codes, const Levels& brightness, const Levels& color);

    std::span<PixelPair> row(int index);
    void decodeRow(StepReader& steps, int index);
    void decodeBlockRow(StepReader& steps, int upperIndex);

    EXTENT extent_;
    std::vector<Vector> vectors_;
    std::vector<PixelPair> pairs_; ///< Begins with a black row, for the top row's prediction.
};

} // namespace ovn
