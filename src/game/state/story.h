// The story so far: the one table that names every field of GlobData.GameState.
//
//     if (Story.pollyAboard && Story.bombStage == RefitStage::Complete) ...
//     Story.tapersAboard.clear();
//     const int greeting = Story.dazHomeVisits.advance(3);
//
// The bit numbers are the saved-game format, and appear nowhere else. docs/world.md says who and
// what the names are.

#pragma once

#include "game/state/story_field.h"

namespace ovn {

/// Angry follows a battle and can be mended; Hostile is for good.
enum class Attitude : std::uint8_t { Neutral, Angry, Hostile, Friendly };

enum class OzevariMood : std::uint8_t { Normal, Offended, Angry, Hostile };

/// Which space the flagship flies in, and whether it still rests in the portal it came out of.
enum class QuasiState : std::uint8_t {
    Hyperspace,
    HyperspaceInPortal,
    QuasispaceInPortal,
    Quasispace,
};

/// The Zedere captain on Pluto. While he is Found, his conversation is due.
enum class RadivoStage : std::uint8_t { Asleep, Found, SpokenTo, Reported };

/// The Razur's urn. Each of its three parts moves it one stage on from Broken.
enum class VuziziStage : std::uint8_t { NotHeld, Broken, Patched, Mended, Perfect, Returned };

/// The Videzi take ten days to find out where the Ovize Wadding is.
enum class WaddingSearch : std::uint8_t { NotAsked, Searching, Found, Told };

/// The Dared rebuild the flagship round the bomb; the starbase finishes the work.
enum class RefitStage : std::uint8_t { Unheard, Described, Begun, Complete };

/// The DudoVi raid on the VavEzaZiz home world.
enum class DistressStage : std::uint8_t { None, UnderAttack, Destroyed };

enum class Rumour : std::uint8_t { Unheard, Heard, Raised };

/// The Ravuvuzid follow whoever has destroyed this many of their ships, and count no further.
inline constexpr int kRavuvuzidShipsToImpress = 25;

/// Finding out that the Vudad destroyed the Roruze home world.
enum class CadenceStage : std::uint8_t { Unknown, BurstWorldSeen, CauseKnown, RoruzeTold };

// Flags of Story.encounterFlags. With none, the meeting is in open space.
inline constexpr int kMetByHailerAtHome = 0x10;
inline constexpr int kMetByHailerInSpace = 0x20;
inline constexpr int kMetAtSite = 0x40;
inline constexpr int kMetAtHome = 0x80;
inline constexpr int kMetAtStarbase = 0xFF; ///< A whole value, so it includes every flag.

// Flags of Story.landerShields.
inline constexpr int kLanderShieldBites = 0x1;
inline constexpr int kLanderShieldQuakes = 0x2;
inline constexpr int kLanderShieldLightning = 0x4;
inline constexpr int kLanderShieldLava = 0x8;

inline constexpr int kZederePasswordBought = 7;
inline constexpr int kAllianceNamedForCaptain = 3;

/// In bit order; a field that overlaps an earlier one does not compile. Where the story uses the
/// same bits for two things, the second name is a copy of the first.
class StoryTable : StoryLayout {
    using Flag = StoryFlag;
    using Number = StoryField<>;

public:
    // The last of the Rorezezu.
    Number rorezezuVisits = bits(0, 2);      ///< 0-7; not 0 once he has been met.
    Number rorezezuFirstTopic = bits(3, 4);  ///< 0-3; starts again when he is persuaded.
    Number rorezezuPersuasion = bits(5, 7);  ///< 0-2 tries; 3 once he believes you.
    Number rorezezuSecondTopic = bits(8, 9); ///< 0-3; starts again when he is persuaded.
    Flag tallowDead = bit(10);               ///< His brother Nub takes his place.
    Flag stubDead = bit(11);
    Flag tapersDelivered = bit(12); ///< The Rorezezu will return.
    Flag tapersTaken = bit(13);     ///< From Ombry's planet.
    Flag tapersAboard = bit(14);

    // The encounter and the planet in hand.
    Flag battleFollows = bit(15);      ///< The talk, or the offer of one, ends in a fight.
    Flag landerDispatched = bit(16);   ///< In this planet's inner system.
    Flag scanRecordsChanged = bit(17); ///< A node was taken and is not yet stored.

