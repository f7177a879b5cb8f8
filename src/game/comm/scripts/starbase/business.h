// The pieces of Commander Tarrow's business with an ally, each in a file of its own.

#pragma once

#include "assets/conversations/commander/starbase.h"
#include "game/comm/script.h"

#include <cstdint>

namespace ovn::starbase {

/// Offers what there is to talk about.
void OfferBusiness();

/// Says the two phrases that make up the `pair`-th remark from `first`.
void SayToCaptain(Phrase first, int pair);

/// Says one phrase or, while there is no voice to stumble over it, the flagship's name.
void MentionFlagship(Phrase spoken);

/// Reads out the bulletins that have come due, and returns them as a set of flags.
std::uint32_t TellNews();
void RepeatNews(std::uint32_t bulletins);

bool HasDevicesToDiscuss();
void DiscussDevices();

void SellMinerals();

/// The top menu of questions.
void NeedInfo(Phrase answer);

void ReviewReadiness();

} // namespace ovn::starbase
