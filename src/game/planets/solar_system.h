// Flight inside a star system.

#pragma once

namespace ovn {

/// Returns when the system is left, with GameActivity set for what comes next.
void ExploreSolarSys();

} // namespace ovn
