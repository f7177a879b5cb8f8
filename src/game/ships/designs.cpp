/*
 * Builds a new ship descriptor for each SHIP resource, using the resource's value as an index into
 * a table of functions.
 */
#include "game/ships/designs.h"

#include "libs/resource/resource.h"

#include <cstdlib>

namespace ovn {
namespace {

// The order is part of the data format: moving an entry changes which ship an existing value
// loads.
constexpr std::array kDesigns = {
    init_varozeruvi, init_videzi,   init_black_kalvex, init_rudorivi, init_dared, init_zivizi,
    init_human,      init_vidizir,  init_ozevari,      init_verudeve, init_vudad, init_zuz,
    init_zivav,      init_rorezezu, init_zerizuvev,    init_zedere,   init_veroz, init_roruze,
    init_ravuvuzid,  init_doved,    init_kalvex,       init_razur,    init_daz,   init_rorar,
    init_vavezaziz,  init_vazuder,  init_sis,          init_probe,
};

RaceDescPtr GetCodeResData(std::string_view value)
{
    // Only the low byte counts, so 260 becomes 4 and gives init_dared.
    const int number = std::atoi(std::string(value).c_str()) & 0xFF;
    if (number >= std::ssize(kDesigns)) {
        log_add(LogLevel::Warning, "Unknown SHIP identifier '%d'", number);
        return nullptr;
    }
    return std::make_unique<RACE_DESC>(kDesigns[number]());
}

} // namespace

void InstallCodeResType()
{
    InstallResTypeVectors("SHIP", GetCodeResData);
}

} // namespace ovn
