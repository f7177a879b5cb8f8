/*
 * Builds up and takes down what all screens share, in two stages. LoadKernel() makes the display
 * and its context, registers the resource types, and reads the index, the add-ons and the colour
 * table. InitGameKernel() then loads the shared fonts, pictures, texts and sounds and makes the
 * remaining contexts. Each stage has its own counterpart, and the second must be undone before the
 * first.
 */
#include "game/shell/kernel.h"

#include "game/adventure/game_structures.h"
#include "game/battle/space.h"
#include "game/shell/content.h"
#include "game/shell/options.h"
#include "game/ships/designs.h"
#include "game/state/activity.h"
#include "libs/file/directories.h"
#include "libs/graphics/color_map.h"
#include "libs/graphics/graphic_resources.h"
#include "libs/log/log.h"
#include "libs/video/legacy_video.h"
#include "libs/video/video_player.h"

namespace ovn {
namespace {

DRAWABLE display;

bool LoadAddons()
{
    if (opt3doMusic)
        loadAddon("3domusic");
    // Without the voice package, speech is muted and loading goes on.
    if (!loadAddon("3dovoice"))
        speechVolumeScale = 0.0F;
    if (optRemixMusic)
        loadAddon("remix");
    if (optWhichIntro == Style::ThreeDo)
        loadAddon("3dovideo");

    // The only add-on whose absence makes LoadKernel() fail.
    if (!loadAddon("kestrane")) {
        log_add(LogLevel::Error, "The Kestrane effects package is missing.");
        return false;
    }
    prepareAddons(optAddons);
    return true;
}

bool InstallMainColorTable()
{
    const StringTablePtr table = LoadStringTableInstance("colortable.main");
    if (table)
        SetColorMap(table->entry(0).bytes());
    return table != nullptr;
}

/// Stops at the first resource that is missing.
bool LoadSharedResources()
{
    // The order matters when something is missing: what was loaded before it stays, and all that
    // follows is left empty.
    return (VantrelFont = LoadFontInstance("font.vantrel")) &&
           (TinyFont = LoadFontInstance("font.tiny")) &&
           (ActivityFrame = LoadGraphicInstance("graphics.activity")) &&
           (StatusFrame = LoadGraphicInstance("graphics.status")) &&
           (retreat_status_frame = LoadGraphicInstance("graphics.retreat_reticle")) &&
           (GameStrings = LoadStringTableInstance("text.vantrel")) &&
           (kestrane_strings = LoadStringTableInstance("text.kestrane_strings")) &&
           (MicroFont = LoadFontInstance("font.micro")) &&
           (MenuSounds = LoadSoundInstance("sounds.menu"));
}

void InitContexts()
{
    StatusContext = CreateContext(ScreenFrame, kStatusRect);
    SpaceContext = CreateContext();
    OffScreenContext = CreateContext();
    SetContext(StatusContext);
}

} // namespace

void InitResourceSystem()
{
    InstallGraphicResTypes();
    InstallStringTableResType();
    InstallAudioResTypes();
    InstallVideoResType();
    InstallCodeResType();
}

bool LoadKernel()
{
    InitVideoPlayer();
    display = CreateDisplay();
    ScreenFrame = display.first();
    ScreenContext = CreateContext(ScreenFrame);
    SetContext(ScreenContext);

    InitResourceSystem();
    // Evaluated from left to right: add-ons are tried only after the base index has yielded
    // something, and the colour table only after the add-ons.
    if (loadIndices(contentDir) == 0 || !LoadAddons() || !InstallMainColorTable())
        return false;
    GameActivity.set(ACT_IDLE);
    return true;
}

void FreeKernel()
{
    // The context draws on the display's frame, so it goes before the display.
    ScreenContext.reset();
    ScreenFrame = nullptr;
    display.reset();
    UninitVideoPlayer();
}

void InitGameKernel()
{
    // ActivityFrame serves as the mark that this stage has run. A second call does nothing until
    // UninitGameKernel() has emptied it.
    if (ActivityFrame)
        return;
    if (LoadSharedResources())
        InitSpace();
    // Made even when a resource is missing, so that screens still have contexts to draw in.
    InitContexts();
}

void UninitGameKernel()
{
    // Game data and the space module are released while the shared resources still exist.
    FreeGameData();
    UninitSpace();
    MenuSounds = {};
    for (StringTablePtr* table : {&GameStrings, &kestrane_strings})
        table->reset();
    for (DRAWABLE* pictures : {&retreat_status_frame, &StatusFrame, &ActivityFrame})
        pictures->reset();
    for (OwnedFont* font : {&MicroFont, &TinyFont, &VantrelFont})
        font->reset();
    for (OwnedContext* context : {&OffScreenContext, &SpaceContext, &StatusContext})
        context->reset();
}

} // namespace ovn
