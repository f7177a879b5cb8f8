/*
 * Maps a conversation to the init function of the script that runs it, and hands back the
 * descriptor which that function gives. Most conversations have one script; for two of them the
 * state of the story or the encounter picks between a pair.
 */
#include "game/comm/scripts.h"

#include "game/comm/script.h"

namespace ovn {

COMM_DESC init_race(Conversation conversation)
{
    switch (conversation) {
    case Conversation::Commander:
        // The flag is read once, here, so an alliance made during the talk changes the script only
        // from the next call on.
        return Story.starbaseAllied ? init_starbase_comm() : init_commander_comm();
    case Conversation::Zedere:
        // MetAtHome reads EncounterFlags, which must therefore be set before the script is chosen.
        return MetAtHome() ? init_zedhome_comm() : init_zedere_comm();
    case Conversation::Videzi:
        return init_videzi_comm();
    case Conversation::Zuz:
        return init_zuz_comm();
    case Conversation::Zivav:
        return init_zivav_comm();
    case Conversation::Rorezezu:
        return init_rorezezu_comm();
    case Conversation::Veroz:
        return init_veroz_comm();
    case Conversation::Ravuvuzid:
        return init_ravuvuzid_comm();
    case Conversation::Razur:
        return init_razur_comm();
    case Conversation::Daz:
        return init_daz_comm();
    case Conversation::Rorar:
        return init_rorar_comm();
    case Conversation::Ozevari:
        return init_ozevari_comm();
    case Conversation::Zivizi:
        return init_zivizi_comm();
    case Conversation::Vidizir:
        return init_vidizir_comm();
    case Conversation::Vudad:
        return init_vudad_comm();
    case Conversation::ZerizuvevProbe:
        return init_zeriprobe_comm();
    case Conversation::Doved:
        return init_doved_comm();
    case Conversation::Kalvex:
        return init_kalvex_comm();
    case Conversation::Vavezaziz:
        return init_vavezaziz_comm();
    case Conversation::Roruze:
        return init_roruze_comm();
    case Conversation::DudoVi:
        return init_blackkvx_comm();
    case Conversation::TalkingPet:
        return init_talkpet_comm();
    case Conversation::ZerizuvevHome:
        return init_zerizuvev_comm();
    case Conversation::RorarRebels:
        return init_rebel_rorar_comm();
    // Takes every value without a case above, so a conversation added without one starts this
    // script and raises no error.
    default:
        return init_dared_comm();
    }
}

} // namespace ovn
