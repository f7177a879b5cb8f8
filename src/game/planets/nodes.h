// What a world has to collect: mineral deposits, energy sources and life forms. These nodes are
// never stored, but drawn anew from the world's scan seeds. Saved games record the ones taken by
// their numbers, so neither the draws nor their order may change.

#pragma once

#include "game/planets/world_info.h"

#include <bit>
#include <vector>

namespace ovn {

/// The flat map of a world, which wraps from side to side.
inline constexpr EXTENT kMapSize = {kScreenWidth - 78, 75};

/// Of one kind on one world.
inline constexpr std::size_t kMaxNodes = 32;

struct NODE {
    POINT location;    ///< On the flat map.
    int type = 0;      ///< A deposit's element, or a life form's species.
    int amount = 0;    ///< Of a deposit.
    int sizeClass = 0; ///< Of a deposit: 0 to 2.

    bool operator==(const NODE&) const = default;
};

using NodeList = std::vector<NODE>;

struct GeneratedNodes {
    NodeList nodes;
    std::uint32_t seedAfter = 0; ///< Where the draws ended, which may seed the next kind.
};

// These three leave the global seed as it was.
GeneratedNodes GenerateMineralDeposits(const WORLD_INFO& info);
GeneratedNodes GenerateLifeForms(WORLD_INFO& info);
GeneratedNodes GenerateRandomNodes(const WORLD_INFO& info, ScanType scan, int count, int type = 0);

/// Takes one draw of the global generator.
POINT GenerateRandomLocation();

constexpr std::uint32_t NodeBit(int node)
{
    return 1u << static_cast<unsigned>(node) % kMaxNodes;
}

inline bool isNodeRetrieved(const WORLD_INFO& info, ScanType scan, int node)
{
    return (info.retrievedMasks[scan] & NodeBit(node)) != 0;
}

inline int countNodesRetrieved(const WORLD_INFO& info, ScanType scan)
{
    return std::popcount(info.retrievedMasks[scan]);
}

inline void setNodeRetrieved(WORLD_INFO& info, ScanType scan, int node)
{
    info.retrievedMasks[scan] |= NodeBit(node);
}

inline void setNodeNotRetrieved(WORLD_INFO& info, ScanType scan, int node)
{
    info.retrievedMasks[scan] &= ~NodeBit(node);
}

} // namespace ovn
