// Still to be written.

#include "game/comm/scripts.h"

namespace ovn {

COMM_DESC init_rebel_rorar_comm()
{
    return {};
}

} // namespace ovn
