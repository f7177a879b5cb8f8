/*
 * Runs a fight or a hyperspace flight from setup to cleanup, with GameActivity deciding which.
 * Battle calls BeginBattle, then StepBattle for each frame until it returns false, and EndBattle
 * even when the start failed. A step takes both sides' input, then computes and draws the frame.
 * Ships come from race_q and enter through GetNextStarShip, or in pairs at the start of a melee.
 * The order of input and of random draws matters, since networked peers compute the same battle
 * separately.
 */
#include "game/battle/battle.h"

#include "game/adventure/encounter.h"
#include "game/adventure/escort_pick.h"
#include "game/adventure/flagship/window_frame.h"
#include "game/adventure/hyperspace.h"
#include "game/battle/display_list.h"
#include "game/battle/neutral_objects.h"
#include "game/battle/ship.h"
#include "game/battle/ship_death.h"
#include "game/battle/space.h"
#include "game/battle/star_field.h"
#include "game/battle/warp.h"
#include "game/fleetmelee/netplay/battle_link.h"
#include "game/fleetmelee/ship_pick.h"
#include "game/shell/modal_loop.h"
#include "game/shell/options.h"
#include "game/shell/sounds.h"
#include "game/shell/waiting.h"
#include "game/state/story.h"
#include "libs/graphics/fade.h"