    // The Zedere.
    Number zedereSpaceGreetings = bits(18, 20); ///< 0-1, for the present attitude.
    Number zedereCouncilVisits = bits(21, 23);  ///< 0-2, or kZederePasswordBought.
    StoryField<RadivoStage> radivoStage = bits<RadivoStage>(24, 25);
    Flag zedereWithdrawn = bit(26); ///< Under a dust sheet of their own.
    Flag someChirrupsCaught = bit(27);
    Flag allChirrupsCaught = bit(28);
    Flag dovedHailerTaken = bit(29); ///< From the Zedere moon.
    StoryField<Attitude> zedereAttitude = bits<Attitude>(30, 31);
    Flag zedereQuestAccepted = bit(32);
    Number zedereQuestExcuses = bits(33, 34); ///< Returns with the quest undone, 0-2.
    Flag zedereCelebrating = bit(35);         ///< The quest is done and reported.
    Flag zederePasswordKnown = bit(36);

    // The Vidizir.
    Number vidizirHomeVisits = bits(37, 39);     ///< 0-1.
    Number vidizirBlockadeVisits = bits(40, 40); ///< 0-1, at the Dared world.

    // Portals and lander shields.
    Flag portalOpen = bit(41); ///< The monthly portal.
    StoryField<QuasiState> quasiState = bits<QuasiState>(42, 43);
    Number portalCounter = bits(44, 47); ///< How far the monthly portal has opened, 0-9.
    Number landerShields = bits(48, 51); ///< A set of kLanderShield flags.

    // Where resident fleets are in the file of defined groups; 0 until first met.
    StoryWord rorezezuGroup = word(52);
    StoryWord vavEzaZizScoutGroup = word(84);
    std::array<StoryWord, 9> ozevariGroups = words<9>(116); ///< One for each giant star.

    // The Ozevari.
    Flag ozevariMet = bit(404);
    Flag ozevariRescueRefused = bit(405);
    Number ozevariRescueOffers = bits(406, 408); ///< 0-5.
    Flag ozevariTradeIntroduced = bit(409);
    Flag ozevariTradeExplained = bit(410);
    Number ozevariCredit = bits(411, 426);
    Number ozevariFirstGreetings = bits(427, 428);    ///< 0-2.
    Number ozevariIntroductionTopic = bits(429, 430); ///< 0-2.
    Number ozevariBusinessTopic = bits(431, 432);     ///< 0-2.
    Number ozevariProgress = bits(433, 436);      ///< 0-3 threats, 4 bluster, 5-14 trade greetings.
    Number ozevariOffendedTopic = bits(437, 439); ///< 0-4.
    Number ozevariAngryTopic = bits(440, 441);    ///< 0-2.
    Flag ozevariBlusterHeard = bit(442);
    StoryField<OzevariMood> ozevariMood = bits<OzevariMood>(443, 444);
    Number ozevariOffendedGreetings = bits(445, 446); ///< 0-2.
    Number ozevariAngryGreetings = bits(447, 448);    ///< 0-2.
    Number ozevariHostileGreetings = bits(449, 450);  ///< 0-2.

    // Home and the starbase.
    StoryWord droneGroup = word(451); ///< The Kalvex drone over Earth.
    Flag droneHasSpoken = bit(483);
    Flag starbaseRaid = bit(484);     ///< A Vidizir raider is attacking, or just has.
    Flag starbaseAllied = bit(485);   ///< The commander has joined you.
    Flag commanderGreeted = bit(486); ///< Ever; once allied, during this visit.
    Flag radioactivesDelivered = bit(487);
    Flag spareLanderGiven = bit(488);
    Flag spareFuelGiven = bit(489);
    Flag vaZuderKnown = bit(490);
    Flag guardsDismissed = bit(492); ///< The Polly has cleared the Va-Zuder's system.
    Flag tallyPostTaken = bit(493);  ///< The moon base.
    Flag commanderFarewellSaid = bit(494);
    Flag goldStarAboard = bit(495);    ///< Bought from the Zivizi.
    Flag loyaltyCardAboard = bit(496); ///< Bought from the Zivizi.
    Flag clearanceComplete = bit(497); ///< The DudoVi have reached Earth: the game is lost.
    Flag tallyPostAskedAbout = bit(498);

