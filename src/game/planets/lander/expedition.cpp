/*
 * Runs a landing from boarding to unloading. PlanetSide keeps the landing's state in a local
 * variable and publishes it through `planetSideDesc`, by which pickup callbacks can end the stay
 * or kill crew. SurfaceTrip covers the part over the ground: descent, exploring and takeoff all
 * pass through ScrollPlanetSide, so the surface lives on during each. A lost lander skips the
 * takeoff and the unloading, and an aborted game leaves at once.
 */
#include "game/planets/lander/expedition.h"

#include "game/adventure/flagship/status_panel.h"
#include "game/battle/angles.h"
#include "game/battle/dice.h"
#include "game/planets/lander.h"
#include "game/planets/lander/landing.h"
#include "game/planets/lander/radar_box.h"
#include "game/planets/orbit.h"
#include "game/planets/orbit/orbit_view.h"
#include "game/shell/modal_loop.h"
#include "game/state/story.h"
#include "libs/graphics/draw.h"
#include "libs/graphics/fade.h"

namespace ovn {
namespace {

constexpr TimeCount kSurfaceFrame = kOneSecond / 35;
constexpr TimeCount kBoardingFrame = kOneSecond / 30;
constexpr TimeCount kLaunchFrame = kOneSecond / 22;

constexpr int kScatter = 64;
constexpr int kOutOfSight = kSurfaceView.height / 2 + 10;
constexpr int kClimbSteps = 13;
constexpr int kWreckFrames = 100;

constexpr int ClimbHeight(int step)
{
    // The lander gains one more unit of height with each step: 1, 3, 6 and so on, up to 91 at step
    // 13.
    return step * (step + 1) / 2;
}

// The last step must be the first that is out of sight. A change to the view's height may call for
// another number of steps.
static_assert(ClimbHeight(kClimbSteps - 1) < kOutOfSight &&
              ClimbHeight(kClimbSteps) >= kOutOfSight);

/// The sphere keeps turning meanwhile.
void WaitBoardingFrames(int frames)
{
    for (int frame = 0; frame < frames; ++frame) {
        // The time is taken before the sphere is drawn, so the drawing does not lengthen the
        // frame.
        const TimeCount start = GetTimeCounter();
        RotatePlanetSphereWhenDue();
        SleepThreadUntil(start + kBoardingFrame);
    }
}

void Board(PLANETSIDE_DESC& landing)
{
    DrawLanderPiece(LanderPicture::Body);
    WaitBoardingFrames(2);
    // Crew move over one by one until the seats are full or the flagship has none left. They leave
    // the flagship's count here, and only Unload gives the survivors back.
    while (landing.crew < kLanderSeats && GlobData.sis.crew > 0) {
        WaitBoardingFrames(1);
        DeltaSISGauges(-1, 0, 0);
        DrawLanderSeat(landing.crew++, LanderPicture::CrewMember);
    }
    for (const LanderPicture fitting : LanderFittings(landing.upgrades)) {
        WaitBoardingFrames(2);
        DrawLanderPiece(fitting);
    }
    WaitBoardingFrames(2);
}

/// The lander's way between the flagship and the sphere.
void AnimateLaunch(const DRAWABLE& frames)
{
    // The loop runs once more than there are pictures. The extra round wipes the last picture and
    // returns without drawing another.
    for (int index = 0; index <= frames.count(); ++index) {
        const TimeCount start = GetTimeCounter();
        {
            const ContextGuard context(PlanetContext());
            const BatchGuard batch;
            if (index > 0)
                RepairBackRect(GetFrameRect(frames[index - 1]));
            RotatePlanetSphere();
            if (index == frames.count())
                return;
            DrawStamp({{}, frames[index]});
        }
        // The sleep is outside the block, so the batch is closed and the context restored before
        // the wait.
        SleepThreadUntil(start + kLaunchFrame);
    }
}

template <typename Drawing>
void CrossFade(const RECT& area, Drawing draw)
{
    const ContextGuard context(PlanetContext());
    const BatchGuard batch;
    // The old picture has to be taken as the source before `draw` paints over it.
    SetTransitionSource(area);
    draw();
    ScreenTransition(area);
}

void ReturnToOrbitView()
{
    CrossFade(kSpaceWindow, [] {
        RedrawPlanetWindow();
        DrawPlanetSurfaceBorder();
        RedrawSurfaceScan();
    });
}

void Unload(const PLANETSIDE_DESC& landing)
{
    const auto add = [](std::uint16_t& total, int amount) {
        total = static_cast<std::uint16_t>(total + amount);
    };
    SIS_STATE& flagship = GlobData.sis;
    DeltaSISGauges(landing.crew, 0, 0);
    for (std::size_t i = 0; i < landing.cargo.size(); ++i)
        add(flagship.element_amounts[i], landing.cargo[i]);
    // LoadDeposit adds the same amount to `cargo` and to `mineralAmount`, so the total mass stays
    // in step with the elements added above.
    add(flagship.element_mass, landing.mineralAmount);
    add(flagship.bio_mass, landing.bioAmount);
    DrawStorageBays();
}

/// The time from the lander's first sight of the ground to its last.
class SurfaceTrip {
public:
    explicit SurfaceTrip(PLANETSIDE_DESC& landing) : landing_(landing) {}

    void descend()
    {
        hover(kOneSecond);
        // The climb is run backwards, from 91 down to 1, so the lander slows as it nears the
        // ground.
        for (int step = kClimbSteps; step > 0; --step)
            ScrollPlanetSide(ClimbHeight(step));
        // Contacts count from here on, as InPlay refuses them in transit.
        landing_.inTransit = false;
    }

