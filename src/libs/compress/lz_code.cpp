/*
 * Packs bytes as literals and references to earlier text, and unpacks them again. Encode() asks
 * MatchFinder for the longest match at each place, then sends a symbol through AdaptiveHuffman,
 * followed by a distance if it is a match. Decoder::next() gives one byte a call, keeping the
 * unfinished match in its fields and recent output in a ring window. Both sides start from the
 * same run of spaces, so a match can reach back before the first real byte.
 */
#include "libs/compress/lz_code.h"

#include <algorithm>

namespace ovn::lz {
namespace {

constexpr std::size_t kShortestMatch = 3;
constexpr std::size_t kLongestMatch = 16;
// Symbols 0 to 255 are literal bytes; 256 to 269 are match lengths 3 to 16.
constexpr unsigned kFirstMatchSymbol = 256;
static_assert(kFirstMatchSymbol + (kLongestMatch - kShortestMatch) + 1 == kSymbolCount);

/// Every stream begins as if this many spaces had gone before it.
constexpr std::size_t kHistorySize = kWindowSize - kLongestMatch;

/// A match's distance less one is a prefix code for its high six bits, then the low six as they
/// are. The codes are given out in order; this is how many there are of each length.
constexpr std::array<unsigned, 9> kCodesOfLength{0, 0, 0, 1, 3, 8, 12, 24, 16};
constexpr int kLowDistanceBits = 6;

void EncodeDistance(std::size_t distance, BitWriter& out)
{
    const auto value = static_cast<unsigned>(distance - 1);
    unsigned rank = value >> kLowDistanceBits;
    unsigned firstCode = 0;
    int length = 0;
    // Distance 300 is value 299: high bits 4, low bits 43. The loop passes the one code of length
    // 3 and the three of length 4, and ends with rank 0 and first code 10 at length 5, so 01010 is
    // sent.
    for (; rank >= kCodesOfLength[length]; ++length) {
        rank -= kCodesOfLength[length];
        firstCode = (firstCode + kCodesOfLength[length]) * 2;
    }
    out.put(firstCode + rank, length);
    out.put(value, kLowDistanceBits);
}

std::size_t DecodeDistance(BitReader& in)
{
    unsigned shorterCodes = 0;
    unsigned rank = 0;
    // Takes one more bit until `rank` falls among the codes of the current length. The bits 01010
    // end with four shorter codes and rank 0, which gives back high bits 4.
    for (int length = 0; rank >= kCodesOfLength[length]; ++length) {
        shorterCodes += kCodesOfLength[length];
        rank = (rank - kCodesOfLength[length]) * 2 + in.take(1);
    }
    return ((shorterCodes + rank) << kLowDistanceBits | in.take(kLowDistanceBits)) + 1;
}

struct Match {
    std::size_t length = 0;
    std::size_t distance = 0;
};

/// Chains together the places that begin with the same two bytes.
class MatchFinder {
public:
    explicit MatchFinder(ByteSpan text) : text_(text), earlier_(text.size()) {}

    /// The longest match, and the nearest of those. Places must be asked for in order.
    Match find(std::size_t place)
    {
        const ByteSpan ahead = text_.subspan(place, std::min(kLongestMatch, text_.size() - place));
        if (ahead.size() < kShortestMatch)
            return {};
        // Encode() steps over the places inside a match, so they are chained here, along with
        // `place` itself. The check above leaves at least three bytes, so `chained_ + 1` stays
        // inside the text.
        for (; chained_ <= place; ++chained_) {
            const unsigned pair = text_[chained_] << 8 | text_[chained_ + 1];
            earlier_[chained_] = std::exchange(latest_[pair], chained_);
        }

        Match best;
        // A chain runs from near to far and only a longer match replaces the best, so the nearest
        // wins a tie.
        for (std::size_t from = earlier_[place];
             from != kNone && place - from <= kHistorySize && best.length < ahead.size();
             from = earlier_[from]) {
            // The earlier copy may run on past `place`: a long run of one byte matches at distance
            // 1, because the decoder writes each byte before it has to read it.
            const std::size_t length =
                std::ranges::mismatch(ahead, text_.subspan(from)).in1 - ahead.begin();
            if (length > best.length)
                best = {.length = length, .distance = place - from};
        }
        return best;
    }

private:
    static constexpr std::size_t kNone = SIZE_MAX;
    static constexpr std::size_t kPairCount = 1 << 16;

    ByteSpan text_;
    std::vector<std::size_t> latest_ = std::vector<std::size_t>(kPairCount, kNone);
    std::vector<std::size_t> earlier_;
    std::size_t chained_ = 0;
};

} // namespace

void Encode(ByteSpan plain, ByteWriter& out)
{
    std::vector<std::uint8_t> text(kHistorySize + plain.size(), ' ');
    std::ranges::copy(plain, text.begin() + kHistorySize);

    MatchFinder finder(text);
    AdaptiveHuffman symbols;
    BitWriter bits(out);
    for (std::size_t place = kHistorySize; place < text.size();) {
        const Match match = finder.find(place);
        if (match.length < kShortestMatch) {
            symbols.encode(text[place++], bits);
        } else {
            symbols.encode(kFirstMatchSymbol + static_cast<unsigned>(match.length - kShortestMatch),
                           bits);
            EncodeDistance(match.distance, bits);
            place += match.length;
        }
    }
    bits.finish();
}

Decoder::Decoder(ByteSource source) : in_(std::move(source)), position_(kHistorySize)
{
    std::fill_n(window_.begin(), kHistorySize, ' ');
}

std::uint8_t Decoder::next()
{
    if (matchLeft_ == 0) {
        const unsigned symbol = symbols_.decode(in_);
        if (symbol < kFirstMatchSymbol)
            return remember(static_cast<std::uint8_t>(symbol));
        matchLeft_ = symbol - kFirstMatchSymbol + kShortestMatch;
        matchDistance_ = DecodeDistance(in_);
    }
    --matchLeft_;
    // A decoded distance can be as much as 4096 while `position_` starts at 4080, so the window
    // size is added before the distance is taken off.
    return remember(window_[(position_ + kWindowSize - matchDistance_) % kWindowSize]);
}

std::uint8_t Decoder::remember(std::uint8_t byte)
{
    window_[position_++ % kWindowSize] = byte;
    return byte;
}

} // namespace ovn::lz
