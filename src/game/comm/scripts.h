// The dialogue scripts. Each init function resets its script, sets Story.battleFollows if the
// player is first to be offered the choice of attacking, and gives the script's descriptor.

#pragma once

#include "game/comm/communication.h"
#include "game/comm/descriptor.h"

namespace ovn {

/// Starts the script that the conversation has at this point of the story.
COMM_DESC init_race(Conversation conversation);

COMM_DESC init_commander_comm();
COMM_DESC init_starbase_comm();
COMM_DESC init_videzi_comm();
COMM_DESC init_dared_comm();
COMM_DESC init_zuz_comm();
COMM_DESC init_zivav_comm();
COMM_DESC init_rorezezu_comm();
COMM_DESC init_zedhome_comm();
COMM_DESC init_zedere_comm();
COMM_DESC init_veroz_comm();
COMM_DESC init_ravuvuzid_comm();
COMM_DESC init_razur_comm();
COMM_DESC init_daz_comm();
COMM_DESC init_rorar_comm();
COMM_DESC init_rebel_rorar_comm();
COMM_DESC init_ozevari_comm();
COMM_DESC init_zivizi_comm();
COMM_DESC init_vidizir_comm();
COMM_DESC init_vudad_comm();
COMM_DESC init_zeriprobe_comm();
COMM_DESC init_zerizuvev_comm();
COMM_DESC init_doved_comm();
COMM_DESC init_kalvex_comm();
COMM_DESC init_blackkvx_comm();
COMM_DESC init_vavezaziz_comm();
COMM_DESC init_roruze_comm();
COMM_DESC init_talkpet_comm();

} // namespace ovn