    // Devices that the commander has discussed, and three strays.
    Flag pocketDoorDiscussed = bit(499);
    Flag pollyDiscussed = bit(500);
    Flag boilerDiscussed = bit(501);
    Flag pilotLightDiscussed = bit(502);
    Flag infuserDiscussed = bit(503);
    Flag helixDiscussed = bit(504);
    Flag spindleDiscussed = bit(505);
    Flag vuziziDiscussed = bit(506); ///< Since its last part was fitted.
    Flag tapersDiscussed = bit(507);
    Flag dovedHailerDiscussed = bit(508);
    Flag erudavHailerDiscussed = bit(509);
    Flag roruzeProofRequested = bit(510);
    Flag videziMet = bit(512);
    Flag waddingDiscussed = bit(513);
    Number eggshellsDiscussed = bits(514, 516); ///< A flag each, set together.
    Flag vaultTicketDiscussed = bit(517);
    Flag hearthrugDiscussed = bit(518);
    Flag stopCodeDiscussed = bit(519);
    Flag hingeDiscussed = bit(520);
    Flag goldStarDiscussed = bit(521);
    Flag loyaltyCardDiscussed = bit(522);
    Flag ziviziFought = bit(523); ///< In space.

    // The alliance and its devices. "Taken" is from the site, for good; "aboard" is now.
    Number allianceName = bits(524, 525);  ///< 0-2, or kAllianceNamedForCaptain.
    Number spawnedPortal = bits(526, 529); ///< How far the Pocket Door has opened, 0-10.
    Flag erudavHailerTaken = bit(530);
    Flag erudavHailerAboard = bit(531);
    Flag boilerTaken = bit(532);  ///< Cleared again by setting it off.
    Flag boilerAboard = bit(533); ///< The bomb, until the Dared build it in.
    Flag helixTaken = bit(534);
    Flag helixAboard = bit(535);
    Flag pilotLightTaken = bit(536);
    Flag pilotLightAboard = bit(537); ///< The sun device.
    Flag waddingTaken = bit(538);
    Flag waddingAboard = bit(539); ///< Proof against the Voice.
    Flag vaultOpened = bit(540);   ///< The Roruze have their ships back.
    Flag hingeTaken = bit(542);    ///< From the Kalvex wreck.
    Flag hingeAboard = bit(543);
    Flag hearthrugTaken = bit(544);
    Flag hearthrugAboard = bit(545); ///< The beast that Ombry wants.
    Flag pollyTaken = bit(546);      ///< The Doved are free.
    Flag pollyAboard = bit(547);     ///< The talking pet.
    Flag tallyPostAboard = bit(548); ///< Until the commander has seen it.

    // The DudoVi, the probes, the Vidizir and the Vudad.
    Flag clearanceBegun = bit(549);          ///< The DudoVi have won and are on the move.
    Number dudoViGreetings = bits(550, 551); ///< 0-3.
    Flag dudoViFarewellSaid = bit(552);
    Number zerizuvevHomeVisits = bits(553, 555); ///< 0-3.
    Flag stopCodeKnown = bit(556);               ///< It destroys probes, and they stop multiplying.
    Number vidizirSpaceGreetings = bits(557, 559); ///< 0-4.
    Flag vidizirSentToWar = bit(560);
    Number vudadSpaceGreetings = bits(562, 564); ///< 0-7.
    Number vudadHomeVisits = bits(565, 567);     ///< 0-7.
    Flag vudadLureKnown = bit(568);              ///< The Roruze have told you their plan.
    Flag vudadLured = bit(569);
    Number encounterFlags = bits(570, 577); ///< Where the talk takes place: the kMet flags.

    // The Zuz, the Kalvex and the DAZ.
    Number zuzSpaceGreetings = bits(578, 580); ///< 0-3.
    Number zuzSiteVisits = bits(581, 583);     ///< 0-1.
    StoryField<Attitude> zuzAttitude = bits<Attitude>(584, 585);
    Flag probeSpokenTo = bit(586);
    Flag spindleAboard = bit(587);
    Number kalvexGreetings = bits(588, 590);   ///< 0-4.
    Flag playerCompelled = bit(591);           ///< The Voice is sending you to the Kalvex.
    Number dazSpaceGreetings = bits(592, 594); ///< 0-3.
    Number dazHomeVisits = bits(595, 597);     ///< 0-3.
    Number ombryVisits = bits(598, 600);       ///< 0-3.
    Flag hearthrugDelivered = bit(601);        ///< Ombry no longer guards the Tapers.
    Flag hearthrugRequested = bit(602);

    // The Razur and their urn.
    Number razurSpaceGreetings = bits(603, 605);      ///< 0-1.
    Number razurHomeVisits = bits(606, 608);          ///< 0-3.
    Number razurBoilerSiteVisits = bits(609, 611);    ///< 0-1.
    Number ziviziAmbushStage = razurBoilerSiteVisits; ///< 0 not met, 1 met, 2-3 argued with.
    StoryField<VuziziStage> vuziziStage = bits<VuziziStage>(612, 614);
    Flag vuziziReturned = bit(615); ///< The Razur and the Veroz are allies.
    Flag ziviziAmbushBeaten = bit(616);
    Flag zuzSiteOpen = bit(617); ///< Granted, or won.

