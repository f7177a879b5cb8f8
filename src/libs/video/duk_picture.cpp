/*
 * Turns the bytes of a chunk into pixels by adding table steps to the row above. create expands
 * the whole table beforehand, so decode only has to add: a StepReader picks vectors by the chunk's
 * bytes, and decodeRow or decodeBlockRow sums their steps. A row of pairs_ holds two lines of the
 * picture. The black row in front is not written by decoding, so a complete picture needs no
 * earlier one.
 */
#include "libs/video/duk_picture.h"

#include "libs/bytes/byte_reader.h"

namespace ovn {
namespace {

constexpr int kBlockSize = 4;
constexpr int kLargestSide = 4096;
constexpr std::size_t kVectorSize = 16;
constexpr std::uint16_t kRowMode = 3;
constexpr std::size_t kChunkHeaderSize = 16;

constexpr int kUpperShift = 16;
constexpr int kRedShift = 10;
constexpr int kGreenShift = 5;
constexpr int kSpareShift = 15;

/// The upper pixel's spare bit is not part of a step.
constexpr std::uint32_t kStepMask = 0x7FFFFFFF;

constexpr std::uint32_t Pair(std::uint32_t upper, std::uint32_t lower)
{
    // Added, not or-ed, so that a negative lower half borrows from the upper. A lower step of -1
    // gives 0xFFFFFFFF, which takes 1 from the lower pixel when added to a pair.
    return (upper << kUpperShift) + lower;
}

/// Half the level, in each of red, green and blue.
constexpr std::uint32_t Grey(int level)
{
    // The shift loses the odd half, which expand keeps as parity: 7 gives 3 in each field, and a
    // parity bit of 1.
    return static_cast<std::uint32_t>(level >> 1) * (1 << kRedShift | 1 << kGreenShift | 1);
}

constexpr COLOR ColorOf(std::uint32_t pixel)
{
    const auto field = [pixel](int shift) {
        // The cast drops whatever lies above the field, so the spare bit and the other pixel may
        // stay in `pixel`. A field of 31 becomes 248.
        return static_cast<std::uint8_t>(pixel >> shift << 3);
    };
    return {field(kRedShift), field(kGreenShift), field(0), 0};
}

} // namespace

/// Hands out the steps of the vectors that a chunk lists, one after another.
class DukPicture::StepReader {
public:
    StepReader(const std::vector<Vector>& vectors, ByteReader indexes)
        : vectors_(vectors), indexes_(indexes)
    {
    }

    const Step& take()
    {
        if (vector_ == nullptr) {
            vector_ = &vectors_[indexes_.u8()];
            next_ = 0;
        }
        const Step& step = (*vector_)[next_];
        // On an invalid step next_ stays where it is, so later calls get the same zero step and do
        // not run past the vector.
        if (!step.isValid)
            indexes_.fail();
        else if (step.isLast)
            vector_ = nullptr;
        else
            ++next_;
        return step;
    }

