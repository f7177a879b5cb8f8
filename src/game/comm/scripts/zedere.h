// What the two Zedere scripts share.

#pragma once

#include "game/comm/script.h"

namespace ovn::zedere {

inline void OfferParting(const Answer& answer, PhraseId farewell)
{
    Offer(answer, [farewell] { PartInPeace(farewell); });
}

inline void OfferFight(const Answer& answer, PhraseId lastWords)
{
    Offer(answer, [lastWords] { PartForBattle(lastWords); });
}

} // namespace ovn::zedere
