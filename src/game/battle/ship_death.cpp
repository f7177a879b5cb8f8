/*
 * Carries a dead ship's element from stage to stage by replacing its function pointers. ship_death
 * makes it a timed wreck whose death is cleanup_dead_ship; that one releases the ship's other
 * elements and turns the wreck into a pause whose death is new_ship, which frees the descriptor
 * and asks for a successor. The descriptor has to live until then, as the ditty, the crew and the
 * images come from it. The aftermath state links ships that die close together: it keeps the first
 * winner found and whether a ditty plays, until new_ship clears both.
 */
#include "game/battle/ship_death.h"

#include "game/adventure/encounter.h"
#include "game/battle/battle.h"
#include "game/battle/captain_window.h"
#include "game/battle/effects.h"
#include "game/battle/frame_interruption.h"
#include "game/battle/neutral_objects.h"
#include "game/battle/ship.h"
#include "game/battle/space.h"
#include "game/fleetmelee/netplay/battle_link.h"
#include "game/fleetmelee/pick_grids.h"
#include "game/shell/options.h"
#include "game/shell/sounds.h"
#include "game/state/activity.h"

namespace ovn {
namespace {

// By the wreck's life span.
constexpr int kWreckGoneAt = 21;
constexpr int kLastDebrisAt = 11;

constexpr int kDebrisFrames = 9;
constexpr int kDittyFrames = 3 * kBattleFramesPerSecond;

struct {
    const STARSHIP* winnerStarShip = nullptr;
    bool dittyIsPlaying = false;
} aftermath;

/// The explosion swells, rages and dies down.
int DebrisCount(int lifeSpan)
{
    // Spans 36 to 34 give one piece, 33 to 31 two, 30 to 19 three, 18 and 17 two, and 16 down to
    // the last at 11 one again.
    if (lifeSpan >= 34 || lifeSpan <= 16)
        return 1;
    return lifeSpan >= 31 || lifeSpan <= 18 ? 2 : 3;
}

void ThrowDebris(POINT center)
{
    ELEMENT* piece = AppendElement(Animation(Showing(Space.explosion, 0, center), kDebrisFrames));
    if (!piece)
        return;
    // Each draw is cut into bytes. A third of the pieces start in an outer ring.
    const std::uint32_t place = ZEB_Random();
    // The low byte gives 0 to 7 pixels, and a second byte below 85 adds 8, for 8 to 15. The third
    // byte is the angle.
    const int pixels = ToByte(place) % 8 + (ToByte(place >> 8) < 256 / 3 ? 8 : 0);
    piece->current.location += Polar(ToByte(place >> 16), pixels * kWorldUnitsPerPixel);

    const std::uint32_t motion = ZEB_Random();
    const int speed = ToByte(motion >> 8) % 5 * kWorldUnitsPerPixel;
    SetVelocityComponents(piece->velocity, Polar(ToByte(motion), speed * kVelocityScale));
}

void explosion_preprocess(ELEMENT& wreck)
{
    if (wreck.life_span == kWreckGoneAt)
        wreck.primitive.type = PrimitiveType::None;
    // Clearing the pointer does not stop this call, so the frame at 11 still throws its piece.
    if (wreck.life_span == kLastDebrisAt)
        wreck.preprocess = nullptr;
    for (int piece = DebrisCount(wreck.life_span); piece > 0; --piece)
        ThrowDebris(wreck.current.location);
}

void PlayAtOnce(SOUND sound, ELEMENT& source)
{
    PlaySound(sound, CalcSoundPosition(&source), &source);
}

STARSHIP* FindWinner(const ELEMENT& wreck)
{
    const ELEMENT* other = FindElement([&](const ELEMENT& element) {
        return &element != &wreck && element.isShip() && element.mass <= kMaxShipMass;
    });
    return other && other->parent->hasCrew() ? other->parent : nullptr;
}

void BecomeWreck(ELEMENT& ship)
{
    if (BelongsTo(ship, Species::Vidizir) && ship.parent->crew_level == 0)
        ship.primitive.type = PrimitiveType::Stamp;
    // A ship that won earlier may still be due a ditty. Left set, the flag would let StartDueDitty
    // pick this wreck as the winner.
    ship.parent->status.clear(kDittyDue);
    DeltaEnergy(ship, -DescOf(ship).info.energy_level);

    Revive(ship, kExplosionFrames);
    ship.flags.set(ELEM_TIMED | ELEM_NO_CONTACT);
    ship.postprocess = PostProcessStatus;
    ship.death = cleanup_dead_ship;
    ship.target = nullptr;
    ship.velocity = {};
}

void CountOut(STARSHIP& ship, STARSHIP* winner)
{
    // In the adventure, a fleeing ship was counted out as it began to flee.
    if (GameActivity.is(ACT_MELEE) || !ship.retreating)
        --battle_counter[ship.side];
    if (winner)
        winner->status.set(kDittyDue);
    // The first winner stays. If A dies while B lives, B is kept even when B dies moments later
    // and finds no winner of its own; B's longer pause depends on that.
    if (!aftermath.winnerStarShip)
        aftermath.winnerStarShip = winner;
    if (GameActivity.is(ACT_MELEE))
        MeleeShipDeath(ship);
}

bool HasEscaped(const STARSHIP& ship)
{
    return ship.retreating && ship.hasCrew() && opt_retreat != kRetreatNever;
}

void StoreSatellites(STARSHIP& ship)
{
    ship.stored_words = {};
    std::size_t count = 0;
    for (const ELEMENT& element : disp_q) {
        if (element.parent != &ship || !element.obstacle || element.hit_points == 0)
            continue;
        if (count < ship.stored_words.size())
            ship.stored_words[count++] = element.hit_points;
        else
            log_add(LogLevel::Error, "Error: MISC_STORAGE_SIZE is too small!\n");
    }
}

void KeepForReturn(STARSHIP& ship)
{
    RACE_DESC& desc = *ship.race_desc;
    ship.crew_level = desc.info.crew_level;
    ship.saved_characteristics = desc.characteristics;
    desc.rebirth = nullptr;
    if (!HasEscaped(ship))
        return;
    ship.stored_energy = desc.info.energy_level;
    if (ship.species == Species::Dared)
        StoreSatellites(ship);
    if (GameActivity.is(ACT_MELEE))
        mark_retreated_ship(ship);
}

/// True when there was one to start.
bool StartDueDitty()
{
    const ELEMENT* winner = FindElement([](const ELEMENT& element) {
        return element.parent && element.parent->status.has(kDittyDue);
    });
    if (!winner)
        return false;
    // Cleared so that the same win does not start the ditty again when another wreck is cleaned
    // up.
    winner->parent->status.clear(kDittyDue);
    PlayMusic(DescOf(*winner).ditty, Repeat::No, MusicPriority::High);
    aftermath.dittyIsPlaying = true;
    return true;
}

/// The frame may be holding on to the element, so it is left for the frame to free.
void Discard(ELEMENT& element)
{
    element.preprocess = element.postprocess = element.death = nullptr;
    element.collision = nullptr;
    element.flags = ELEM_TIMED | ELEM_NO_CONTACT | ELEM_VANISHING;
    element.life_span = 0;
    element.primitive.type = PrimitiveType::None;
}

// The ship's own element has it as parent too and is discarded with the rest, so the caller has to
// set it up again. Drifting crew stay in play without an owner.
void DisownElements(const STARSHIP& ship)
{
    for (ELEMENT& element : disp_q) {
        if (element.parent != &ship)
            continue;
        element.parent = nullptr;
        if (!IsDriftingCrew(element))
            Discard(element);
    }
}

/// Blasts have no parent, but may show the pictures of the ship whose shot made them.
void DiscardUsersOfImages(const RACE_DESC& desc)
{
    // Has to run before free_ship, or these elements would point at image sets that went with the
    // descriptor.
    for (ELEMENT& element : disp_q) {
        for (const ImageSet* images :
             {&desc.ship_images, &desc.weapon_images, &desc.special_images}) {
            if (element.current.farray == images || element.next.farray == images)
                Discard(element);
        }
    }
}

bool IsPauseOver()
{
    if (aftermath.dittyIsPlaying && PLRPlaying(CurrentMusic()))
        return false;
    return std::all_of(PlayerInput.begin(), PlayerInput.end(),
                       [](const auto& input) { return input->handlers.battleEndReady(*input); });
}

/// Ships that died together stay in step, a winner a frame behind.
void ProlongPause(ELEMENT& remains)
{
    Revive(remains);
    const STARSHIP* winner = aftermath.winnerStarShip;
    for (ELEMENT& other : disp_q) {
        if (&other == &remains || !AwaitsSuccessor(other))
            continue;
        // Spans are raised, never lowered. With 5 frames left for these remains and no winner,
        // another wreck at 2 goes to 5; a dead winner's goes to 6, so its new_ship comes after
        // this one.
        if (!winner)
            other.life_span = std::max(other.life_span, remains.life_span);
        else if (other.parent == winner && !winner->hasCrew())
            other.life_span = std::max(other.life_span, ToWord(remains.life_span + 1));
    }
}

void Retire(STARSHIP& ship, bool escaped)
{
    const bool inMelee = GameActivity.is(ACT_MELEE);
    // An infinite fleet's ship keeps its species, so it is not out of the battle for good.
    // Otherwise the species survives an escape in melee and nothing else.
    if (!inMelee && FleetIsInfinite(ship.side))
        return;
    if (!inMelee)
        UpdateShipFragCrew(ship);
    if (!inMelee || !escaped)
        ship.species = Species::None;
}

/// False when the battle ends here.
bool HandOver(STARSHIP& ship, bool escaped)
{
    const FrameInterruption interruption;
    if (!AwaitPeerBetweenShips())
        return false;
    Retire(ship, escaped);
    if (GetNextStarShip(&ship, ship.side))
        return AwaitPeerInBattle();
    // No successor although both sides still have ships means that the choice was broken off, not
    // that a fleet ran out.
    if (BothSidesHaveShips())
        GameActivity.raise(ACTF_ABORT);
    return false;
}

void new_ship(ELEMENT& remains)
{
    if (!IsPauseOver())
        return ProlongPause(remains);

    ResetWinnerStarShip();
    StopDitty();
    StopMusic();
    StopSound();

    // With its parent gone, this element no longer counts in AwaitsSuccessor. HasEscaped and the
    // image sweep read the descriptor, so both come before free_ship.
    STARSHIP& ship = *std::exchange(remains.parent, nullptr);
    const bool musicResumes = OpponentAlive(ship);
    const bool escaped = HasEscaped(ship);
    DiscardUsersOfImages(*ship.race_desc);
    free_ship(ship);

    if (!HandOver(ship, escaped))
        GameActivity.clear(ACTF_BATTLE_ON);
    else if (musicResumes)
        BattleSong(true);
}

void preprocess_dead_ship(ELEMENT&)
{
    MuteFrameSounds();
}

} // namespace

void ship_death(ELEMENT& element)
{
    STARSHIP& ship = *element.parent;
    StopDitty();
    StopMusic();
    STARSHIP* winner = FindWinner(element);
    BecomeWreck(element);

    if (element.hit_points != 0) {
        // It has blown itself up, and its own code shows that.
        PlayAtOnce(ship.race_desc->sounds[kSelfDestructSound], element);
        ++element.life_span;
        DeltaCrew(element, -element.hit_points);
        // When FindWinner has nobody to offer, the ship counts as its own winner. BecomeWreck has
        // cleared its ditty flag by now, so CountOut can set it anew.
        winner = winner ? winner : &ship;
    } else {
        element.preprocess = explosion_preprocess;
        PlayAtOnce(GameSound(BattleSound::ShipExplodes), element);
    }

    // A ship that will live again is neither counted out nor gives anyone a win, though it has
    // become a wreck like the others.
    const bool comesBack = ship.reborn || (ship.race_desc->rebirth && !ship.retreating);
    if (!comesBack)
        CountOut(ship, winner);
}

void cleanup_dead_ship(ELEMENT& element)
{
    STARSHIP& ship = *element.parent;
    MuteFrameSounds();
    // Satellites are found by their parent, and a winner by an element that still has one, so both
    // steps come before DisownElements.
    KeepForReturn(ship);
    int pause = StartDueDitty() ? kDittyFrames : 1;
    // A winner that has died as well waits one frame longer than the ditty, so that the loser is
    // replaced first.
    if (&ship == aftermath.winnerStarShip)
        pause = kDittyFrames + 1;
    DisownElements(ship);

    Revive(element, pause + 1);
    element.parent = &ship;
    element.preprocess = preprocess_dead_ship;
    element.death = new_ship;
}

bool AwaitsSuccessor(const ELEMENT& element)
{
    return element.death == new_ship && element.parent;
}

bool OpponentAlive(const STARSHIP& ship)
{
    return !FindElement([&](const ELEMENT& element) {
        return element.parent && element.parent != &ship && !element.parent->hasCrew();
    });
}

void free_ship(STARSHIP& ship)
{
    RACE_DESC& desc = *ship.race_desc;
    // The hook may still change the crew, so the level is copied after it and before the
    // descriptor goes.
    if (desc.hooks.uninit)
        desc.hooks.uninit(desc);
    ship.crew_level = desc.info.crew_level;
    ship.race_desc.reset();
}

void StopDitty()
{
    if (std::exchange(aftermath.dittyIsPlaying, false))
        StopMusic();
}

void ResetWinnerStarShip()
{
    aftermath.winnerStarShip = nullptr;
}

} // namespace ovn