    // The Polly, the Videzi and the Doved.
    Number pollyAboardGreetings = bits(618, 620); ///< 0-7.
    Number pollyHomeVisits = bits(621, 623);      ///< 0-4.
    Flag dovedCompelled = bit(624);               ///< They are under the Voice.
    Flag voiceEncountered = bit(625);             ///< You have heard it, or named it to the Doved.
    Number videziSpaceGreetings = bits(626, 628); ///< 0-3.
    Number videziHomeVisits = bits(629, 631);     ///< 0-3.
    Flag videziDoorOffered = bit(632);            ///< They have asked for the Hinge.
    StoryField<WaddingSearch> waddingSearch = bits<WaddingSearch>(633, 634);
    Flag hingeTraded = bit(635);
    Flag pocketDoorAboard = bit(636);            ///< The portal device.
    Number dovedSpaceGreetings = bits(637, 639); ///< 0-3.
    Number dovedHomeVisits = bits(640, 642);     ///< 0-3.
    Flag dovedMetWhileFree = bit(643);

    // The Roruze, the Vudad sites and the Dared.
    Number roruzeVisits = bits(644, 646); ///< 0-3, within each stage of their story.
    Flag vaultTicketAboard = bit(647);
    Flag vaultSeen = bit(648); ///< While still locked.
    Flag firstEggshellAboard = bit(649);
    Flag pilotLightGuardsBeaten = bit(650);
    Flag infuserAboard = bit(651);
    Number daredVisits = bits(652, 654); ///< 0-3 under the sheet; 0-1 after the refit.
    Flag daredEmerging = bit(655);       ///< The Pilot Light has just woken them.
    Flag daredFree = bit(656);
    StoryField<RefitStage> bombStage = bits<RefitStage>(657, 658);
    Flag ziviziHomeVisitedAfterFight = bit(659);

    // The Rorar.
    Number rorarSpaceGreetings = bits(660, 662);      ///< 0-3.
    Number rorarRebelGreetings = bits(663, 665);      ///< 0-3.
    Number rorarUnprovenClaims = rorarRebelGreetings; ///< 0-1, before the strike.
    Number rorarHomeVisits = bits(666, 668);          ///< 0-1.
    Flag rorarOnStrike = bit(669);                    ///< The revolt has split them.
    Flag zivavRejoinedRorar = bit(670);
    Number rebelGiftMonth = bits(671, 674); ///< When more ships are due; 0 before the first.
    Number rebelGiftDay = bits(675, 679);   ///< 1-28.
    Number rebelGiftYear = bits(680, 684);  ///< Since the game's first year.

    // The Zivav.
    Flag spindleTaken = bit(685);                ///< Given, or found.
    Number zivavSpaceGreetings = bits(686, 688); ///< 0-7.
    Number zivavHomeVisits = bits(689, 691);     ///< 0-7.
    Number zivavGiftMonth = bits(692, 695);      ///< When more ships are due; 0 before the first.
    Number zivavGiftDay = bits(696, 700);        ///< 1-28.
    Number zivavGiftYear = bits(701, 705);       ///< Since the game's first year.
    Number zivavMigration = bits(706, 708);      ///< Trips begun; odd while heading for the Rorar.

    // The Veroz and the Ravuvuzid.
    Number verozSpaceGreetings = bits(709, 711);     ///< 0-1.
    Number verozHomeVisits = bits(712, 714);         ///< 0-3.
    Number ravuvuzidSpaceGreetings = bits(715, 717); ///< 0-3; allies use it everywhere.
    Number ravuvuzidHomeVisits = bits(718, 720);     ///< 0-3.
    Number ravuvuzidSiteVisits = bits(721, 723);     ///< 0-1.
    Flag helixUnguarded = bit(724);
    Number ravuvuzidDemeanour = bits(725, 726);        ///< How allies address you, 1-3.
    Number ravuvuzidLandingAsked = ravuvuzidDemeanour; ///< 0-1, before the alliance.
    Number ravuvuzidCampaign = bits(727, 729); ///< 1 out, 2 fighting, 3 back, 4 home, 5 discussed.

