// The Zedere.

#include "assets/conversations/ozevari/dialogue.h"
#include "assets/conversations/zedcouncil/dialogue.h"
#include "assets/conversations/zedere/dialogue.h"
#include "game/adventure/calendar/game_clock.h"
#include "game/adventure/universe.h"
#include "game/battle/allies.h"
#include "game/comm/dialogue.h"
#include "game/planets/lander/landing.h"
#include "game/planets/orbit.h"
#include "game/planets/solar_system.h"
#include "game/planets/world_tables.h"
#include "game/state/activity.h"
#include "game/state/glob_data.h"
#include "support/pilot/conversation_moves.h"
#include "support/pilot/hyperspace_moves.h"
#include "support/pilot/lander_moves.h"
#include "support/pilot/script_explorer.h"
#include "support/pilot/system_moves.h"

namespace ovn {
namespace {

using ZedereScripts = ScriptTest;

TEST_F(ZedereScripts, EveryPathInSpaceHolds)
{
    for (const Attitude attitude : {Attitude::Neutral, Attitude::Angry, Attitude::Hostile}) {
        Story.zedereAttitude.set(attitude);
        // Neutral and angry patrols can still be parted from in peace; only the hostile attitude
        // rules that out.
        EXPECT_EQ(explore(Conversation::Zedere).canEndInPeace, attitude != Attitude::Hostile);
    }
    Story.zedereAttitude.set(Attitude::Friendly);
    Story.zedereQuestAccepted.set();
    EXPECT_FALSE(explore(Conversation::Zedere).canEndInBattle);
    Story.radivoStage.set(RadivoStage::Found);
    EXPECT_TRUE(explore(Conversation::Zedere).canEndInPeace);
}

// Returns the first escort of the race in the queue, or null if there is none. The pointer leads
// into the queue, so it is good only as long as the ship stays there.
const SHIP_FRAGMENT* EscortOf(Race race)
{
    for (const SHIP_FRAGMENT& escort : GlobData.escort_q) {
        if (escort.race == race)
            return &escort;
    }
    return nullptr;
}

TEST_F(ZedereScripts, RadivoJoinsOnceHeHasToldEverythingIfThereIsABayForHim)
{
    using enum zedere::Phrase;
    // Returns the reply to the third JoinUs. The first two are put off, with NotYet and
    // JustGotWarm, and only the eight questions after them let the last one be decided by the free
    // bays.
    const auto askEverything = [&] {
        Story.radivoStage.set(RadivoStage::Found);
        hail(Conversation::Zedere);
        EXPECT_EQ(answer({WeAreFriendly, JoinUs}), Phrases({NotYet}));
        EXPECT_EQ(answer(JoinUs), Phrases({JustGotWarm}));
        answer({WhyHere, WhyFromHere, WhoIsOnMoon, WhereAreKalvex, WhyServe, WhereIsHome,
                HowToGetIn, WhatNow});
        return answer(JoinUs);
    };
    EXPECT_EQ(askEverything(), Phrases({Joins}));
    const SHIP_FRAGMENT* radivo = EscortOf(Race::Zedere);
    // Stops the test here rather than reading through a null pointer below.
    ASSERT_TRUE(radivo);
    EXPECT_EQ(radivo->crew_level, 1);
    // The fragment holds the captain as an index into the race's strings, so the name has to be
    // looked up.
    EXPECT_EQ(radivo->looks.race_strings->text(radivo->captain), "Radivo");
    EXPECT_TRUE(Story.radivoStage == RadivoStage::SpokenTo);

    startAgain();
    // Fills each free bay, so that the last answer must be a refusal.
    AddEscorts(Race::Zuz, FreeEscortBays());
    const int escorts = CountLinks(GlobData.escort_q);
    EXPECT_EQ(askEverything(), Phrases({NoBerth}));
    // A refusal leaves the escorts as they were, starts no battle, and still counts as having
    // spoken to him.
    EXPECT_EQ(CountLinks(GlobData.escort_q), escorts);
    EXPECT_FALSE(Story.battleFollows);
    EXPECT_TRUE(Story.radivoStage == RadivoStage::SpokenTo);
}

TEST_F(ZedereScripts, APasswordBoughtFromTheOzevariLastsUntilRadivoWakes)
{
    using enum zedcouncil::Phrase;
    const auto buyPassword = [&] {
        OzevariCredit.set(100);
        // Race lore is sold in a fixed order. With thirteen pieces gone, the next one is that
        // about the Zedere, which holds the password.
        Story.ozevariRaceLoreSold.set(13);
        hail(Conversation::Ozevari);
        using enum ozevari::Phrase;
        EXPECT_EQ(answer({WhatAreYou, LetsTrade, WantToBuy, BuyInformation, BuyLore}).front(),
                  LoreZedere);
    };
    // The same conversation is the council at home and a patrol in space, and the flag decides
    // which. It is cleared right after the greeting so that later hails are in space again, while
    // the talk just begun can still be answered.
    const auto visitCouncil = [&] {
        EncounterFlags.set(kMetAtHome);
        const Phrases greeting = hail(Conversation::Zedere);
        EncounterFlags.clear();
        return greeting;
    };
    buyPassword();
    ASSERT_TRUE(Story.zederePasswordKnown);
    // A fight with a patrol makes the race angry, but keeps the bought password.
    hail(Conversation::Zedere);
    answer({zedere::Phrase::Insult, zedere::Phrase::Reveille});
    EXPECT_TRUE(Story.zedereAttitude == Attitude::Angry);
    EXPECT_EQ(Story.zedereCouncilVisits.get(), kZederePasswordBought);
    // Until it is given, the council does not know the captain.
    EXPECT_EQ(visitCouncil(), Phrases({AskPassword}));
    EXPECT_EQ(answer(FiveMoreMinutes), Phrases({ComeIn}));
    answer(ComeBackLater);
    // The password got the captain in, but the anger from the patrol is still there on the next
    // visit.
    EXPECT_EQ(visitCouncil(), Phrases({AngryHello}));

    startAgain();
    buyPassword();
    Story.radivoStage.set(RadivoStage::Found);
    hail(Conversation::Zedere);
    // Fighting Radivo loses the bought password, yet the right answer is offered all the same when
    // the council asks.
    answer(zedere::Phrase::FightNow);
    EXPECT_FALSE(Story.zederePasswordKnown);
    EXPECT_EQ(visitCouncil(), Phrases({AskPassword})) << "He tells it, but they want to hear it.";
    EXPECT_TRUE(offers(FiveMoreMinutes));
}

TEST_F(ZedereScripts, CatchingTheChirrupsWinsTheCouncilOver)
{
    using enum zedcouncil::Phrase;
    // Tries all paths from the present state before the real hail, so that each stage of the quest
    // is explored and not just the answers given below.
    const auto visit = [&] {
        EncounterFlags.set(kMetAtHome);
        explore(Conversation::Zedere);
        return hail(Conversation::Zedere);
    };
    visit();
    // Without a password the right answer is not on offer, and a wrong guess makes the council
    // angry.
    EXPECT_FALSE(offers(FiveMoreMinutes));
    answer(GuessCocoa);
    EXPECT_TRUE(Story.zedereAttitude == Attitude::Angry);

    // Having spoken to Radivo is what puts the right answer on offer from here on.
    Story.radivoStage.set(RadivoStage::SpokenTo);
    visit();
    answer({FiveMoreMinutes, ProposeAlliance, Promise, Freedom, Glory, Survival, WhatKeepsYouUp,
            WhatIsIt, AreTheyDangerous, Accept});
    visit();
    // This first claim is made before the flag is set, and so is false. The next greeting still
    // complains although the catch is then complete, and it takes a second claim to open the talk
    // of the alliance.
    answer(SayDone);
    Story.allChirrupsCaught.set();
    EXPECT_EQ(visit(), Phrases({StillChirping}));
    answer(SwearDone);
    visit();
    answer({AboutAlliance, HowLong, YouPromised, PutThemBack, SignHere});
    EXPECT_TRUE(IsAllied(Race::Zedere));
    EXPECT_EQ(visit(), Phrases({AllyHello}));
}

TEST_F(ZedereScripts, AnAngryCaptainWhoMakesPeaceHearsTheQuestAgain)
{
    using enum zedcouncil::Phrase;
    // These flags describe a captain who knows the password and has asked about the quest without
    // accepting it.
    Story.zederePasswordKnown.set();
    Story.zedereQuestExplained.set();
    Story.zedereQuestQueried.set();
    EncounterFlags.set(kMetAtHome);
    EXPECT_EQ(hail(Conversation::Zedere), Phrases({BackAboutChirrups}));
    EXPECT_EQ(offered(), Phrases({ThinkItOver, Refuse, Accept, WhyNotYou}));

    Story.zedereAttitude.set(Attitude::Angry);
    EXPECT_EQ(hail(Conversation::Zedere), Phrases({AngryHello}));
    answer({Apologise, Promise, Freedom, Glory, Survival, WhatKeepsYouUp});
    // The question is open again although the quest was explained before, because the way back
    // leads through the whole plea.
    EXPECT_EQ(offered(), Phrases({WhatIsIt, WhyNotYou}));
    answer(WhatIsIt);
    EXPECT_EQ(offered(), Phrases({ThinkItOver, AreTheyDangerous, WhyNotYou}));
}

/// The side story as it is played, with the calendar running.
class ZedereStory : public testing::Test {
protected:
    ZedereStory()
    {
        StartNewGame(pilot);
        // Nobody else comes to call while the months go by.
        for (int race = 0; race < kRaceCount; ++race) {
            // Only the strength is taken away. The races remain in the story, and the Zedere keep
            // their fleet for the patrol sent out later.
            if (static_cast<Race>(race) != Race::Zedere)
                FindFleet(static_cast<Race>(race))->strength = 0;
        }
    }