    [[nodiscard]] bool ok() const { return indexes_.ok(); }

private:
    const std::vector<Vector>& vectors_;
    ByteReader indexes_;
    const Vector* vector_ = nullptr;
    std::size_t next_ = 0;
};

std::optional<DukPicture> DukPicture::create(ByteSpan header, ByteSpan table)
{
    constexpr std::size_t kSizeOffset = 12;
    ByteReader in(header, ByteOrder::Big);
    in.skip(kSizeOffset);
    DukPicture picture;
    // Braced initialisers run in order, so the width is read first. Both are counted in blocks: 80
    // gives 320 pixels.
    picture.extent_ = {.width = in.u16() * kBlockSize, .height = in.u16() * kBlockSize};
    Levels brightness{};
    Levels color{};
    std::ranges::generate(brightness, [&] { return in.s16(); });
    std::ranges::generate(color, [&] { return in.s16(); });

    const auto [width, height] = picture.extent_;
    // One check covers all the reads above. The limit on the sides also bounds the size of pairs_.
    if (!in.ok() || table.size() < kVectorCount * kVectorSize || std::min(width, height) == 0 ||
        std::max(width, height) > kLargestSide)
        return std::nullopt;

    for (ByteReader vectors(table); picture.vectors_.size() < kVectorCount;)
        picture.vectors_.push_back(expand(vectors.bytes(kVectorSize), brightness, color));
    picture.pairs_.resize(static_cast<std::size_t>(width) * (height / 2 + 1));
    return picture;
}

/// A vector is a count and up to 15 codes. Its last slot is never valid, so reading stops there.
DukPicture::Vector DukPicture::expand(ByteSpan codes, const Levels& brightness, const Levels& color)
{
    Vector vector;
    ByteReader in(codes);
    const std::size_t count = in.u8();
    // Only an even count marks a last step: 4 marks slot 1, but 3 fills slots 0 and 1 and marks
    // neither, so the reader runs on into an invalid slot.
    for (std::size_t i = 0; 2 * i < count; ++i) {
        const std::uint8_t a = in.u8();
        const std::uint8_t b = in.u8();
        if (!in.ok() || std::max(a, b) >= brightness.size())
            break;
        // The first code moves red and the second blue, alike in both pixels: levels 1 and -1 give
        // 1024 - 1 = 1023.
        const auto redAndBlue = static_cast<std::uint32_t>(color[a] * (1 << kRedShift) + color[b]);
        vector[i] = {.brightness = Pair(Grey(brightness[a]), Grey(brightness[b])) & kStepMask,
                     .parity = Pair(brightness[a] & 1, brightness[b] & 1) << kSpareShift,
                     .color = Pair(redAndBlue, redAndBlue) & kStepMask,
                     .isValid = true,
                     .isLast = 2 * i + 2 == count};
    }
    return vector;
}

std::span<DukPicture::PixelPair> DukPicture::row(int index)
{
    const auto width = static_cast<std::size_t>(extent_.width);
    return std::span(pairs_).subspan((index + 1) * width, width);
}

void DukPicture::decodeRow(StepReader& steps, int index)
{
    const std::span above = row(index - 1);
    const std::span current = row(index);
    PixelPair change = 0;
    for (int x = 0; x < extent_.width; ++x) {
        // Four pixels take five steps, one of colour and four of brightness. The change carries on
        // into the next block.
        if (x % kBlockSize == 0)
            change += steps.take().color;
        change += steps.take().brightness;
        current[x] = above[x] + change;
    }
}

void DukPicture::decodeBlockRow(StepReader& steps, int upperIndex)
{
    struct Half {
        std::span<PixelPair> above;
        std::span<PixelPair> current;
        PixelPair change = 0;
        PixelPair parity = 0;
    };
    std::array halves{Half{.above = row(upperIndex - 1), .current = row(upperIndex)},
                      Half{.above = row(upperIndex), .current = row(upperIndex + 1)}};
    for (int left = 0; left < extent_.width; left += kBlockSize) {
        // The colour is added to the upper half alone. The lower half gets it by prediction, since
        // the row above it is already done for these four columns.
        halves.front().change += steps.take().color;
        for (Half& half : halves) {
            for (int x = left; x < left + kBlockSize; ++x) {
                const Step& step = steps.take();
                half.change += step.brightness;
                half.parity ^= step.parity;
                // The exclusive or flips the spare bits without a carry into the upper pixel.
                half.current[x] = (half.above[x] + half.change) ^ half.parity;
            }
        }
    }
}

bool DukPicture::decode(ByteSpan chunk)
{
    ByteReader in(chunk);
    const bool isRowMode = in.u16() == kRowMode;
    in.seek(kChunkHeaderSize);
    StepReader steps(vectors_, in);
    // The height is a multiple of 4, so height / 2 is even and a block row has both its rows.
    for (int index = 0; index < extent_.height / 2 && steps.ok(); index += isRowMode ? 1 : 2) {
        if (isRowMode)
            decodeRow(steps, index);
        else
            decodeBlockRow(steps, index);
    }
    return steps.ok();
}

void DukPicture::paint(ZEB_Canvas canvas) const
{
    const ZEB_PixelFormat format = ZEB_DrawCanvas_GetFormat(canvas);
    auto pair = pairs_.begin() + extent_.width;
    for (int y = 0; y < extent_.height; y += 2) {
        const std::span upper = ZEB_DrawCanvas_GetLine(canvas, y);
        const std::span lower = ZEB_DrawCanvas_GetLine(canvas, y + 1);
        for (int x = 0; x < extent_.width; ++x, ++pair) {
            upper[x] = format.encode(ColorOf(*pair >> kUpperShift));
            lower[x] = format.encode(ColorOf(*pair));
        }
    }
}

} // namespace ovn
