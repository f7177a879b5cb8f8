// What Commander Tarrow's two scripts share.

#pragma once

#include "game/comm/descriptor.h"

namespace ovn {

/// Her portrait, with the two animations that need no power.
COMM_DESC CommanderDescriptor(void (*intro)());

} // namespace ovn