    // The Zivizi.
    Number ziviziSpaceGreetings = bits(730, 732); ///< 0-1.
    Number ziviziHomeVisits = bits(733, 735);     ///< 0-4.
    Flag infuserTaken = bit(736);                 ///< Bought, or found.
    Flag ziviziNoticedTapers = bit(737);
    Flag ziviziNoticedEggshell = bit(738);
    Flag ziviziNoticedHailer = bit(739);
    Flag ziviziNoticedPocketDoor = bit(740);

    // The VavEzaZiz.
    Number vavEzaZizHomeTopic = bits(742, 743); ///< 0-3.
    Flag vavEzaZizHostile = bit(744);
    Number vavEzaZizGreetings = bits(745, 747); ///< 0-3, for the present attitude.
    Flag vavEzaZizMet = bit(748);
    StoryField<DistressStage> vavEzaZizDistress = bits<DistressStage>(749, 750);

    // More sites and homes.
    Flag secondEggshellAboard = bit(751);
    Flag thirdEggshellAboard = bit(752);
    Number vudadSiteVisits = bits(753, 755); ///< 0-1.
    Number zuzHomeVisits = bits(756, 758);   ///< 0-3.

    // The Ozevari shop.
    Flag ozevariFuelIntroduced = bit(759);
    Flag ozevariTechnologyIntroduced = bit(760);
    Flag ozevariInformationIntroduced = bit(761);
    Number ozevariTechnologyOnOffer = bits(762, 765); ///< 0-12; 13 when sold out.
    Number ozevariNewsSold = bits(766, 770);          ///< Lines, 0-8.
    Number ozevariRaceLoreSold = bits(771, 775);      ///< Lines, 0-16.
    Number ozevariHistorySold = bits(776, 780);       ///< Lines, 0-9.
    Number rainbowWorldsFound = bits(781, 790);       ///< A flag each, in star table order.
    Number rainbowWorldsSold = bits(791, 794);        ///< How many.
    Flag ozevariCall = bit(795);                      ///< A Hailer has summoned a trader.
    Flag ozevariComing = bit(796);
    Flag landerFastEngines = bit(797);
    Flag landerDoubleHold = bit(798);
    Flag landerRapidFire = bit(799);

    // Things that happen once.
    Flag zuzMet = bit(800);
    Flag rorarTopicRaised = bit(801); ///< The Rorezezu; after the strike, the Zivav.
    Flag roruzeDanceDone = bit(802);
    Flag dovedHailerAboard = bit(803);

    // Starbase business.
    Number smallSaleRemarks = bits(804, 806);   ///< 0-6.
    Number mediumSaleRemarks = bits(807, 809);  ///< 0-6.
    Number largeSaleRemarks = bits(810, 812);   ///< 0-6.
    StoryWord bulletinsTold = word(813);        ///< A flag each; obsolete ones too.
    Number bulletinStartMonth = bits(845, 848); ///< Timed bulletins count from this date.
    Number bulletinStartDay = bits(849, 853);
    Number crewSoldLow = bits(854, 861); ///< See crewSold.
    Number crewHired = bits(862, 877);   ///< Less those dismissed.

    // The Kalvex fleets and the campaigns.
    Flag fightingVaZuderGuards = bit(878); ///< There is no salvage.
    StoryWord colonyGuardGroup = word(879);
    Number ravuvuzidShipsDestroyed = bits(911, 915);  ///< Up to kRavuvuzidShipsToImpress.
    Number razurVerozCampaign = bits(916, 918);       ///< 1 out, 2 and 4 fighting, 5 and up over.
    Number zedereAllyNews = bits(919, 921);           ///< 0-4; 5 when followed up.
    Number vidizirSpaceTopic = bits(922, 923);        ///< 0-3.
    Number vidizirUpstairsGreetings = bits(924, 927); ///< 0-3.
    Number vidizirUpstairsTopic = bits(928, 929);     ///< 0-2.
    Flag vidizirRavuvuzidWar = bit(930);              ///< Their fleets have met.
    StoryWord vaZuderGuardGroups = word(931);
    Flag pollyUsedAtVaZuder = bit(963); ///< From the devices menu, just now.
    Flag kalvexWarnedOfVoice = bit(964);
    Flag voiceMentionedToKalvex = bit(965);
    Number kalvexTopic = bits(966, 967); ///< 0-3.
    /// That the Note has a second sentence.
    StoryField<Rumour> kalvexNoteRumour = bits<Rumour>(968, 969);

