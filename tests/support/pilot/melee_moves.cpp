/*
 * Builds team records byte by byte, and leaves the melee menu with a check that the settings were
 * saved.
 */
#include "support/pilot/melee_moves.h"

#include <gtest/gtest.h>

namespace ovn {

std::string TeamBytes(std::initializer_list<int> ships, std::string_view name)
{
    std::string bytes;
    for (const int ship : ships)
        bytes += static_cast<char>(ship);
    // With three ships, eleven slots get the filler.
    bytes.resize(14, '\xFF');
    bytes += name;
    bytes.resize(69, '\0');
    return bytes;
}

void LeaveMelee(Pilot& pilot)
{
    // Emptied first, so that 140 bytes below prove a new write.
    pilot.configDir().write("melee.cfg", "");
    pilot.tap(kDown, 9);
    pilot.tap(kSelect);
    pilot.wait(3s);
    EXPECT_EQ(pilot.configDir().read("melee.cfg").size(), 140u);
}

} // namespace ovn
