// Every ship design. Each has a file of its own, which shows nothing but the function that makes
// its descriptor; everyone else gets one through load_ship.

#pragma once

#include "game/battle/race_desc.h"

namespace ovn {

/// Registers the resource type SHIP, whose value is a design's position in the list below.
void InstallCodeResType();

RACE_DESC init_varozeruvi();
RACE_DESC init_videzi();
RACE_DESC init_black_kalvex();
RACE_DESC init_rudorivi();
RACE_DESC init_dared();
RACE_DESC init_zivizi();
RACE_DESC init_human();
RACE_DESC init_vidizir();
RACE_DESC init_ozevari();
RACE_DESC init_verudeve();
RACE_DESC init_vudad();
RACE_DESC init_zuz();
RACE_DESC init_zivav();
RACE_DESC init_rorezezu();
RACE_DESC init_zerizuvev();
RACE_DESC init_zedere();
RACE_DESC init_veroz();
RACE_DESC init_roruze();
RACE_DESC init_ravuvuzid();
RACE_DESC init_doved();
RACE_DESC init_kalvex();
RACE_DESC init_razur();
RACE_DESC init_daz();
RACE_DESC init_rorar();
RACE_DESC init_vavezaziz();
RACE_DESC init_vazuder();
RACE_DESC init_sis();
RACE_DESC init_probe();

} // namespace ovn
