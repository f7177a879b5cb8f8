// The Videzi, met in hyperspace or at their home in quasispace. A visit there sets the Polly loose
// among the Doved; they also find the Wadding, and trade the Pocket Door for a Hinge.

#include "assets/conversations/videzi/dialogue.h"
#include "game/adventure/calendar/game_clock.h"
#include "game/comm/script.h"
#include "game/comm/scripts.h"

namespace ovn {
namespace {

using videzi::Phrase;
using enum Phrase;

void ExitConversation(Phrase answer)
{
    if (answer == DoItAgain || answer == BeRude)
        Story.videziAttitude.set(Attitude::Hostile);
    PartInPeace(After(answer));
}

bool ReplyToFirstQuestion(Phrase answer)
{
    return Reply(answer, {{DoIKnowYou, WeKnowYou},
                          {WhatAreBackstairs, TheBackstairs},
                          {WhereDoYouLive, TopLanding}});
}

const QuestionChain kPortal{Story.videziPortalTopic, {HowDoIVisit, OnceInside, OtherDoors}};
const QuestionChain kPollyStory{Story.videziPollyTopic, {SomethingWrong, ClothCameOff}};
const QuestionChain kVaZuder{Story.videziHomeTopic, {HowToWin, PastTheGuards, BreakItHow}};

// ---- In hyperspace

void Gossip()
{
    if (Story.videziGossip == 1 && Story.cadenceStage < CadenceStage::CauseKnown)
        Story.cadenceStage.set(CadenceStage::CauseKnown);
    if (Story.videziGossip == 2) {
        Story.kalvexNoteRumour.set(Rumour::Heard);
        Story.dudoViNoteRumour.set(Rumour::Heard);
    }
    SayNext(Story.videziGossip, {Gossip1, Gossip2, Gossip3, Gossip4});
}

void FriendlySpaceVidezi(Phrase answer)
{
    ReplyToFirstQuestion(answer);
    kPortal.reply(answer);
    if (answer == HowAreYou || answer == HowAreYouAgain) {
        SayNext(Story.videziSmallTalk, {Work1, Work2, Work3, Work4});
        Disable(HowAreYouAgain);
    } else if (answer == AnyGossip || answer == MoreGossip) {
        Gossip();
        Disable(MoreGossip);
    }

    OfferEach({kPortal.next(), Story.videziSmallTalk == 0 ? HowAreYou : HowAreYouAgain,
               Story.videziGossip == 0 ? AnyGossip : MoreGossip},
              FriendlySpaceVidezi);
    Offer(Goodbye, ExitConversation);
}

void AngrySpaceVidezi(Phrase answer)
{
    ReplyOnce(answer, {{AnAccident, ElevenTimes}});
    Offer(SorryInSpace, ExitConversation);
    Offer(AnAccident, AngrySpaceVidezi);
    Offer(OutOfMyWay, ExitConversation);
}

// ---- At home

enum HomeTopic { PollyTopic, WaddingTopic, VaZuderTopic, DoorTopic };

Answer WaddingQuestion()
{
    if (Story.pollyTaken || !Story.voiceEncountered)
        return {};
    if (Story.waddingSearch == WaddingSearch::NotAsked)
        return NeedProtection;
    if (IsEnabled(FoundAnything) && IsEnabled(NeedProtection))
        return FoundAnything;
    return Story.waddingSearch == WaddingSearch::Found ? Answer(WhereIsIt) : Answer();
}

Answer DoorQuestion()
{
    if (!Story.videziDoorOffered)
        return OwnDoor;
    return Story.videziHingeLocated ? Answer() : Answer(WhereIsAHinge);
}

/// Returns the topic to offer first.
HomeTopic ReplyAtHome(Phrase answer)
{
    constexpr int kDaysOfSearch = 10;
    if (kVaZuder.reply(answer))
        return VaZuderTopic;
    kPollyStory.reply(answer);
    ReplyToFirstQuestion(answer);
    ReplyOnce(answer, {{Apologise, Forgiven},
                       {NeedProtection, WeWillAsk},
                       {WhereIsIt, AtTheZuz},
                       {OwnDoor, PocketDoor},
                       {WhereIsAHinge, TheWreck},
                       {NoHingeYet, KeepLooking}});

    if (answer == NeedProtection) {
        Story.waddingSearch.set(WaddingSearch::Searching);
        AddEvent({.days = kDaysOfSearch}, VIDEZI_STATE_EVENT);
    } else if (answer == FoundAnything) {
        const bool isFound = Story.waddingSearch == WaddingSearch::Found;
        Say(isFound ? FoundIt : NothingNew);
        Disable(answer);
        return isFound ? WaddingTopic : PollyTopic;
    } else if (answer == WhereIsIt) {
        Story.waddingSearch.set(WaddingSearch::Told);
    } else if (answer == OwnDoor) {
        Story.videziDoorOffered.set();
        return DoorTopic;
    } else if (answer == WhereIsAHinge) {
        Story.videziHingeLocated.set();
    } else if (answer == HereIsTheHinge) {
        if (Story.videziHomeVisits == 1)
            Say(Already);
        Say(DoorHung);
        Story.hingeAboard.clear();
        Story.hingeTraded.set();
        Story.pocketDoorAboard.set();
    }
    return PollyTopic;
}

void VideziHome(Phrase answer)
{
    const HomeTopic leading = ReplyAtHome(answer);
    OfferTopics({kPollyStory.next(), WaddingQuestion(), kVaZuder.next(), DoorQuestion()}, leading,
                VideziHome);
    if (Story.videziDoorOffered && (Story.hingeAboard || !Story.hingeTraded))
        Offer(Story.hingeAboard ? HereIsTheHinge : NoHingeYet, VideziHome);
    if (Story.videziAttitude != Attitude::Friendly)
        Offer(BeRude, ExitConversation);
    Offer(GoodbyeAtHome, ExitConversation);
}

void AngryHomeVidezi(Phrase answer)
{
    ReplyOnce(answer, {{SheStartledMe, ThatIsHerJob},
                       {IsSheHurt, OnlyHerPride},
                       {MakeAmends, OneWord},
                       {OnlyMoths, Ordinary}});
    OfferFirst({{SheStartledMe, AngryHomeVidezi}, {DoItAgain, ExitConversation}});
    OfferFirst({IsSheHurt, MakeAmends}, AngryHomeVidezi);
    Offer(Apologise, VideziHome);
    Offer(OnlyMoths, AngryHomeVidezi);
}

void GreetAtHome(bool isFirstMeeting)
{
    if (isFirstMeeting) {
        Say(Home1);
        Story.videziHomeVisits.set(1);
        OfferEach({DoIKnowYou, WhatAreBackstairs, WhereDoYouLive}, VideziHome);
    } else if (Story.videziAttitude == Attitude::Angry) {
        Say(AngryHome);
        Story.videziHomeVisits.set(1);
        AngryHomeVidezi({});
    } else if (Story.videziDoorOffered && !Story.hingeTraded) {
        Say(AboutThatHinge);
        Story.videziRemindedOfHinge.set();
        VideziHome({});
    } else {
        SayNext(Story.videziHomeVisits, {Home1, Home2, Home3, Home4});
        VideziHome({});
    }
}

void GreetInSpace(bool isFirstMeeting)
{
    if (isFirstMeeting) {
        Say(FirstInSpace);
        OfferEach({DoIKnowYou, WhatAreBackstairs, WhereDoYouLive}, FriendlySpaceVidezi);
    } else if (Story.videziAttitude == Attitude::Angry) {
        SayNext(Story.videziSpaceGreetings, {AngryInSpace, AngryAgain});
        AngrySpaceVidezi({});
    } else {
        SayNext(Story.videziSpaceGreetings, {Space1, Space2, Space3, Space4});
        FriendlySpaceVidezi({});
    }
}

void Intro()
{
    if (InOuttakes())
        return PartInPeace(Outtake);
    const bool isFirstMeeting = Story.videziMet.firstTime();
    if (!isFirstMeeting && Story.videziAttitude == Attitude::Hostile) {
        Story.battleFollows.clear();
        SayNext(Story.videziSpaceGreetings, {Snub1, Snub2, Snub3, Snub4});
    } else if (InQuasispace()) {
        GreetAtHome(isFirstMeeting);
    } else {
        GreetInSpace(isFirstMeeting);
    }
}

void post_videzi_enc()
{
    ResentBattle(Story.videziAttitude, {Story.videziSpaceGreetings, Story.videziHomeVisits});
    if (!InQuasispace() || Story.videziHomeVisits >= 2)
        return;
    if (!Story.pollyTaken) {
        Story.dovedCompelled.set();
        Story.dovedSpaceGreetings.set(0);
        Story.dovedHomeVisits.set(0);
    }
    if (Story.videziAttitude != Attitude::Hostile)
        Story.videziAttitude.set(Attitude::Friendly);
}

std::vector<COMM_ANIM_DESC> Animations()
{
    constexpr Delay kNowAndThen{840, 2520};
    constexpr struct {
        int cels;
        std::uint32_t neighbours;
    } kDoors[] = {{9, WaitsFor(1, 16)},
                  {9, WaitsFor(0, 16)},
                  {9, WaitsFor(16)},
                  {9, WaitsFor(4)},
                  {10, WaitsFor(3)},
                  {9, WaitsFor(7)},
                  {8, 0},
                  {9, WaitsFor(5)},
                  {9, WaitsFor(9)},
                  {9, WaitsFor(8)},
                  {9, 0},
                  {9, WaitsFor(13)},
                  {9, 0},
                  {8, WaitsFor(11)},
                  {9, WaitsFor(15)},
                  {8, WaitsFor(14)},
                  {9, WaitsFor(0, 1, 2)}};
    enum { LeftWink = 17, RightWink, Blink };

    std::vector<COMM_ANIM_DESC> animations;
    int frame = 4;
    const auto add = [&](int cels, int flags, int delay, std::uint32_t blocks) {
        animations.push_back({frame, cels, flags, {delay, 0}, kNowAndThen, blocks});
        frame += cels;
    };
    for (const auto& door : kDoors)
        add(door.cels, ANIM_CYCLE, 28, door.neighbours);
    add(2, ANIM_CYCLE | ANIM_HALT_FOR_TALK, 56, WaitsFor(Blink));
    add(2, ANIM_CYCLE | ANIM_HALT_FOR_TALK, 56, WaitsFor(Blink));
    add(4, ANIM_CYCLE, 70, WaitsFor(LeftWink, RightWink));
    return animations;
}

} // namespace

COMM_DESC init_videzi_comm()
{
    Story.battleFollows.set(!InQuasispace() && Story.videziAttitude != Attitude::Friendly &&
                            !InOuttakes());
    return {
        .intro_func = Intro,
        .post_enc_func = post_videzi_enc,
        .stem = "videzi",
        .ambient = Animations(),
        .talk = {1, 3, 0, {56, 0}, {70, 0}},
    };
}

} // namespace ovn
