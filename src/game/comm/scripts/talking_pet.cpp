// Still to be written.

#include "game/comm/scripts.h"

namespace ovn {

COMM_DESC init_talkpet_comm()
{
    return {};
}

} // namespace ovn
