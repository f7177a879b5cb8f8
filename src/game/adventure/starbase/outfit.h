// The starbase's screen for buying and selling fuel, modules, thrusters, jets and landers.

#pragma once

namespace ovn {

void DoOutfit();

} // namespace ovn
