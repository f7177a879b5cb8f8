// The menu that moves crew between the flagship and its escorts.

#pragma once

namespace ovn {

/// False at once when there are no escorts.
bool RosterMenu();

} // namespace ovn