    // The Vudad and the fate of Cadence.
    Number vudadHomeTopic = bits(970, 973);  ///< 0-15, round and round.
    Number vudadRecipeStep = bits(974, 978); ///< 0-31, round and round.
    StoryField<CadenceStage> cadenceStage = bits<CadenceStage>(979, 980);
    Number vudadSpaceTopic = bits(981, 983); ///< 0-7, round and round.
    Flag vudadAmbushed = bit(984);           ///< Their fleet has been to Encore.
    Number roruzeAllyNews = bits(985, 986);  ///< 0-3.
    Flag cadenceLossKnown = bit(987);        ///< You know how the Roruze lost their world.
    Flag roruzeSentToVault = bit(988);

    // The Polly aboard.
    Number pollyFirstTopic = bits(989, 991);  ///< 0-7.
    Number pollySecondTopic = bits(992, 994); ///< 0-7.
    Flag pollyLieExposed = bit(995);          ///< Read, but nothing sets it.
    Flag pollyStoryHeard = bit(996);
    Flag pollyHasCompany = bit(997); ///< Used with another fleet near.

    // Talking with the Zuz.
    Number zuzFirstTopic = bits(998, 999);      ///< 0-3 allied, 0-1 angry.
    Number zuzSecondTopic = bits(1000, 1002);   ///< 0-3 allied; 0-7 angry farewells.
    Number zuzSecretPressed = bits(1003, 1004); ///< About the Varozeruvi, 0-2.
    Flag zuzAlliancePutOff = bit(1005);

    // Talking with the Zivav.
    StoryField<Attitude> zivavAttitude = bits<Attitude>(1006, 1007);
    Flag zivavMigrationPending = bit(1008);
    Number zivavMigrationQuestions = bits(1009, 1010); ///< 0-3.
    Number zivavLeavingReplies = bits(1011, 1012);     ///< 0-2.
    Number zivavStayingReplies = bits(1013, 1013);     ///< 0-1.
    Number zivavMigrationFollowUps = bits(1014, 1015); ///< 0-2.
    Number zivavSmallTalk = bits(1016, 1018);          ///< 0-3 neutral, 0-7 friendly.
    Number zivavNews = bits(1019, 1020);               ///< 0-3.
    Number zivavAdvice = bits(1021, 1023);             ///< 0-7.
    Number zivavMigrantGreetings = bits(1024, 1026);   ///< 0-7.
    Number zivavMigrantPleas = bits(1027, 1030);       ///< A flag for each of the four tried.
    Flag zivavMigrationAskedAbout = bit(1031);
    Flag zivavWarningGiven = bit(1032); ///< About the Clearance.

    // Talking with the DudoVi.
    Number dudoViFirstTopic = bits(1033, 1034);  ///< 0-3.
    Number dudoViSecondTopic = bits(1035, 1036); ///< 0-3.
    Number dudoViThirdTopic = bits(1037, 1038);  ///< 0-3.
    /// That the Note has a second sentence.
    StoryField<Rumour> dudoViNoteRumour = bits<Rumour>(1039, 1040);
    Flag dudoViNoticedPolly = bit(1041);
    Flag kalvexNoticedPolly = bit(1042);

    // Talking with probes.
    Number probeGreetings = bits(1043, 1045);       ///< 0-7.
    Number probeThreats = bits(1046, 1047);         ///< 0-3.
    Number probeFaultQuestions = bits(1048, 1049);  ///< 0-3.
    Number probeIntroductions = bits(1050, 1051);   ///< 0-3.
    Number probeAttackQuestions = bits(1052, 1053); ///< 0-3.
    Number probeFarewells = bits(1054, 1055);       ///< 0-3.

    // Talking with the Doved.
    Flag dovedShipsGiven = bit(1056);
    Flag dovedFirstJokeSprung = bit(1057);
    Number dovedSecondJokeSprung = bits(1058, 1059); ///< 0-1.

    // The final battle.
    Flag bombCarrier = bit(1060); ///< The refitted flagship is the ship in battle.

