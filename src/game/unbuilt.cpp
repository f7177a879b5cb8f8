// Empty bodies for the parts of the game that are still to be written.

namespace ovn {

} // namespace ovn
