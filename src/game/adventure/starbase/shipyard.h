// The starbase's screen for buying and scrapping escorts, and for hiring and dismissing crew.

#pragma once

namespace ovn {

void DoShipyard();

} // namespace ovn
