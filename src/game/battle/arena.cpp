#include "game/battle/arena.h"

#include "game/battle/counters.h"
#include "libs/math/random.h"

namespace ovn {

int RandomCoordinate(int size)
{
    // Peers rely on the two draws that are thrown away.
    ZEB_Random();
    ZEB_Random();
    const int coordinate = ToWord(ZEB_Random()) % size;
    return coordinate - coordinate % kWorldUnitsPerPixel;
}

POINT RandomLocation()
{
    const int x = RandomCoordinate(kArenaWidth);
    const int y = RandomCoordinate(kArenaHeight);
    return {x, y};
}

} // namespace ovn
