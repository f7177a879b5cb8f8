// The VavEzaZiz: two speakers who share a portrait and take turns.

#include "assets/conversations/vavezaziz/dialogue.h"
#include "game/adventure/calendar/game_clock.h"
#include "game/battle/allies.h"
#include "game/comm/script.h"
#include "game/comm/scripts.h"
#include "game/state/glob_data.h"

#include <algorithm>

namespace ovn {
namespace {

using vavezaziz::Phrase;
using enum Phrase;

// ---- Taking turns

struct Speaker {
    int transitionFrame;
    int talkFrame;
    int talkFrames;
    int subtitleX;
};

// The subtitles form two columns side by side, leaving 80 pixels free at the right. On a screen
// 320 wide, each column is 120 wide, Vav's text is centred on 61 and Ziz's on 320 - 79 - 60 = 181.
constexpr int kSideWidth = (kScreenWidth - 80) / 2;
constexpr int kSubtitleY = 24;
constexpr Speaker kVav{23, 18, 5, kSideWidth / 2 + 1};
constexpr Speaker kZiz{26, 29, 2, kScreenWidth - 79 - kSideWidth / 2};

/// Ziz's feelers, which keep still while she talks.
constexpr int kFeelerAnimation = 1;

// Speakers are compared by address, so this must point at kVav or kZiz themselves and not at a
// copy. It outlives a conversation, and init_vavezaziz_comm sets it back to Vav.
const Speaker* LastAlien = &kVav;

// The description is a parameter because this works both on the one being built at the start and
// on the live CommData.
void GiveFloorTo(const Speaker& speaker, COMM_DESC& desc)
{
    LastAlien = &speaker;
    desc.transition.first_frame = speaker.transitionFrame;
    desc.talk.first_frame = speaker.talkFrame;
    desc.talk.frame_count = speaker.talkFrames;
    desc.text_baseline = {speaker.subtitleX, kSubtitleY};
    // Only the halt bit is changed, so the feelers' other flags survive each change of speaker.
    // The index must match their place in the ambient table.
    int& feelers = desc.ambient[kFeelerAnimation].anim_flags;
    feelers = &speaker == &kZiz ? feelers | ANIM_HALT_FOR_TALK : feelers & ~ANIM_HALT_FOR_TALK;
}

// The speaker is a template argument, which makes each version a function without parameters that
// SayWithCue can take as its cue. If that speaker already has the floor, nothing changes and no
// transition is requested.
template <const Speaker& Next>
void SelectAlien()
{
    if (LastAlien == &Next)
        return;
    GiveFloorTo(Next, CommData);
    CommData.transition.anim_flags |= TRANSIT_IN | TRANSIT_OUT;
}

/// Phrases that the two say in turn, Vav first.
struct Run {
    Phrase first;
    Phrase last;
};

/// Plays all that has been queued, so there is one call for each answer.
void Converse(std::initializer_list<Run> runs)
{
    for (const Run& run : runs) {
        // Both ends of a run are included, and the phrases between them must be consecutive in
        // Phrase. The turn count starts afresh with each run: three phrases go Vav, Ziz, Vav, and
        // the next run opens with Vav again.
        for (int turn = 0; After(run.first, turn) <= run.last; ++turn) {
            const Phrase phrase = After(run.first, turn);
            turn % 2 == 0 ? SayWithCue<SelectAlien<kVav>>(phrase)
                          : SayWithCue<SelectAlien<kZiz>>(phrase);
        }
    }
    // The loop has only queued the phrases, and the cues take effect during playback. The floor
    // therefore goes to Vav before the segue, so that the first phrase starts with the right
    // portrait.
    GiveFloorTo(kVav, CommData);
    CommData.transition.anim_flags |= TRANSIT_IN;
    AlienTalkSegue();
}

void Converse(Phrase first, Phrase last)
{
    Converse({Run{first, last}});
}

/// Plays the run for the counter's step, and moves the counter on. It stays at the last.
void ConverseNext(StoryField<> counter, std::initializer_list<Run> runs)
{
    // The list must not be empty, or this would be -1. Limiting the index lets one counter serve
    // lists of different lengths: with vavEzaZizGreetings at 3, the two runs for strangers play
    // the second and do not read past the end.
    const int last = static_cast<int>(runs.size()) - 1;
    const Run run = runs.begin()[std::min(counter.get(), last)];
    counter.advance(last);
    Converse({run});
}

/// A topic that is asked once. The run that answers it follows it in the table.
struct Topic {
    Phrase question;
    Phrase lastReply;
};

// An answer that is not in the table plays nothing, so handlers can pass the empty answer, or one
// they have dealt with themselves. The reply starts at the phrase right after the question: MustGo
// plays from the one following it through ComeToCruetEnd.
void ConverseOnce(Phrase answer, std::initializer_list<Topic> topics)
{
    const Topic* topic = std::ranges::find(topics, answer, &Topic::question);
    if (topic == topics.end())
        return;
    Converse(After(answer), topic->lastReply);
    Disable(answer);
}

// ---- Alliance and enmity

void BecomeAllies()
{
    constexpr int kMonthsUntilRaid = 3;
    FormAlliance(Race::VavEzaZiz);
    // The delay counts from the moment of alliance, whether that came from Agree at the first
    // meeting or AllyNow on a later visit.
    AddEvent({.months = kMonthsUntilRaid}, VAVEZAZIZ_THREAT_EVENT);
}

void ExitConversation(Phrase answer)
{
    const bool isHostile = answer == Threaten || answer == Refuse;
    // This must be written for peaceful endings too, because init_vavezaziz_comm sets the flag for
    // any race member not yet allied.
    Story.battleFollows.set(isHostile);
    if (isHostile)
        Story.vavEzaZizHostile.set();
    if (answer == Agree)
        BecomeAllies();
    // The greeting list is about to change, so the counter goes back to 0 and the new one begins
    // with Ally1 or Hostile1.
    if (isHostile || answer == Agree)
        Story.vavEzaZizGreetings.set(0);

    // ProposeAlliance arrives here only when they met away from home; at home VavEzaZizIntro sends
    // it to OfferTerms.
    if (answer == ProposeAlliance)
        return Converse(OnlyScouts, OnlyScoutsEnd);
    ConverseOnce(answer, {{MustGo, ComeToCruetEnd},
                          {Threaten, ThreatenedEnd},
                          {ThinkItOver, TakeYourTimeEnd},
                          {Agree, AlliedEnd},
                          {Refuse, RefusedEnd},
                          {Goodbye, FarewellEnd}});
}

// ---- Later visits

void TellNews()
{
    // The flags of Story.vavEzaZizNewsTold.
    constexpr int kStay = 1;
    constexpr int kEarly = 2;
    constexpr int kLate = 4;
    constexpr int kBegun = 8;
    constexpr int kCampaignOver = 5;
    constexpr int kClearanceYear = 2159;
    constexpr int kLastEarlyMonth = 2; ///< February of the year before.

    // This is a handle on the stored field and not a copy of its value, so setting it through the
    // const name still updates Story.
    const StoryField<> told = Story.vavEzaZizNewsTold;
    const auto tell = [&](int flags, std::initializer_list<Run> runs) {
        told.set(told.get() | flags);
        Converse(runs);
    };
    const int campaign = Story.razurVerozCampaign.get();
    // All four flags are set together, so once the clearance is announced no earlier news or
    // warning can follow it.
    if (Story.clearanceBegun && !told.has(kBegun))
        return tell(kStay | kEarly | kLate | kBegun, {{ClearanceNews, ClearanceNewsEnd}});
    if (campaign != 0 && campaign < kCampaignOver && !told.has(kStay))
        return tell(kStay, {{CampaignNews, CampaignNewsEnd}, {YearsStay, YearsStayEnd}});

    const GameDate today = GlobData.clock.date;
    // Any campaign adds one year to the date. Without one, 2157 leaves 2 years and brings no
    // warning, January and February 2158 count as early, and from March 2158 the late warning
    // applies.
    const int yearsLeft = kClearanceYear + (campaign != 0) - today.year;
    const bool isEarly = yearsLeft == 1 && today.month <= kLastEarlyMonth;
    if (isEarly && !told.has(kEarly))
        return tell(kEarly, {{EarlyWarning, EarlyWarningEnd}});
    // The early flag is set as well. If a campaign began after a late warning in 2158, January
    // 2159 would count as early again, and the milder warning would follow the graver one.
    if (yearsLeft <= 1 && !isEarly && !told.has(kLate))
        return tell(kEarly | kLate, {{LateWarning, LateWarningEnd}});
    Converse(NoNews, NoNewsEnd);
}

void VavEzaZizHome(Phrase answer);

void VavEzaZizInfo(Phrase answer)
{
    if (answer == AskAllies)
        Converse(PickAway, PickAwayEnd);
    ConverseOnce(answer, {{AboutVaZuder, TheVaZuderEnd},
                          {AboutKalvex, TheEnemyEnd},
                          {AboutVantrel, TheVantrelEnd},
                          {AboutPedlars, ThePedlarsEnd},
                          {AnySecrets, OneSecretEnd}});
    // Once all five questions are used up, AskAllies is disabled too, so VavEzaZizHome does not
    // lead back to an empty list.
    if (!OfferEach({AboutVaZuder, AboutKalvex, AboutPedlars, AnySecrets, AboutVantrel},
                   VavEzaZizInfo))
        Disable(AskAllies);
    Offer(ThatIsAll, VavEzaZizHome);
}

void VavEzaZizHome(Phrase answer)
{
    if (answer == HowAreThings) {
        ConverseNext(Story.vavEzaZizHomeTopic, {{HomeLife1, HomeLife1End},
                                                {HomeLife2, HomeLife2End},
                                                {HomeLife3, HomeLife3End},
                                                {HomeLife4, HomeLife4End}});
        Disable(answer);
    } else if (answer == AnyNews) {
        TellNews();
        Disable(answer);
    } else if (answer == AllyNow) {
        BecomeAllies();
        Converse(AlliedAtLast, AlliedAtLastEnd);
    } else if (answer == ThatIsAll) {
        // A run with the same first and last phrase is a single line, spoken by Vav.
        Converse(BarelyScratched, BarelyScratched);
    }

    OfferEach({HowAreThings, AnyNews}, VavEzaZizHome);
    // This is tested after the answer has been handled, so accepting AllyNow brings up AskAllies
    // in the same round.
    if (IsAllied(Race::VavEzaZiz))
        Offer(AskAllies, VavEzaZizInfo);
    else
        Offer(AllyNow, VavEzaZizHome);
    Offer(Goodbye, ExitConversation);
}

// ---- The first meeting

void OfferTerms()
{
    Converse(Terms, TermsEnd);
    OfferEach({Agree, Refuse, ThinkItOver}, ExitConversation);
}

void VavEzaZizIntro(Phrase answer)
{
    if (answer == WeAre)
        Converse(Introduced, IntroducedEnd);
    ConverseOnce(answer, {{HowDidYouMeet, TheCourtshipEnd},
                          {WhatDoYouWant, BigFriendsEnd},
                          {WhatIsTheWar, TheQuarrelEnd},
                          {CanYouFight, TheSpoonEnd},
                          {HowDoITaste, TastingNotesEnd}});
    // The ways out stay hidden until these three questions have been asked. After that, the two
    // remaining questions are optional.
    if (OfferEach({HowDidYouMeet, WhatDoYouWant, WhatIsTheWar}, VavEzaZizIntro))
        return;
    OfferEach({CanYouFight, HowDoITaste}, VavEzaZizIntro);
    Offer(Threaten, ExitConversation);
    // OfferTerms takes no argument and ExitConversation takes a Phrase, so both are wrapped in
    // Handler to give the conditional a single type.
    Offer(ProposeAlliance, MetAtHome() ? Handler(OfferTerms) : Handler(ExitConversation));
    Offer(MustGo, ExitConversation);
}

void AquaintVavEzaZiz(Phrase answer)
{
    ConverseOnce(answer, {{WhoAreYou, WeAreTastersEnd}, {WhyAfraid, UnderTheTableEnd}});
    Offer(WhoAreYou, AquaintVavEzaZiz);
    Offer(Compose(WeAre, GetAllianceName(AllianceName), WeAreFrom, FlagshipName(), WeAreEnd),
          VavEzaZizIntro);
    Offer(WhyAfraid, AquaintVavEzaZiz);
    OfferEach({Threaten, MustGo}, ExitConversation);
}

void GreetAgain()
{
    constexpr int kShipsGiven = 4;
    if (Story.vavEzaZizDistress != DistressStage::None) {
        // Clearing the distress first makes the four ships a single reward for each rescue. This
        // branch also comes before the alliance test, so allies and strangers are thanked alike.
        Story.vavEzaZizDistress.set(DistressStage::None);
        Converse(Rescued, RescuedEnd);
        AddEscorts(Race::VavEzaZiz, kShipsGiven);
    } else if (IsAllied(Race::VavEzaZiz)) {
        ConverseNext(Story.vavEzaZizGreetings,
                     {{Ally1, Ally1End}, {Ally2, Ally2End}, {Ally3, Ally3End}, {Ally4, Ally4End}});
    } else {
        ConverseNext(Story.vavEzaZizGreetings,
                     {{Stranger1, Stranger1End}, {Stranger2, Stranger2End}});
    }
}

void Intro()
{
    if (InOuttakes()) {
        Converse(Outtake, OuttakeEnd);
    } else if (Story.vavEzaZizHostile) {
        // Hostility is permanent as far as this talk goes: one of the hostile runs is played, no
        // answers are offered, and battle follows.
        Story.battleFollows.set();
        ConverseNext(Story.vavEzaZizGreetings, {{Hostile1, Hostile1End},
                                                {Hostile2, Hostile2End},
                                                {Hostile3, Hostile3End},
                                                {Hostile4, Hostile4End}});
    } else if (Story.vavEzaZizMet.firstTime()) {
        // The place of meeting selects the second run, and both runs are played as one exchange
        // before the first questions appear.
        Converse({{FirstMeeting, FirstMeetingEnd},
                  MetAtHome() ? Run{MetAtTable, MetAtTableEnd} : Run{MetInSpace, MetInSpaceEnd}});
        AquaintVavEzaZiz({});
    } else {
        GreetAgain();
        VavEzaZizHome({});
    }
}

} // namespace

COMM_DESC init_vavezaziz_comm()
{
    Story.battleFollows.set(!IsAllied(Race::VavEzaZiz) && !InOuttakes());
    COMM_DESC desc{
        .intro_func = Intro,
        .stem = "vavezaziz",
        .text_width = kSideWidth - 1,
        .text_valign = VAlign::Centered,
        .ambient = {{1, 4, ANIM_PINGPONG | ANIM_HALT_FOR_TALK, {35, 0}, {0, 8400}}, // Vav blinks.
                    {5, 5, ANIM_CYCLE, {49, 0}, {1680, 0}},   // Ziz's feelers twitch.
                    {10, 8, ANIM_CYCLE, {56, 0}, {0, 8400}}}, // The jelly wobbles.
        .transition = {.frame_count = 3, .frame_delay = {28, 0}},
        .talk = {.frame_delay = {56, 0}, .restart_delay = {70, 0}},
    };
    // The table above leaves out the speaker's frames and the text position. This fills them in,
    // and it needs the ambient entries to be in place already.
    GiveFloorTo(kVav, desc);
    return desc;
}

} // namespace ovn