    /// Lands where Radivo sleeps, and takes off into his call.
    void wakeRadivo()
    {
        JumpTo(pilot, StarOf(SpecialSystem::Vuz), WorldPlace{kPluto});
        ScanWorld(pilot);
        ASSERT_TRUE(Land(pilot, FindNode(kEnergyScan, 0)->location));
        // Nothing is loaded here: the visit wakes Radivo, and his call comes after the take-off.
        EXPECT_FALSE(Collect(pilot, kEnergyScan, 0));
        TakeOff(pilot);
        ASSERT_TRUE(pilot.waitUntil(Dialogue::isRunning));
    }

    /// Orbits the council's moon, and talks rather than fights.
    void callOnCouncil()
    {
        // Friends begin to talk at once. Others first offer the choice of talk or battle, where a
        // select takes the talk; with friends that key would go into the conversation.
        const bool mayAttack = Story.zedereAttitude != Attitude::Friendly;
        JumpTo(pilot, StarOf(SpecialSystem::ZedereHome), kFirstMoon);
        if (mayAttack)
            pilot.tap(kSelect);
        ASSERT_TRUE(pilot.waitUntil(Dialogue::isRunning));
    }

    /// Stuns and loads every Chirrup of the world below the council, in a lander that they cannot
    /// bite.
    void catchChirrups()
    {
        // Added to the shields already there, which stay.
        Story.landerShields.include(kLanderShieldBites);
        JumpTo(pilot, StarOf(SpecialSystem::ZedereHome), kFirstPlanet);
        // There must be a world to land on, and not a reception.
        ASSERT_TRUE(PlanetIsLoaded());
        ScanWorld(pilot);
        ASSERT_TRUE(Land(pilot, FindNode(kLifeScan, 0)->location));
        constexpr int kChirrups = 32;
        // One that runs to a pole is easier to catch once it has come back.
        for (int pass = 0; pass < 3; ++pass) {
            for (int chirrup = 0; chirrup < kChirrups; ++chirrup) {
                // Those already caught have no node and are skipped, so the later passes go after
                // the ones that got away. A failed try is ignored here because the loop below
                // checks them all.
                if (FindNode(kLifeScan, chirrup))
                    std::ignore = Collect(pilot, kLifeScan, chirrup);
            }
        }
        for (int chirrup = 0; chirrup < kChirrups; ++chirrup)
            EXPECT_FALSE(FindNode(kLifeScan, chirrup)) << chirrup << " got away";
        TakeOff(pilot);
        // Leaves the orbit's menu and then the orbit, so that the next jump starts from flight in
        // the system.
        pilot.tap(kCancel);
        LeaveOrbit(pilot);
    }

