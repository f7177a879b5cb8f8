// The Vudad. Any question gets the next step of the Recipe, and may get a battle. The Roruze's lure
// draws their fleet away from the Pilot Light.

#include "assets/conversations/vudad/dialogue.h"
#include "game/adventure/calendar/game_clock.h"
#include "game/comm/script.h"
#include "game/comm/scripts.h"
#include "libs/math/random.h"

namespace ovn {
namespace {

using vudad::Phrase;
using enum Phrase;

constexpr int kBattleChanceIn256 = 76;

/// A talk has room for one of the topics that come round in turn.
bool MadeChoice = false;

/// Moves a counter on through a run of phrases, from the last to the first again.
void Rotate(StoryField<> counter, Phrase first, Phrase last)
{
    counter.set(After(first, counter.get()) == last ? 0 : counter.get() + 1);
}

void DoRamble(Phrase answer)
{
    const Phrase step = After(FirstStep, Story.vudadRecipeStep.get());
    Say(step);
    Rotate(Story.vudadRecipeStep, FirstStep, LastStep);
    if (step == CadenceStep)
        Story.cadenceStage.raiseTo(CadenceStage::CauseKnown);

    if (answer >= FirstHomeTopic && answer <= LastHomeTopic) {
        Rotate(Story.vudadHomeTopic, FirstHomeTopic, LastHomeTopic);
        MadeChoice = true;
    } else if (answer >= FirstSpaceTopic && answer <= LastSpaceTopic) {
        Rotate(Story.vudadSpaceTopic, FirstSpaceTopic, LastSpaceTopic);
        MadeChoice = true;
    }
}

void CombatIsInevitable(Phrase answer)
{
    if (answer != LeaveHome && answer != LeaveSpace)
        DoRamble(answer);
    PartForBattle(MetAtHome() ? HomeBattle : SpaceBattle);
}

void TrickVudad(Phrase answer)
{
    ReplyOnce(answer, {{Lure, LureHeard},
                       {TellPlace, PlaceReply},
                       {TellCrust, CrustReply},
                       {TellLife, LifeReply}});
    if (OfferEach({TellPlace, TellCrust, TellLife}, TrickVudad)) {
        Say(TellUsMore);
        return;
    }
    PartInPeace(LureTaken);
    Story.vudadLured.set();
    AddEvent({}, VUDAD_MIGRATION_EVENT);
}

void NormalVudad(Phrase answer)
{
    if (answer == AskAboutBurstWorld) {
        Say(BurstWorldReply);
        Story.cadenceStage.set(CadenceStage::CauseKnown);
    } else if (answer != Phrase{}) {
        DoRamble(answer);
        Say(RecipeAside);
        Disable(answer);
    }

    const bool boilsOver = static_cast<std::uint8_t>(ZEB_Random()) < kBattleChanceIn256;
    const Handler topic = boilsOver ? CombatIsInevitable : NormalVudad;
    if (MetAtHome()) {
        if (!MadeChoice)
            Offer(After(FirstHomeTopic, Story.vudadHomeTopic.get()), topic);
        OfferEach({AskForAlliance, AskAboutEggs, AskAboutOvens}, topic);
        if (!Story.vudadLured && Story.cadenceStage == CadenceStage::BurstWorldSeen)
            Offer(AskAboutBurstWorld, NormalVudad);
        if (!Story.vudadLured && Story.vudadLureKnown)
            Offer(Lure, TrickVudad);
        Offer(LeaveHome, CombatIsInevitable);
    } else {
        OfferEach({AskWhoTheyAre, AskForPeace}, topic);
        if (!MadeChoice)
            Offer(After(FirstSpaceTopic, Story.vudadSpaceTopic.get()), topic);
        Offer(LeaveSpace, CombatIsInevitable);
    }
}

void SunDevice(Phrase answer)
{
    ReplyOnce(answer, {{AskAboutLight, LightReply}, {AskAboutGuards, GuardsReply}});
    if (Reply(answer, {{Lure, LureAtSite}}))
        Story.vudadGuardsToldOfLure.set();

    Offer(AskAboutLight, SunDevice);
    if (Story.vudadLured) {
        Offer(AskAboutGuards, SunDevice);
        OfferFight(AttackSite, AttackSiteReply);
    } else if (Story.vudadLureKnown && !Story.vudadGuardsToldOfLure) {
        Offer(Lure, SunDevice);
    }
    OfferParting(LeaveSite, LeaveSiteReply);
}

void Intro()
{
    if (Story.pilotLightTaken) {
        SayNext(Story.vudadSpaceGreetings, {Robbed1, Robbed2});
        Story.battleFollows.set();
    } else if (Story.vudadAmbushed) {
        PartForBattle(Betrayed);
    } else if (MetAtSite()) {
        SayNext(Story.vudadSiteVisits, {Site1, Site2});
        SunDevice({});
    } else {
        if (MetAtHome())
            SayNext(Story.vudadHomeVisits,
                    {Home1, Home2, Home3, Home4, Home5, Home6, Home7, Home8});
        else
            SayNext(Story.vudadSpaceGreetings,
                    {Space1, Space2, Space3, Space4, Space5, Space6, Space7, Space8});
        NormalVudad({});
    }
}

} // namespace

COMM_DESC init_vudad_comm()
{
    MadeChoice = false;
    Story.battleFollows.set(!InOuttakes());
    return {
        .intro_func = Intro,
        .stem = "vudad",
        .ambient =
            {
                {12, 6, ANIM_CYCLE, {63, 0}, {63, 0}, WaitsFor(1)}, // The pot steams,
                {18, 4, ANIM_CYCLE, {63, 0}, {63, 0}, WaitsFor(0)}, // or its lid rattles.
                {22, 6, ANIM_CYCLE, {63, 0}, {63, 0}},              // The world in the oven glows.
                {28, 5, ANIM_CYCLE, {63, 0}, {63, 0}},              // The oven's flames.
                {33, 4, ANIM_PINGPONG, {63, 0}, {63, 0}},           // A young one rises.
            },
        .talk = {1, 11, 0, {56, 0}, {70, 0}},
    };
}

} // namespace ovn
