// The code behind an LZ stream's header: literals, and matches within the last 4096 bytes. Which
// matches a writer picks is free; everything else is the saved-game format.

#pragma once

#include "libs/compress/adaptive_huffman.h"

namespace ovn::lz {

inline constexpr std::size_t kWindowSize = 4096;

void Encode(ByteSpan plain, ByteWriter& out);

class Decoder {
public:
    explicit Decoder(ByteSource source);

    /// The next byte, which means nothing once the source has run dry.
    std::uint8_t next();
    [[nodiscard]] bool ranDry() const { return in_.ranDry(); }

private:
    std::uint8_t remember(std::uint8_t byte);

    BitReader in_;
    AdaptiveHuffman symbols_;
    std::array<std::uint8_t, kWindowSize> window_{};
    std::size_t position_;
    std::size_t matchDistance_ = 0;
    std::size_t matchLeft_ = 0;
};

} // namespace ovn::lz
