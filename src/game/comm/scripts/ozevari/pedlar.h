// What the parts of the Ozevari's script need of each other.

#pragma once

#include "assets/conversations/ozevari/dialogue.h"
#include "game/comm/script.h"

namespace ovn::ozevari {

/// The entries of the portrait's colour table.
enum Look { kEverydayLook, kTradingLook, kCrossLook };

/// Turns to trade, or to a rescue if the player has neither fuel nor means.
void OpenShop();
void OfferRescue();

/// Takes all that the crew can live without. False if that would not be enough.
bool TakeDamages();

} // namespace ovn::ozevari
