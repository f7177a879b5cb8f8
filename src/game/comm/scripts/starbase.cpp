// Commander Tarrow as an ally: her greeting, the business of a visit and her farewell.

#include "game/adventure/flagship/status_panel.h"
#include "game/battle/dice.h"
#include "game/comm/scripts.h"
#include "game/comm/scripts/commander.h"
#include "game/comm/scripts/starbase/business.h"
#include "game/state/glob_data.h"

namespace ovn {
namespace starbase {
namespace {

using enum Phrase;

constexpr int kGreetingCount = 8;
constexpr int kFarewellCount = 8;
constexpr int kTallyPostReward = 2500;

// What was read out on this visit, one bit for each bulletin. It lives outside the saved story
// until ByeBye adds it there, and in the meantime it lets the player hear the news again.
std::uint32_t bulletinsJustTold = 0;

/// The calendar of her bulletins starts here.
void RewardTallyPost()
{
    Say(PostScrapped);
    MentionFlagship(MeaningYourShip);
    Say(PayToTheOrderOf);
    if (SpeechIsMuted())
        Say(FlagshipName(), ".");
    else
        Say(OneHauler);
    Say(FirstOrders);
    DeltaSISGauges(0, 0, kTallyPostReward);
    // CheckTiming counts its delays from this month and day. The year is not kept.
    Story.bulletinStartMonth.set(GlobData.clock.date.month);
    Story.bulletinStartDay.set(GlobData.clock.date.day);
}

void ByeBye()
{
    // Only now do the bulletins count as told. TellNews returns their flags without storing them.
    Story.bulletinsTold.set(Story.bulletinsTold.get() | bulletinsJustTold);
    if (BombStage < RefitStage::Begun)
        SayToCaptain(FirstFarewell, RandomBelow(kFarewellCount));
    else
        Say(LastFarewell);
}

void OfferThenGoOn(Phrase answer, void (*business)())
{
    // The business is captured by value, since the handler runs after this function has returned.
    // The menu is built afresh afterwards, so minerals just sold or devices just discussed drop
    // out of it.
    Offer(answer, [business] {
        business();
        OfferBusiness();
    });
}

void Intro()
{
    // The reward takes the place of both greeting and news. The set of bulletins then stays empty,
    // and NewsAgain is not offered.
    if (Story.tallyPostAboard) {
        RewardTallyPost();
    } else {
        if (!Story.commanderGreeted)
            SayToCaptain(FirstGreeting, RandomBelow(kGreetingCount));
        bulletinsJustTold = TellNews();
    }
    // Set after TellNews, which reads it: at a first meeting with nothing to report she passes
    // over that in silence, and later she says NoNews.
    Story.commanderGreeted.set();
    OfferBusiness();
}

// Runs when the encounter is over. The refit moves from Begun to Complete only here, because
// during the talk both the RefitFinished bulletin and the choice of farewell depend on its having
// begun.
void AfterTalk()
{
    Story.tallyPostAboard.clear();
    if (BombStage == RefitStage::Begun)
        BombStage.set(RefitStage::Complete);
}

} // namespace

void OfferBusiness()
{
    if (GlobData.sis.element_mass != 0)
        OfferThenGoOn(HaveMinerals, SellMinerals);
    if (HasDevicesToDiscuss())
        OfferThenGoOn(HaveDevices, DiscussDevices);
    if (bulletinsJustTold != 0)
        OfferThenGoOn(NewsAgain, [] { RepeatNews(bulletinsJustTold); });
    Offer(HaveQuestions, NeedInfo);
    Offer(Goodbye, ByeBye);
}

void SayToCaptain(Phrase first, int pair)
{
    // The remarks lie in the enum as pairs in a row, so pair 3 is phrases 6 and 7 counted from the
    // first. The captain's name goes between the halves, and only when there is no speech.
    Say(After(first, 2 * pair));
    if (SpeechIsMuted())
        Say(CaptainByName, CaptainName(), ".");
    Say(After(first, 2 * pair + 1));
}

void MentionFlagship(Phrase spoken)
{
    if (SpeechIsMuted())
        Say(MeaningShipByName, FlagshipName(), ".");
    else
        Say(spoken);
}

} // namespace starbase

COMM_DESC init_starbase_comm()
{
    // The variable outlives an encounter, and a visit with the tally post never assigns it.
    // Without this, NewsAgain could offer what was told on the visit before.
    starbase::bulletinsJustTold = 0;
    Story.battleFollows.clear();

    COMM_DESC desc = CommanderDescriptor(starbase::Intro);
    desc.post_enc_func = starbase::AfterTalk;
    desc.dialogue_key = "comm.starbase.dialogue";
    desc.alt_music_key = "comm.starbase.music";

    const auto nowAndThen = [](int firstCel, int celCount) {
        return COMM_ANIM_DESC{firstCel, celCount, ANIM_CYCLE, {21, 0}, {0, 6720}};
    };
    // Added behind whatever the shared descriptor already has, so the places of its own animations
    // don't shift.
    desc.ambient.insert(desc.ambient.end(), {
                                                nowAndThen(40, 7),  // The radar.
                                                nowAndThen(47, 8),  // The row of lamps.
                                                nowAndThen(55, 6),  // The gauge.
                                                nowAndThen(61, 6),  // The sock.
                                                nowAndThen(67, 7),  // The trace.
                                                nowAndThen(74, 11), // A duster flies past.
                                                nowAndThen(85, 10), // The vent sparks.
                                                {95, 1},            // Bunting.
                                            });
    return desc;
}

} // namespace ovn