    void explore()
    {
        const MenuSoundsGuard silence(kNoMenuSounds);
        // DoPlanetSide is called frame after frame until it returns false.
        DoInput([&] { return DoPlanetSide(); }, ResetInput::No);
    }

    void takeOff()
    {
        // A takeoff by key has not set this yet. Without it, nodes, lava and lightning could still
        // touch the climbing lander.
        landing_.inTransit = true;
        PlayLanderSound(LanderSound::Takeoff);
        for (int step = 1; step <= kClimbSteps; ++step)
            ScrollPlanetSide(ClimbHeight(step));
        hover(kOneSecond / 2);
    }

private:
    void hover(TimeCount duration)
    {
        for (TimeCount frame = 0; frame < duration / kSurfaceFrame; ++frame)
            ScrollPlanetSide(kOutOfSight);
    }

    bool DoPlanetSide()
    {
        using enum FlightControl;
        if (GameActivity.has(ACTF_ABORT))
            return false;
        if (landing_.crew > 0) {
            if (Held(0, Special) || Held(0, Escape) || landing_.inTransit)
                return false;
            // Driving comes before the frame's advance, so a new shot already moves in the frame
            // in which it is fired.
            DriveLander(landing_, {Held(0, Left), Held(0, Right), Held(0, Up), Held(0, Weapon)});
        } else if (landing_.damageFlash <= 1) {
            // After the last death the flash plays out first. Then the explosion sounds once, and
            // the wreck is shown for 100 frames before the trip ends.
            if (landing_.wreckAge == kWreckFrames)
                return false;
            if (landing_.wreckAge++ == 0)
                PlayLanderSound(LanderSound::Explosion);
        }
        ScrollPlanetSide(0);
        return true;
    }

    /// One frame. Contacts come after the drawing, so that a pickup may stop to show a report.
    void ScrollPlanetSide(int height)
    {
        const bool struck = AdvanceSurface(landing_);
        DrawSurfaceView(landing_, height);
        {
            const ContextGuard context(PlanetContext());
            CheckObjectCollision(landing_);
        }
        // The strike was decided before the drawing but takes its toll after it. If a contact has
        // just killed the last of the crew, HarmLander does nothing.
        if (struck)
            HarmLander(landing_, Harm::Lightning);
        SleepThreadUntil(nextFrame_);
        // The next frame is timed from now and not from the old deadline, so a long stop for a
        // report is not followed by a rush of frames.
        nextFrame_ = GetTimeCounter() + kSurfaceFrame;
    }

    PLANETSIDE_DESC& landing_;
    TimeCount nextFrame_ = GetTimeCounter() + kSurfaceFrame;
};

void RunExpedition(PLANETSIDE_DESC& landing, POINT target)
{
    // This also sets the velocity, without which the first thrust would not move the lander.
    FaceLander(landing, RandomBelow(kFacingCount));
    Board(landing);
    PlayLanderSound(LanderSound::Launch);
    AnimateLaunch(LanderFrames.launch);

    // The offset runs from -64 to 63 on each axis, and OntoSurface brings the result back onto the
    // map.
    target.x += RandomBelow(2 * kScatter) - kScatter;
    target.y += RandomBelow(2 * kScatter) - kScatter;
    landing.location = OntoSurface(target);
    CrossFade(kPlanetWindow, [&] { DrawGround(landing.location); });
    Story.landerDispatched.set();

    SurfaceTrip trip(landing);
    trip.descend();
    trip.explore();
    if (GameActivity.has(ACTF_ABORT))
        return;

    if (landing.crew == 0) {
        // The dead crew were already taken off the flagship's count in Board, so only the lander
        // itself is written off.
        --GlobData.sis.landers;
        DrawLanders();
        ReturnToOrbitView();
        return;
    }
    trip.takeOff();
    // The orbit view must be back first, since the homecoming is drawn over the sphere.
    ReturnToOrbitView();
    AnimateLaunch(LanderFrames.homecoming);
    Unload(landing);
}

} // namespace

POINT PlanetSide(POINT target)
{
    const int upgrades = LanderUpgrades();
    PLANETSIDE_DESC landing{.nodes = CurrentOrbit->nodes,
                            .hazardLevels = HazardLevelsOf(pSolarSysState->worldInfo.analysis),
                            .upgrades = upgrades,
                            .mineralLimit = MineralLimit(upgrades)};
    planetSideDesc = &landing;
    RunExpedition(landing, target);
    // `landing` ends with this function, so the pointer must not outlive it. SetLanderTakeoff
    // checks for null, but KillLanderCrewSeq may be called only during a landing.
    planetSideDesc = nullptr;
    GlobData.velocity = {};
    return landing.location;
}

void SetLanderTakeoff()
{
    if (planetSideDesc)
        planetSideDesc->inTransit = true;
}

bool KillLanderCrewSeq(int count, TimeCount delay)
{
    const GraphicsUnlock unlocked;
    PLANETSIDE_DESC& landing = *planetSideDesc;
    // Each deadline is counted from the one before, so the deaths keep an even beat. With a count
    // of 3 and a crew of 2, both die and the result is false.
    for (TimeCount next = GetTimeCounter() + delay; count > 0 && landing.crew > 0;
         --count, next += delay) {
        HarmLander(landing, Harm::Unavoidable);
        SleepThreadUntil(next);
    }
    return landing.crew > 0;
}

} // namespace ovn