    // Talking with the Ravuvuzid. The alliance reuses several fields.
    Flag ravuvuzidAllied = bit(1061);
    Number ravuvuzidCulture = bits(1062, 1063);     ///< The Regulations you chose, 0-3.
    Number ravuvuzidHelixTopic = ravuvuzidCulture;  ///< 0-2, before the alliance.
    Number ravuvuzidOrders = bits(1064, 1066);      ///< 0-3, plus 4 once you have asked after them.
    Number ravuvuzidNews = bits(1067, 1068);        ///< 0-3, hostile and allied alike.
    Number ravuvuzidLossRemarks = bits(1069, 1070); ///< 1 after 8 ships, 2 after 16.
    Flag ravuvuzidCampaignAnnounced = bit(1071);
    Number ravuvuzidCampaignTopic = bits(1072, 1074);       ///< 0-4 while urging it; 5 closed.
    Number ravuvuzidAllyFarewells = ravuvuzidCampaignTopic; ///< 0-3.
    Flag ravuvuzidChallenged = bit(1075);
    Flag ravuvuzidAskedAboutThemselves = bit(1076);
    Flag ravuvuzidAskedAboutCampaign = bit(1077);
    Flag ravuvuzidFarewellSaid = bit(1078);

    // Talking with the Dared and the Videzi.
    Number daredTopic = bits(1079, 1080); ///< 0-3 under the sheet; 0-1 after the refit.
    StoryField<Attitude> videziAttitude = bits<Attitude>(1081, 1082);
    Flag videziRemindedOfHinge = bit(1083);     ///< Set, but nothing reads it.
    Number videziPollyTopic = bits(1084, 1085); ///< 0-2.
    Flag videziPollyFollowUp = bit(1086);       ///< Cleared, but nothing sets it.
    Number videziHomeTopic = bits(1087, 1088);  ///< 0-3.
    Flag videziHingeLocated = bit(1089);
    Number videziPortalTopic = bits(1090, 1091); ///< 0-3.
    Number videziSmallTalk = bits(1092, 1093);   ///< 0-3.
    Number videziGossip = bits(1094, 1095);      ///< 0-3.

    // Talking with the Zivizi.
    Flag ziviziHostile = bit(1096);             ///< For good: you took the Boiler.
    Number ziviziSpaceTopic = bits(1097, 1098); ///< 0-3.
    Number ziviziHomeTopic = bits(1099, 1100);  ///< 0-3.
    Flag ziviziSeizureTried = bit(1101);
    Number ziviziCrewTradeTopic = bits(1102, 1103); ///< 0-2; 3 once their wares are shown.
    Number eggshellsSold = bits(1104, 1105);        ///< 0-2.

    // Talking with the DAZ.
    Number ombryCollectionTopic = bits(1106, 1107); ///< 0-3.
    Number ombryPersonalTopic = bits(1108, 1109);   ///< 0-3.
    Number ombryTapersTopic = bits(1110, 1111);     ///< 0-3; from 2 on you have fought over them.
    Number dazQuestions = bits(1112, 1113);         ///< 0-3.
    Number dazProvenanceTopic = bits(1114, 1117);   ///< 0-14.
    Number dazThreats = bits(1118, 1119);           ///< 0-3.
    Number dazTrucePleas = bits(1120, 1121);        ///< 0-3.
    Number dazFarewells = bits(1122, 1123);         ///< 0-3.

    // Talking with the Rorezezu and the Rorar.
    Number rorezezuFarewells = bits(1124, 1125); ///< 0-3.
    Number rorarNews = bits(1126, 1128);         ///< 0-3; the rebels' after the strike.
    Number rorarHomeTopic = bits(1129, 1129);    ///< 0-1; the loyalists' after the strike.
    Flag rorarAskedAboutZivav = bit(1130);
    Flag rorarIntroducedAtHome = bit(1131);
    Flag rorarFirstHomeQuestionAsked = bit(1132);
    Flag rorarSecondHomeQuestionAsked = bit(1133);    ///< Starts again after the strike.
    Number rorarIntroductionTopic = bits(1134, 1135); ///< 0-2.
    Number rorarSpaceTopic = bits(1136, 1137);        ///< 0-2.
    Number vavEzaZizNewsTold = bits(1138, 1141);      ///< Flags: 1 stay, 2 early, 4 late, 8 begun.

    // Talking with the Veroz.
    Flag verozHostile = bit(1142);
    Number verozCampaignTopic = bits(1143, 1143);     ///< 0-1.
    Number verozVuziziTopic = bits(1144, 1145);       ///< 0-2.
    Number verozAllyTopics = verozVuziziTopic;        ///< Two flags, once allied.
    Flag verozHintGiven = bit(1146);                  ///< Since the last part was fitted.
    Number verozIntroductionTopic = bits(1147, 1149); ///< 0-5.
    Number verozSecondTopic = bits(1150, 1151);       ///< 0-2.

