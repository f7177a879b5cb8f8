// A team file, and the file name that the team would be saved under.

#include "game/fleetmelee/team_files.h"

#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    ovn::ByteReader in({data, size});
    if (const auto team = ovn::MeleeTeam_deserialize(in)) {
        const std::string file = ovn::TeamFileName(team->name);
        if (file.find('/') != file.npos || (file[0] == '.' && !team->name.empty()))
            std::abort();
    }
    return 0;
}