    Pilot pilot;
};

TEST_F(ZedereStory, RadivoLeadsToTheCouncilWhichAlliesAfterTheQuestAndWithdrawsHalfAYearLater)
{
    using enum zedcouncil::Phrase;
    ASSERT_NO_FATAL_FAILURE(wakeRadivo());
    pilot.wait(2s);
    pilot.screenshot("zedere-radivo");
    {
        using enum zedere::Phrase;
        // JoinUs comes last, because he agrees only after he has told everything.
        GiveAnswers(pilot, {WeAreFriendly, WhyHere, WhyFromHere, WhoIsOnMoon, WhereAreKalvex,
                            WhyServe, WhereIsHome, HowToGetIn, WhatNow, JoinUs});
    }
    WaitForParting(pilot);
    EXPECT_TRUE(Story.radivoStage == RadivoStage::SpokenTo);
    ASSERT_TRUE(HasEscorts(Race::Zedere));

    ASSERT_NO_FATAL_FAILURE(callOnCouncil());
    pilot.wait(2s);
    // Read before the password is given, since the answers that follow light the room.
    EXPECT_EQ(CommData.colormap, 0) << "The lamp is lit for those who know the password.";
    pilot.screenshot("zedere-council-dark");
    GiveAnswers(pilot, {FiveMoreMinutes, MetRadivo, RadivoWithUs});
    pilot.wait(1s);
    pilot.screenshot("zedere-council-lit");
    GiveAnswers(pilot, {ProposeAlliance, Freedom, Glory, Survival, WhatKeepsYouUp, WhatIsIt,
                        AreTheyDangerous, Accept});
    WaitForParting(pilot);
    EXPECT_TRUE(Story.zedereQuestAccepted && Story.zedereAttitude == Attitude::Friendly);
    // Telling the council about Radivo moves his stage on from SpokenTo.
    EXPECT_TRUE(Story.radivoStage == RadivoStage::Reported);

    ASSERT_NO_FATAL_FAILURE(catchChirrups());
    EXPECT_TRUE(Story.allChirrupsCaught);
    ASSERT_NO_FATAL_FAILURE(callOnCouncil());
    // One claim is enough here, as the Chirrups really have been caught before it is made.
    GiveAnswers(pilot, {SayDone});
    WaitForParting(pilot);
    // The council has to be left and called on again, because the alliance is only offered at a
    // later visit.
    LeaveOrbit(pilot);
    ASSERT_NO_FATAL_FAILURE(callOnCouncil());
    GiveAnswers(pilot, {AboutAlliance, HowLong, YouPromised, PutThemBack, SignHere});
    WaitForParting(pilot);
    ASSERT_TRUE(IsAllied(Race::Zedere));
    // Worked out on the day of the signing, and compared when the calendar has got there.
    const GameDate withdrawal = DateFromToday({.months = 6});

    // An allied patrol talks, and lets the flagship go.
    // As far from the Zedere as can be, so that only the patrol sent here comes.
    const POINT zedere = FindFleet(Race::Zedere)->location;
    // Takes the far side on each axis by itself: a fleet in the lower half of x gives 9900, one in
    // the upper half gives 100, and likewise for y.
    const POINT openSpace = {zedere.x < kMaxUniverse / 2 ? 9900 : 100,
                             zedere.y < kMaxUniverse / 2 ? 9900 : 100};
    JumpIntoHyperspace(pilot, openSpace);
    // Sent out a mere 20 units away, so that it meets the flagship within moments.
    SendFleet(Race::Zedere, openSpace + POINT{20, 0}, 2);
    ASSERT_TRUE(AwaitEndOfFlight(pilot));
    ASSERT_TRUE(pilot.waitUntil(Dialogue::isRunning, 10s)) << "There was no red alert.";
    {
        using enum zedere::Phrase;
        ASSERT_NO_FATAL_FAILURE(WaitForAnswers(pilot));
        pilot.screenshot("zedere-ally");
        GiveAnswers(pilot, {HowIsHome, CarryOn});
    }
    WaitForParting(pilot);
    EXPECT_FALSE(Story.battleFollows);
    ASSERT_TRUE(pilot.waitUntil(IsFlyingInHyperspace));

    // The months pass in real flight, hence the long limit. The wait ends on the day itself, so
    // the date below must match exactly.
    ASSERT_TRUE(pilot.waitUntil([] { return Story.zedereWithdrawn.get(); }, 30min));
    EXPECT_EQ(GlobData.clock.date, withdrawal);
    EXPECT_FALSE(IsAllied(Race::Zedere));
    EXPECT_EQ(FindFleet(Race::Zedere)->strength, 0);
    JumpTo(pilot, StarOf(SpecialSystem::ZedereHome), kFirstMoon);
    // With the fleet gone, the jump that used to end in a talk now ends in orbit, and the planet
    // below carries a shield.
    EXPECT_TRUE(PlanetIsLoaded()) << "Nobody is at home.";
    EXPECT_TRUE(pSolarSysState->planets[0].type & kShieldedWorld);
}

} // namespace
} // namespace ovn
