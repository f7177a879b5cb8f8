/*
 * Runs battles for tests, either with the content the game ships or with plain square masks and
 * silent sounds registered under the resource keys that the ship designs ask for. BattleStage
 * loads the content, resets the global settings and creates the drawing contexts; BattleHarness
 * builds on it, draws up the fleets and advances the battle frame by frame. Keys pressed by a test
 * are kept in a table that the input handlers read on every frame. Since nearly all of this state
 * is global, the destructors take it down again and only one stage can exist at a time.
 */
#include "support/battle_harness.h"

#include "entry/mounts.h"
#include "game/battle/display_list.h"
#include "game/battle/space.h"
#include "game/battle/status_panel.h"
#include "game/shell/options.h"
#include "game/ships/designs.h"
#include "game/state/glob_data.h"
#include "libs/resource/resource.h"
#include "libs/sound/sound_source.h"

#include <cstdio>
#include <map>

namespace ovn {
namespace {

constexpr int kDesignCount = 28;
constexpr int kMaskShotSize = 5;
constexpr int kMaskPlanetSize = 65;
constexpr int kSilentBankSize = 6;

// Shared by the whole file because the input handler is told only its side, not which harness it
// serves. Keys stay held until the next press for that side or until a new fleet is drawn up.
std::array<BattleInput, kSideCount> heldKeys;

DRAWABLE LoadMask(std::string_view value)
{
    int size = 0;
    int count = 0;
    // The copy gives sscanf the terminating zero that a string_view need not have. The two numbers
    // are the ones DefineMask writes after the type name, so both formats must change together.
    std::sscanf(std::string(value).c_str(), "%d %d", &size, &count);
    return std::move(SquareMask(size, count).sizes[0]);
}

SOUND_REF LoadSilence(std::string_view)
{
    // The bank has its six places, so a sound can be looked up by number, but each of them holds a
    // null pointer.
    return SOUND_REF(std::vector<std::unique_ptr<ZEB_SoundSample>>(kSilentBankSize));
}

RaceDescPtr LoadWithoutWordsOrMusic(std::string_view realKey)
{
    // The design itself is loaded in full, so the ship's own code runs. Only the keys of its words
    // and its ditty are blanked, since no masks or silence are defined for those.
    auto desc = res_LoadInstance<RaceDescPtr>(realKey);
    desc->keys.race_strings = desc->keys.ditty = "";
    return desc;
}

void DefineMask(const std::string& key, int size, int count)
{
    // A design leaves the key empty for a picture it does not have, and nothing may be registered
    // under an empty name.
    if (!key.empty())
        process_resource_desc(key, "MASK:" + std::to_string(size) + " " + std::to_string(count));
}

void DefineMasks(const ImageKeys& keys, int size, int count)
{
    // Each level halves the size, and setting the lowest bit keeps it odd, so that there is a
    // middle pixel and the size never reaches zero: 65 gives 65, 33 and 17, and 5 gives 5, 3 and
    // 1.
    for (int level = 0; level < kImageSizeCount; ++level)
        DefineMask(keys[level], (size >> level) | 1, count);
}

/// As many as the design's code expects.
int FrameCount(const ImageKeys& keys)
{
    static const std::map<std::string_view, int> kUnusualCounts = {
        {"warp", 3},     {"muzzle", 41},  {"satellite", 12}, {"turret", 32},   {"bug", 5},
        {"destruct", 8}, {"napalm", 8},   {"pumpup", 26},    {"fire", 8},      {"plasma", 19},
        {"cone", 48},    {"special", 19}, {"spit", 4},       {"buzzsaw", 8},   {"gas", 9},
        {"spark", 10},   {"doggy", 7},    {"blaster", 27},   {"sentinel", 30}, {"generator", 22},
    };
    for (const auto& [word, count] : kUnusualCounts) {
        // The dot in front makes the whole word match, so a key ending in ".campfire.large" would
        // not be taken for "fire". Keys that match no word get one frame for each facing.
        if (keys[0].ends_with("." + std::string(word) + ".large"))
            return count;
    }
    return kFacingCount;
}

void DefineDesign(int number)
{
    const std::string realKey = "design." + std::to_string(number);
    process_resource_desc(realKey, "SHIP:" + std::to_string(number));
    // The keys are copied, because the loaded description is a temporary that is gone at the end
    // of this statement.
    const ShipKeys keys = res_LoadInstance<RaceDescPtr>(realKey)->keys;

    const std::string& anyKey = keys.ship[0].empty() ? keys.melee_icons : keys.ship[0];
    // The size of "ship." is 6, as it includes the terminating zero, so the search starts beyond
    // the first dot and finds the one after the name: "ship.abc.large" gives "ship.abc". A design
    // without a hull picture lends its melee icon key for this.
    const std::string prefix = anyKey.substr(0, anyKey.find('.', std::size("ship.")));
    // The code key now leads to the masked loader, which in turn loads the numbered design. That
    // one must stay registered under its own key, or there would be nothing to pass on.
    process_resource_desc(prefix + ".code", "MASKED_SHIP:" + realKey);
    process_resource_desc(prefix + ".sounds", "SILENCE:");
    DefineMask(keys.icons, kMaskHullSize, 2);
    DefineMask(keys.melee_icons, kMaskHullSize, 1);
    DefineMask(keys.captain, 1, prefix.ends_with("rorezezu") ? 20 : 15);
    DefineMasks(keys.ship, kMaskHullSize, kFacingCount);
    DefineMasks(keys.weapon, kMaskShotSize, FrameCount(keys.weapon));
    DefineMasks(keys.special, kMaskShotSize, FrameCount(keys.special));
}

void DefineMaskedContent()
{
    // A static initialiser runs once in the process, so the resource types are installed a single
    // time, while the keys below are defined again for each stage.
    [[maybe_unused]] static const bool installed = [] {
        InstallCodeResType();
        return InstallResTypeVectors("MASK", LoadMask) &&
               InstallResTypeVectors("SILENCE", LoadSilence) &&
               InstallResTypeVectors("MASKED_SHIP", LoadWithoutWordsOrMusic);
    }();
    for (int number = 0; number < kDesignCount; ++number)
        DefineDesign(number);
    process_resource_desc("sounds.battle", "SILENCE:");
    DefineMask("graphics.stars", 1, 3);
    DefineMasks(ThreeSizes("graphics.boom"), 9, 9);
    DefineMasks(ThreeSizes("graphics.blast"), 5, 8);
    DefineMasks(ThreeSizes("graphics.asteroid"), 13, 21);
    DefineMasks(ThreeSizes("graphics.reticle"), 3, 2);
    DefineMasks(ThreeSizes("planet.oolite"), kMaskPlanetSize, 1);
    StatusFrame = std::move(SquareMask(1, 6).sizes[0]);
}

void LoadShippedContent(const TemporaryDirectory& configDir)
{
    // The directories and the audio driver are set up before LoadKernel, which needs the content
    // to be found. The sound driver is the silent one.
    initIO();
    prepareConfigDir(std::string(configDir.path()));
    prepareContentDir(OVN_BUILD_DIR "/content", std::nullopt);
    initAudio(AudioDriver::NoSound, AudioQuality::Low);
    if (!LoadKernel())
        log_fatal("The content has not been built.");
    GameActivity.set(ACT_MELEE);
    InitGameKernel();
}

void ResetSettings()
{
    // These settings are global and would otherwise carry over from one test to the next.
    InitGlobData();
    // A ditty would make the pause after a death last by the clock.
    GlobData.options = {.music_off = true, .sound_off = true};
    optMeleeScale = MeleeScale::Smooth;
    opt_reticles = 1;
    opt_retreat = kRetreatNever;
    opt_retreat_wait = 0;
    nth_frame = {};
}

STARSHIP* NextInLine(STARSHIP* last, int side)
{
    if (!BothSidesHaveShips())
        return nullptr;
    STARSHIP* ship = last;
    // Starts behind the ship that fought last and goes back to the head after the end, so with
    // three ships the third is followed by the first. Entries whose species is None are passed
    // over, and the number of tries keeps the walk from circling for ever when nothing else is
    // left.
    for (int tries = 0; tries < kMaxShipsPerSide; ++tries) {
        ship = ship && ship->succ ? ship->succ : race_q[side].head;
        if (ship->species != Species::None)
            return ship;
    }
    return nullptr;
}

void DrawUpSide(int side, const BattleSetup& setup)
{
    ReinitQueue(race_q[side]);
    for (std::uint16_t index = 0; const Species species : setup.fleets[side]) {
        STARSHIP& ship = *Build(race_q[side], species);
        ship.side = side;
        ship.index = index++;
        ship.captain = kFirstCaptainString;
    }
    PlayerControl[side] = setup.control[side];
    SetPlayerInput(side);
    heldKeys[side] = {};
    if (setup.control[side].has(kHumanControl)) {
        // SetPlayerInput has to come first, since the handler is replaced in the object it
        // provides. Sides under other control keep their own handler.
        PlayerInput[side]->handlers.frameInput = [](const InputContext& context, STARSHIP&) {
            return heldKeys[context.side];
        };
    }
}

bool IsFlying(int side)
{
    // A ship that is still entering is on the display list but does not count yet.
    return FindElement([side](const ELEMENT& element) {
        return element.isShip() && element.side == side && element.isSolid() &&
               !element.has(ELEM_ENTERING);
    });
}

int CountLitUnits(FRAME screen, int side, int left, COLOR color)
{
    int pixels = 0;
    for (int y = 10; y <= 54; ++y) {
        for (int x = left; x < left + 8; ++x)
            pixels += GetFramePixel(screen, {kSpaceWidth + x, PanelTop(side) + y}) == color;
    }
    // Two matching pixels make one unit, so 40 of them read as 20. The strip examined is 8 pixels
    // wide and 45 high, measured from the top of that side's panel.
    return pixels / 2;
}

} // namespace

ImageSet DrawMask(const std::vector<std::string>& rows, int frameCount)
{
    // The first row sets the width, so there must be at least one row and all must be equally
    // long; the pixels are laid out one row after another by this extent.
    const EXTENT extent{static_cast<int>(rows[0].size()), static_cast<int>(rows.size())};
    std::vector<COLOR> pixels;
    for (const std::string& row : rows) {
        for (const char pixel : row)
            pixels.push_back(pixel == '#' ? kWhite : kTransparent);
    }
    ImageSet mask{{CreateDrawable(extent, frameCount, AlphaChannel::Yes)}};
    for (int index = 0; index < frameCount; ++index) {
        WriteFramePixelColors(mask[index], pixels, extent);
        // The hot spot is the middle of the picture, so an element's position is the centre of its
        // mask in every frame.
        SetFrameHot(mask[index], MakeRect({}, extent).center());
    }
    return mask;
}

ImageSet SquareMask(int size, int frameCount)
{
    return DrawMask(std::vector(size, std::string(size, '#')), frameCount);
}

BattleStage::BattleStage(BattleArt art) : art_(art), screen_(CreateDrawable(kScreenRect.extent()))
{
    // Content comes first, then the settings, then the contexts: InitSpace and the gravity well
    // need the resources to be defined and a context to be selected.
    if (art == BattleArt::Shipped)
        LoadShippedContent(configDir_);
    else
        DefineMaskedContent();
    ResetSettings();

    ScreenFrame = screen();
    ScreenContext = CreateContext(ScreenFrame);
    StatusContext = CreateContext(ScreenFrame, kStatusRect);
    // Only the real screen is cut by a clip, so the arena is kept off the panel this way.
    arena_ = CreateDrawable(kBattleWindow.extent());
    SpaceContext = CreateContext(arena());
    SetContext(SpaceContext);
    if (!InitSpace())
        log_fatal("The battle's pictures are missing.");
    load_gravity_well(0);
    InitDisplayList();
}

BattleStage::~BattleStage()
{
    // The display list is emptied before the pictures are released, because its elements point to
    // frames among them. The resource system goes last, when nothing loaded from it is in use any
    // more.
    InitDisplayList();
    free_gravity_well();
    UninitSpace();
    if (art_ == BattleArt::Shipped) {
        UninitGameKernel();
        FreeKernel();
        unInitAudio();
        uninitIO();
    }
    for (OwnedContext* context : {&ScreenContext, &StatusContext, &SpaceContext})
        context->reset();
    ScreenFrame = nullptr;
    StatusFrame.reset();
    UninitResourceSystem();
}

void BattleStage::redraw(int frames)
{
    for (; frames > 0; --frames) {
        const GraphicsGuard lock;
        const BatchGuard batch;
        // Draws the display list again without a step of the battle in between.
        RedrawQueue(ClearFirst::Yes);
    }
}

BattleHarness::BattleHarness(const BattleSetup& setup) : BattleStage(setup.art)
{
    GameActivity.set(setup.activity);
    for (int side = 0; side < kSideCount; ++side)
        DrawUpSide(side, setup);
    // Runs when the fleets exist but before the seed is set, so random numbers drawn by the
    // preparation do not alter the course of the battle.
    if (setup.prepare)
        setup.prepare();
    ZEB_SeedRandom(setup.seed);
    over_ = !BeginBattle(NextInLine);

    const ContextGuard context(SpaceContext);
    // Done after BeginBattle, so that whatever frame was chosen during the start, space is drawn
    // into the arena from here on. The guard then restores the context that was current.
    SetContextFGFrame(arena());
}

BattleHarness::~BattleHarness()
{
    // This destructor runs before that of BattleStage, so the battle ends while its pictures and
    // contexts still exist.
    EndBattle();
    ClearPlayerInputAll();
}

void BattleHarness::press(int side, BattleInput keys)
{
    heldKeys[side] = keys;
}

void BattleHarness::step(int frames)
{
    // Once the battle is over, further steps do nothing, so a test may ask for more frames than it
    // lasts.
    for (; frames > 0 && !over_; --frames)
        over_ = !StepBattle();
}

bool BattleHarness::runUntil(const std::function<bool()>& condition, int limit)
{
    // The condition is looked at before the first step and again before giving up, so one that
    // comes true on the very last frame still counts. A limit of 2 allows two steps and three
    // looks; a limit of 0 allows one look and no step.
    for (; !condition(); step()) {
        if (over_ || limit-- == 0)
            return false;
    }
    return true;
}

void BattleHarness::awaitShips()
{
    if (!runUntil([] { return IsFlying(0) && IsFlying(1); }))
        log_fatal("The ships did not arrive.");
}

void BattleHarness::faceOff(int distance)
{
    // Whatever has no parent is taken out of space before the ships have arrived, so that nothing
    // loose drifts between them.
    ForAllLinks(disp_q, [](ELEMENT& element) {
        if (!element.parent)
            EraseElement(element);
    });
    awaitShips();
    // Half the distance goes to each side of the centre, rounded down, so 101 puts the ships 100
    // apart.
    place(0, kArenaCenter - POINT{distance / 2, 0}, kFacingRight);
    place(1, kArenaCenter + POINT{distance / 2, 0}, kFacingLeft);
}

void BattleHarness::place(int side, POINT location, int facing)
{
    ELEMENT& hull = element(side);
    ship(side).facing = facing;
    ship(side).status.clear(kMotionFlags);
    hull.velocity = {};
    // The new picture is taken from the same set of frames by facing. SetUpElement follows last,
    // so that it works from the new position and not from the old one.
    hull.current = Showing(*hull.current.farray, facing, location);
    SetUpElement(hull);
}

STARSHIP& BattleHarness::ship(int side) const
{
    // Only a ship that has been brought into the battle has its description loaded, which tells it
    // from those still waiting in the queue. With none there the program stops, so the reference
    // returned is valid.
    for (STARSHIP& ship : race_q[side]) {
        if (ship.race_desc)
            return ship;
    }
    log_fatal("Side %d has no ship in the battle.", side);
}

int BattleHarness::crewGauge(int side) const
{
    return CountLitUnits(screen(), side, 3, kCrewGreen);
}

int BattleHarness::energyGauge(int side) const
{
    return CountLitUnits(screen(), side, 51, kEnergyRed);
}

} // namespace ovn
