/*
 * Makes an area pulse by drawing prepared looks over it, all made from a saved copy of what was
 * there. start() saves the area, process() moves through the phases by the clock, and draw() shows
 * the look for the current step, making it on first use. A change of area, picture or factors goes
 * through restoreArea() and saveArea(), which discard the old looks. Until start() there is no
 * saved copy, so the setters only store their values.
 */
#include "game/shell/flash.h"

#include "libs/graphics/draw.h"
#include "libs/log/log.h"

namespace ovn {

namespace {

constexpr int kPhaseCount = 4;

FlashContext::Phase Next(FlashContext::Phase phase)
{
    return static_cast<FlashContext::Phase>((static_cast<int>(phase) + 1) % kPhaseCount);
}

RECT AreaOf(const STAMP& stamp)
{
    return GetFrameRect(stamp.frame).movedBy(stamp.origin);
}

} // namespace

FlashContext::FlashContext(CONTEXT context, Highlight highlight)
    : context_(context), kind_(Kind::Highlight), area_(highlight.area)
{
}

FlashContext::FlashContext(CONTEXT context, STAMP overlay)
    : context_(context), kind_(Kind::Overlay), area_(AreaOf(overlay)), first_(overlay.frame)
{
}

// The size comes from the final picture, since the first one may be null.
FlashContext::FlashContext(CONTEXT context, POINT corner, FRAME first, FRAME final)
    : context_(context), kind_(Kind::Transition), area_(MakeRect(corner, GetFrameExtent(final))),
      first_(first), final_(final)
{
}

FlashContext::~FlashContext()
{
    restoreArea();
}

void FlashContext::start()
{
    if (started_) {
        log_add(LogLevel::Warning, "Flash_start() called on already started FlashContext.\n");
        return;
    }
    started_ = true;
    paused_ = false;
    // Without an earlier setPhase(), phase_ is Off and phaseStart_ is 0, so the start look comes
    // first and process() moves on as soon as the clock has passed the length of that phase.
    enter(phase_);
    saveArea();
}

void FlashContext::process()
{
    if (!started_ || paused_)
        return;
    // Moves on by one phase at most, which then counts from now. A late pass lengthens a phase and
    // does not skip the next.
    if (GetTimeCounter() - phaseStart_ >= duration(phase_))
        setPhase(Next(phase_));
    else
        draw();
}

void FlashContext::setPhase(Phase phase, TimeCount alreadySpent)
{
    enter(phase);
    // Backdates the start: with 10 already spent, a phase of 40 has 30 left.
    phaseStart_ = GetTimeCounter() - alreadySpent;
    draw();
}

void FlashContext::setMergeFactors(const MergeFactors& factors)
{
    restoreArea();
    factors_ = factors;
    saveArea();
}

void FlashContext::setRect(const RECT& area)
{
    // Must come before area_ changes, because the saved picture is put back at area_'s corner.
    restoreArea();
    area_ = area;
    saveArea();
}

void FlashContext::setOverlay(STAMP overlay)
{
    first_ = overlay.frame;
    setRect(AreaOf(overlay));
}

TimeCount FlashContext::duration(Phase phase) const
{
    // In the order of the enumerators of Phase, which serve as the index.
    const std::array durations{speed_.fadeIn, speed_.on, speed_.fadeOut, speed_.off};
    return durations[static_cast<std::size_t>(phase)];
}

void FlashContext::enter(Phase phase)
{
    // Passes over phases of length 0. The count ends the loop when all four are 0, back at the
    // phase it began with.
    for (int skipped = 0; skipped < kPhaseCount && duration(phase) == 0; ++skipped)
        phase = Next(phase);
    phase_ = phase;
}

int FlashContext::currentStep() const
{
    const TimeCount whole = duration(phase_);
    if (phase_ == Phase::On)
        return kSteps;
    if (phase_ == Phase::Off || whole == 0)
        return 0;
    const TimeCount spent = std::min(GetTimeCounter() - phaseStart_, whole);
    const TimeCount level = phase_ == Phase::FadeIn ? spent : whole - spent;
    // Rounds to the nearest step. In a phase of 40 with 10 spent, fading in gives (10 * 8 + 20) /
    // 40 = 2, and fading out, with level 30, gives 6.
    return static_cast<int>((level * kSteps + whole / 2) / whole);
}

DRAWABLE FlashContext::makeLook(int step) const
{
    // Blends the two factors by step. From 0 to 1 with denominator 1, step 4 gives a weight of 4
    // out of 8, which is half of kFullFactor.
    const int weight = step * factors_.end + (kSteps - step) * factors_.start;
    const int factor = weight * DRAW_MODE::kFullFactor / (kSteps * factors_.denominator);

    DRAWABLE look = CreateDrawable(area_.extent());
    const OwnedContext workContext = CreateContext(look.first());
    const ContextGuard context(workContext);
    const auto lay = [](FRAME picture, DRAW_MODE mode) {
        SetContextDrawMode(mode);
        // Drawn at its own hot spot, a picture lands with its corner on the corner of the look.
        DrawStamp({GetFrameHot(picture), picture});
    };
    switch (kind_) {
    case Kind::Highlight:
        // Nothing is laid below it, so the factor scales the area's own brightness.
        lay(saved_.first(), {DrawKind::Additive, factor});
        break;
    case Kind::Transition:
        lay(first_ ? first_ : saved_.first(), kReplaceMode);
        lay(final_ ? final_ : saved_.first(), {DrawKind::Alpha, factor});
        break;
    case Kind::Overlay:
        lay(saved_.first(), kReplaceMode);
        lay(first_, {DrawKind::Additive, factor});
        break;
    }
    return look;
}

void FlashContext::draw()
{
    const int step = currentStep();
    if (!saved_ || step == shownStep_)
        return;
    DRAWABLE& look = looks_[static_cast<std::size_t>(step)];
    if (!look)
        look = makeLook(step);

    const ContextGuard context(context_);
    DrawStamp({area_.corner(), look.first()});
    shownStep_ = step;
}

void FlashContext::saveArea()
{
    if (!started_ || area_.empty() || (kind_ == Kind::Overlay && !first_))
        return;
    const ContextGuard context(context_);
    // area_ is relative to the context, while the copy is read from the screen, hence the shift by
    // the clip's corner.
    saved_ = LoadDisplayPixmap(area_.movedBy(GetContextClipRect().corner()));
    FlushGraphics();
    draw();
}

void FlashContext::restoreArea()
{
    if (!saved_)
        return;
    const ContextGuard context(context_);
    DrawStamp({area_.corner(), saved_.first()});
    saved_.reset();
    // The looks were made from the saved copy and are worthless without it.
    looks_ = {};
    shownStep_.reset();
}

} // namespace ovn