namespace ovn {
namespace {

constexpr int kAsteroidCount = 5;
constexpr TimeCount kFrameTime = kOneSecond / kBattleFramesPerSecond;

struct {
    MUSIC_REF song;
    ShipChooser chooser = nullptr;
} battle;

bool IsRemote(int side)
{
    return PlayerControl[side].has(kNetworkControl);
}

bool IsBattleOn()
{
    return GameActivity.has(ACTF_BATTLE_ON) && !GameActivity.has(ACTF_ABORT | ACTF_LOAD);
}

void PrepareFlight()
{
    // A flight has one ship, the flagship on side 0. Whatever the queues held before is dropped.
    for (QUEUE<STARSHIP>& queue : race_q)
        ReinitQueue(queue);
    Build(race_q[0], Species::Flagship);
    LoadHyperspace();
}

void PrepareArena()
{
    SetContextFGFrame(ScreenFrame);
    SetContextClipRect(kBattleWindow);
    SetContextBackGroundColor(kBlack);
    {
        const ContextGuard screen(ScreenContext);
        SetContextBackGroundColor(kBlack);
        ClearDrawable();
    }

    // The final battle's scenery comes with its ships.
    if (GameActivity.is(ACT_FINAL_BATTLE))
        return free_gravity_well();
    for (int i = 0; i < kAsteroidCount; ++i)
        spawn_asteroid();
    spawn_planet();
}

void InitShips()
{
    const GraphicsGuard lock;
    InitSpace();
    SetContext(SpaceContext);
    InitDisplayList();
    InitGalaxy();
    if (GameActivity.is(ACT_HYPERSPACE))
        PrepareFlight();
    else
        PrepareArena();
}

/// Whoever still flies picks up all the crew that is adrift.
void RecallShip(STARSHIP& ship, int crewAdrift)
{
    if (ship.hasCrew()) {
        // Every surviving ship gets the full number adrift, up to its maximum: 10 crew with 3
        // adrift and room for 12 become 12.
        SHIP_INFO& info = ship.race_desc->info;
        info.crew_level = std::min(ToWord(info.crew_level + crewAdrift), info.max_crew);
    }
    free_ship(ship);
    if (GameActivity.is(ACT_ENCOUNTER) && !GameActivity.has(ACTF_ABORT) &&
        !FleetIsInfinite(ship.side))
        UpdateShipFragCrew(ship);
}

void UninitShips()
{
    const GraphicsGuard lock;
    StopSound();
    // Counted before any ship is freed, while the display list still holds the pods.
    const auto crewAdrift = static_cast<int>(std::count_if(
        disp_q.begin(), disp_q.end(), [](const ELEMENT& e) { return e.has(ELEM_CREW_POD); }));
    for (QUEUE<STARSHIP>& queue : race_q) {
        for (STARSHIP& ship : queue) {
            if (ship.race_desc)
                RecallShip(ship, crewAdrift);
        }
        // An encounter's aftermath still needs the ships.
        if (!GameActivity.is(ACT_ENCOUNTER))
            ReinitQueue(queue);
    }
    GameActivity.clear(ACTF_BATTLE_ON);
    if (GameActivity.is(ACT_HYPERSPACE))
        FreeHyperspace();
    UninitSpace();
}

STARSHIP* ChooseShip(STARSHIP* last, int side)
{
    if (GameActivity.is(ACT_HYPERSPACE))
        return race_q[side].head;
    // A chooser given to BeginBattle overrides both the melee and the encounter choice, but not
    // the flagship in a flight.
    if (battle.chooser)
        return battle.chooser(last, side);
    // No replacement is asked for once either side has run out, which ends the melee.
    if (GameActivity.is(ACT_MELEE))
        return BothSidesHaveShips() ? GetNextMeleeStarShip(side) : nullptr;
    return GetEncounterStarShip(last, side);
}

bool GetInitialStarShips()
{
    if (GameActivity.is(ACT_HYPERSPACE))
        return GetNextStarShip(nullptr, 0);
    if (IsRemote(0) && IsRemote(1)) {
        log_add(LogLevel::Error, "Only one side at a time can be network controlled.\n");
        return false;
    }
    if (!GameActivity.is(ACT_MELEE) || battle.chooser)
        return GetNextStarShip(nullptr, 1) && GetNextStarShip(nullptr, 0);

    std::array<STARSHIP*, kSideCount> ships{};
    if (!GetInitialMeleeStarShips(ships))
        return false;
    // Both picks are complete before either ship is spawned, and the spawning follows
    // GetPlayerOrder so that peers take their random draws in the same order.
    const ContextGuard context(SpaceContext);
    return spawn_ship(*ships[GetPlayerOrder(0)]) && spawn_ship(*ships[GetPlayerOrder(1)]);
}

bool MayEscape(const STARSHIP& ship)
{
    if (GameActivity.is(ACT_MELEE))
        return opt_retreat != kRetreatNever && ship.may_retreat;
    // In the adventure, an allied starbase permits escape even when the option says never, but
    // carrying the bomb rules it out.
    return InCombat() && !Story.bombCarrier &&
           (opt_retreat != kRetreatNever || Story.starbaseAllied);
}

void Escape(STARSHIP& ship)
{
    ++ship.retreat_count;
    ship.retreating = true;
    if (opt_retreat == kRetreatOnce)
        ship.may_retreat = false;
    // Only in FleetMelee can it come back.
    if (!GameActivity.is(ACT_MELEE))
        --battle_counter[ship.side];
    // Clears this frame's controls, which TakeInput has just set, so that they do not act on the
    // fleeing ship.
    ship.ship_input = {};
    StartFleeing(*ship.ship_element);
}

void TakeInput(int side)
{
    const InputContext& source = *PlayerInput[side];
    // Ships waiting in the queue or already replaced have no element and take no input.
    for (STARSHIP& ship : race_q[side]) {
        if (!ship.ship_element)
            continue;
        ship.control = PlayerControl[side];
        BattleInput input = source.handlers.frameInput(source, ship);
        if (!IsRemote(side))
            input = ShareLocalInput(side, input);
        // The source is read and local input shared even for a ship without crew. Only the effect
        // is dropped, after the exchange.
        if (!ship.hasCrew())
            input = {};

        ship.ship_input = ToShipInput(input);
        if (input.has(kInputEscape) && MayEscape(ship) && CanFlee(*ship.ship_element))
            Escape(ship);
    }
}

void RunFrame(const std::function<void()>& eachFrame)
{
    const GraphicsGuard lock;
    // The first frame of a flight is a transition: the old picture is captured before anything is
    // drawn and blended into the new one afterwards.
    const bool fadesIn = GameActivity.is(ACT_HYPERSPACE) && battleFrameCount == 0;
    if (fadesIn)
        SetTransitionSource(kSpaceWindow);

    const BatchGuard batch;
    if (eachFrame)
        eachFrame();
    RedrawQueue(ClearFirst::Yes);
    if (fadesIn)
        ScreenTransition(kSpaceWindow);
}

void RunUntilOver(const std::function<void()>& eachFrame)
{
    TimeCount previousFrame = 0;
    const auto DoBattle = [&] {
        SetMenuSounds(kNoMenuSounds);
        if (!StepBattle(eachFrame))
            return false;
        // With draw_every at 0 the battle runs unthrottled and merely yields. Otherwise the time
        // spent on the step counts towards the frame, and a speed of 2 halves the frame time.
        if (nth_frame.draw_every == 0)
            TaskSwitch();
        else
            SleepThreadUntil(previousFrame + kFrameTime / nth_frame.speed);
        // Taken after the sleep, so a late frame is not made up for by hurrying the next ones.
        previousFrame = GetTimeCounter();
        return true;
    };
    DoInput(DoBattle, ResetInput::No);
}

} // namespace

void Battle(const std::function<void()>& eachFrame)
{
    // FleetMelee has its seed already, agreed with the peer if there is one.
    const bool inMelee = GameActivity.is(ACT_MELEE);
    if (!inMelee)
        SeedRandomNumbers();

    if (BeginBattle())
        RunUntilOver(eachFrame);

    if (inMelee && !GameActivity.has(ACTF_ABORT))
        MeleeGameOver();
    // The flag is read again, so an abort raised during MeleeGameOver is handled here too.
    // Clearing it confines the abort to this battle, whereas outside melee it stays raised for the
    // caller.
    if (inMelee && GameActivity.has(ACTF_ABORT)) {
        AwaitPeerReset();
        GameActivity.clear(ACTF_ABORT);
    }
    EndBattle();
}

bool BeginBattle(ShipChooser chooser)
{
    battle.chooser = chooser;
    battleFrameCount = 0;
    BattleSong(false);
    InitShips();
    BeginNetBattle();
    // The exchange uses the flag up, so it decides one battle only. No ship is spawned, and the
    // counters alone report the win.
    if (std::exchange(instantVictory, false)) {
        battle_counter = {1, 0};
        return false;
    }

    GameActivity.raise(ACTF_BATTLE_ON);
    // Must follow InitShips, which rebuilds the queues for a flight.
    battle_counter = {CountLinks(race_q[0]), CountLinks(race_q[1])};
    if (IsZoomSmooth())
        SetGraphicScaleMode(static_cast<ScaleMode>(optMeleeScale));
    ResetWinnerStarShip();

    if (GetInitialStarShips()) {
        BattleSong(true);
        if (AwaitPeerInBattle())
            return true;
    }
    GameActivity.raise(ACTF_ABORT);
    return false;
}

bool StepBattle(const std::function<void()>& eachFrame)
{
    BeginNetFrame();
    // Our own input must be on its way before we wait for the peer's.
    const int firstSide = IsRemote(0) ? 1 : 0;
    TakeInput(firstSide);
    TakeInput(1 - firstSide);
    // An abort or load also ends the battle, but this frame is still computed and drawn before the
    // step returns false.
    if (!IsBattleOn())
        GameActivity.clear(ACTF_BATTLE_ON);
    EndNetFrame();

    RunFrame(eachFrame);
    // Checked again because the frame itself can end the battle. The frame count does not advance
    // then.
    if (!IsBattleOn())
        return false;
    ++battleFrameCount;
    return true;
}

void EndBattle()
{
    EndNetBattle();
    StopDitty();
    StopMusic();
    UninitShips();
    FreeBattleSong();
}

void BattleSong(bool play)
{
    // A song already held is kept whatever the activity is now, so FreeBattleSong must come before
    // a change of music.
    if (!battle.song) {
        battle.song = LoadMusicInstance(!GameActivity.is(ACT_HYPERSPACE) ? "music.battle"
                                        : InQuasispace()                 ? "music.quasispace"
                                                                         : "music.hyperspace");
    }
    if (play)
        PlayMusic(battle.song, Repeat::Yes);
}

void FreeBattleSong()
{
    battle.song.reset();
}

bool InCombat()
{
    // Relies on the activity codes of fights coming before those of flights and star systems.
    return GameActivity.code() <= ACT_ENCOUNTER;
}

int GetPlayerOrder(int turn)
{
    // The peer whose discriminant is true puts its own side first and the other puts the remote
    // side first, so opposite values make both name the same player. Without a network, side 1
    // goes first.
    const bool inSideOrder =
        (IsRemote(0) && !ConnectionDiscriminant(0)) || (IsRemote(1) && ConnectionDiscriminant(1));
    return inSideOrder ? turn : 1 - turn;
}

bool GetNextStarShip(STARSHIP* last, int side)
{
    STARSHIP* next = ChooseShip(last, side);
    // The choice is made while the last ship still has its element. It loses the element even when
    // nobody follows.
    ELEMENT* const element = last ? std::exchange(last->ship_element, nullptr) : nullptr;
    if (!next)
        return false;

    // Taking over the element keeps the ship's place in the display list.
    const ContextGuard context(SpaceContext);
    next->ship_element = element;
    if (spawn_ship(*next))
        return true;
    // A ship that failed to spawn must not keep the element, or TakeInput would treat it as
    // flying.
    next->ship_element = nullptr;
    return false;
}

} // namespace ovn
