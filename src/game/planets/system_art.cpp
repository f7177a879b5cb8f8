#include "game/planets/system_art.h"

#include "game/adventure/flagship/window_frame.h"
#include "game/adventure/star_lookup.h"
#include "game/planets/draws.h"
#include "game/planets/solar_system.h"
#include "game/shell/kernel.h"
#include "libs/graphics/draw.h"

namespace ovn {
namespace {

DRAWABLE battleStars;
DRAWABLE StarsFrame;

void ScatterStars(SystemPicture first, int countOfEach)
{
    constexpr int kKinds = 8;
    for (int kind = 0; kind < kKinds; ++kind) {
        for (int i = 0; i < countOfEach; ++i) {
            const Draw draw;
            DrawStamp({{draw.low() % kSpaceWindow.width, draw.high() % kSpaceWindow.height},
                       SpaceJunkFrame[static_cast<int>(first) + kind]});
        }
    }
}

} // namespace

void LoadIPData()
{
    if (SpaceJunkFrame)
        return;
    SpaceJunkFrame = LoadGraphicInstance("graphics.orbitbackground");
    SISIPFrame = LoadGraphicInstance("graphics.flagship");
    OrbitalCMap = LoadStringTableInstance("colortable.orbplan");
    OrbitalFrame = LoadGraphicInstance("graphics.planets");
    SunCMap = LoadStringTableInstance("colortable.truespace");
    SunFrame = LoadGraphicInstance("graphics.truespacesun");
    SpaceMusic = LoadMusicInstance("music.space");
    battleStars = LoadGraphicInstance("graphics.stars");
}

void FreeIPData()
{
    for (DRAWABLE* each : {&SISIPFrame, &SunFrame, &OrbitalFrame, &SpaceJunkFrame, &battleStars})
        each->reset();
    SunCMap.reset();
    OrbitalCMap.reset();
    SpaceMusic.reset();
}

FRAME ContactDot()
{
    return DecFrameIndex(battleStars.first());
}

void CreateStarBackGround()
{
    constexpr int kNearStarsOfEachKind = 5;
    constexpr int kFarStarsOfEachKind = 30;

    const ContextGuard context(OffScreenContext);
    StarsFrame = CreateDrawable(kSpaceWindow.extent());
    const TargetGuard target(StarsFrame.first());
    const ClipGuard clip(std::nullopt);
    DrawFilledRectangle(GetContextClipRect(), kBlack);

    const ScopedRandomSeed seed(CurStarDescPtr->seed());
    ScatterStars(SystemPicture::FirstNearStar, kNearStarsOfEachKind);
    ScatterStars(SystemPicture::FirstFarStar, kFarStarsOfEachKind);
}

void FreeStarBackGround()
{
    StarsFrame.reset();
}

void DrawStarBackGround()
{
    DrawStamp({{}, StarsFrame.first()});
}

} // namespace ovn
