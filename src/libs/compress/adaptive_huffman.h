// The adaptive Huffman code for literals and match lengths. Writer and reader reshape the tree in
// the same way after every symbol, so each step of that is part of the saved-game format.

#pragma once

#include "libs/compress/bit_io.h"

#include <array>

namespace ovn::lz {

inline constexpr unsigned kSymbolCount = 270;

class AdaptiveHuffman {
public:
    AdaptiveHuffman();

    void encode(unsigned symbol, BitWriter& out);
    unsigned decode(BitReader& in);

private:
    static constexpr unsigned kNodeCount = 2 * kSymbolCount - 1;
    static constexpr unsigned kRoot = kNodeCount - 1;

    struct Node {
        unsigned frequency = 0;
        unsigned child = 0; ///< The first of two neighbours; for a leaf, kNodeCount + its symbol.

        [[nodiscard]] bool isLeaf() const { return child >= kNodeCount; }
    };

    void buildAboveLeaves();
    void adoptChildren(unsigned node);
    void halveFrequencies();
    void count(unsigned symbol);

    std::array<Node, kNodeCount> nodes_;                        ///< Always in order of frequency.
    std::array<unsigned, kNodeCount + kSymbolCount> parents_{}; ///< Indexed like Node::child.
};

} // namespace ovn::lz
