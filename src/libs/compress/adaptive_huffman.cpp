/*
 * Turns symbols into bits and back with a Huffman tree that changes after each symbol. The nodes
 * lie in one array with the root last, and siblings are neighbours, so one bit picks between them.
 * encode() climbs from leaf to root and decode() goes down from the root; both then call count(),
 * so the two trees stay alike while both sides handle the same symbols in the same order.
 */
#include "libs/compress/adaptive_huffman.h"

#include <algorithm>

namespace ovn::lz {
namespace {

constexpr unsigned kFrequencyLimit = 0x8000;

} // namespace

AdaptiveHuffman::AdaptiveHuffman()
{
    for (unsigned symbol = 0; symbol < kSymbolCount; ++symbol)
        nodes_[symbol] = {.frequency = 1, .child = kNodeCount + symbol};
    buildAboveLeaves();
}

void AdaptiveHuffman::encode(unsigned symbol, BitWriter& out)
{
    // A code can pass 16 bits, but the frequency limit keeps it well below 32.
    std::uint32_t code = 0;
    int length = 0;
    // Climbing meets the code's last bit first, so each new bit goes in above the earlier ones.
    for (unsigned node = parents_[kNodeCount + symbol]; node != kRoot; node = parents_[node])
        code |= (node - nodes_[parents_[node]].child) << length++;
    out.put(code, length);
    count(symbol);
}

unsigned AdaptiveHuffman::decode(BitReader& in)
{
    unsigned node = kRoot;
    while (!nodes_[node].isLeaf())
        node = nodes_[node].child + in.take(1);
    const unsigned symbol = nodes_[node].child - kNodeCount;
    count(symbol);
    return symbol;
}

/// Joins the leaves, which stand first, two by two until there is one root.
void AdaptiveHuffman::buildAboveLeaves()
{
    for (unsigned child = 0, built = kSymbolCount; built < kNodeCount; child += 2, ++built) {
        const unsigned frequency = nodes_[child].frequency + nodes_[child + 1].frequency;
        Node* const end = nodes_.data() + built;
        // The sum is greater than either child's frequency, so the node lands above both and their
        // indices stay valid.
        Node* const place =
            std::ranges::upper_bound(nodes_.data(), end, frequency, {}, &Node::frequency);
        std::move_backward(place, end, end + 1);
        *place = {.frequency = frequency, .child = child};
    }
    for (unsigned node = 0; node < kNodeCount; ++node)
        adoptChildren(node);
}

void AdaptiveHuffman::adoptChildren(unsigned node)
{
    parents_[nodes_[node].child] = node;
    if (!nodes_[node].isLeaf())
        parents_[nodes_[node].child + 1] = node;
}

void AdaptiveHuffman::halveFrequencies()
{
    unsigned leaves = 0;
    // `node` is a copy and `leaves` never passes it, so packing in place loses no leaf. Rounding
    // up keeps a frequency of 1 at 1.
    for (const Node node : nodes_) {
        if (node.isLeaf())
            nodes_[leaves++] = {.frequency = (node.frequency + 1) / 2, .child = node.child};
    }
    buildAboveLeaves();
}

void AdaptiveHuffman::count(unsigned symbol)
{
    if (nodes_[kRoot].frequency == kFrequencyLimit)
        halveFrequencies();

    for (unsigned node = parents_[kNodeCount + symbol]; node != kRoot; node = parents_[node]) {
        // The node changes places with the last of its equals, so that the order holds.
        unsigned last = node;
        // With frequencies 3, 3, 3, 5 the first node moves to third place and becomes 4. The
        // root's frequency is higher than any other, so the scan stops before it.
        while (nodes_[last + 1].frequency == nodes_[node].frequency)
            ++last;
        std::swap(nodes_[node], nodes_[last]);
        adoptChildren(node);
        adoptChildren(last);
        node = last;
        ++nodes_[node].frequency;
    }
    ++nodes_[kRoot].frequency;
}

} // namespace ovn::lz