    // Talking with the Razur.
    Flag razurHostile = bit(1152);
    Number razurCampaignTopic = bits(1153, 1153);     ///< 0-1.
    Number razurVuziziRefusals = razurCampaignTopic;  ///< 0-1, before the alliance.
    Number razurVuziziTopic = bits(1154, 1155);       ///< 0-3.
    Number razurAllyTopics = razurVuziziTopic;        ///< Two flags, once allied.
    Number razurIntroductionTopic = bits(1156, 1158); ///< 0-4.
    Number razurThirdTopic = bits(1159, 1160);        ///< 0-2.
    Flag razurGuardsPleadedWith = bit(1161);
    Number razurGuardsBoilerTopic = bits(1162, 1163); ///< 0-3.
    Number razurGuardsSecondTopic = bits(1164, 1165); ///< 0-2.

    // Talking with the Zerizuvev.
    Flag zerizuvevGaveStopCode = bit(1166);
    Flag zerizuvevProbesMentioned = bit(1167);
    Flag zerizuvevProbeRulesAsked = bit(1168);
    Flag zerizuvevProbeCopyingAsked = bit(1169);
    Flag zerizuvevProbeAttacksAsked = bit(1170);
    Number zerizuvevMainTopic = bits(1171, 1173); ///< 0-7.
    Flag zerizuvevAskedAboutThemselves = bit(1174);
    Number zerizuvevSideTopic = bits(1175, 1176);  ///< 0-3.
    Number zerizuvevHumanTopic = bits(1177, 1178); ///< 0-2.
    Flag zerizuvevProbeTalkBegun = bit(1179);
    Flag zerizuvevToldOfAttacks = bit(1180);
    Number zerizuvevProbeOriginTopic = bits(1181, 1182); ///< 0-3.
    Number zerizuvevProbeWorkTopic = bits(1183, 1184);   ///< 0-3.
    Number zerizuvevProbeRulesTopic = bits(1185, 1186);  ///< 0-3.
    Flag zerizuvevFirstHumanFactTold = bit(1187);
    Flag zerizuvevSecondHumanFactTold = bit(1188);
    Flag zerizuvevLastHumanFactTold = bit(1189);
    Number zerizuvevHumanStoryTopic = bits(1190, 1191); ///< 0-2.
    Number zerizuvevThanksGiven = bits(1192, 1193);     ///< 0-1.
    Number probeLevel = bits(1194, 1196);               ///< How thickly probes swarm, 0-5.

    // The rest.
    Flag zedereQuestExplained = bit(1197);
    Flag zedereQuestQueried = bit(1198);
    Number battlePlanetType = bits(1199, 1206); ///< Type byte of the world last named.
    Number escapeCounter = bits(1207, 1214);    ///< Frames for which groups cannot catch you.
    Number crewSoldHigh = bits(1215, 1222);
    StorySplitField crewSold = {crewSoldLow, crewSoldHigh}; ///< To the Zivizi, ever.
    Flag zivavNewsExhausted = bit(1223);
    Number roruzeFirstTopic = bits(1224, 1225);   ///< 0-3.
    Number roruzeCadenceTopic = bits(1226, 1227); ///< 0-3.
    Number roruzeThirdTopic = bits(1228, 1229);   ///< 0-3.
    Flag razurGuardsToldOfVuzizi = bit(1230);
    Flag vudadGuardsToldOfLure = bit(1231);
    Number zedereSpaceTopic = bits(1232, 1233); ///< 0-2.
    Flag zedereBefriendingDone = bit(1234);
    Flag zedereAntagonised = bit(1235);
    Flag zuzIntroduced = bit(1236);
    Flag zuzAllianceQueried = bit(1237);
};

inline constexpr StoryTable Story{};

// The fields that steer flight and encounters all over the game go by short names.
inline constexpr auto GS_BATTLE_FOLLOWS = Story.battleFollows;
inline constexpr auto GS_PORTAL_OPEN = Story.portalOpen;
inline constexpr auto GS_QUASI_STATE = Story.quasiState;
inline constexpr auto GS_PORTAL_COUNTER = Story.portalCounter;
inline constexpr auto GS_SPAWNED_PORTAL = Story.spawnedPortal;
inline constexpr auto GS_OZEVARI_CALL = Story.ozevariCall;
inline constexpr auto GS_OZEVARI_COMING = Story.ozevariComing;
inline constexpr auto EncounterFlags = Story.encounterFlags;
inline constexpr auto BombStage = Story.bombStage;
inline constexpr auto OzevariCredit = Story.ozevariCredit;

inline bool InQuasispace()
{
    return GS_QUASI_STATE >= QuasiState::QuasispaceInPortal;
}

} // namespace ovn
