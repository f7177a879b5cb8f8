/*
 * Steps the ambient animations, the mouth and the transition of a portrait by elapsed ticks, and
 * reports which frames to stamp and which colours to fade. `startTalking` and `stopTalking` just
 * set flags in the shared descriptor; the change itself happens in later calls of `step`, so
 * whoever waits on `isSettling` has to keep stepping. A step moves the ambient animations first,
 * since one that halts for talk can hold the mouth back, then the speech sequences, and then
 * gathers what changed.
 */
#include "game/comm/portrait_animation.h"

#include "game/battle/dice.h"

#include <utility>

namespace ovn {
namespace {

bool Has(const COMM_ANIM_DESC& animation, int flags)
{
    return (animation.anim_flags & flags) != 0;
}

bool IsStill(const COMM_ANIM_DESC& animation)
{
    return !Has(animation, ANIM_RANDOM | ANIM_CYCLE | ANIM_PINGPONG);
}

bool IsMoving(const COMM_ANIM_DESC& animation)
{
    return !IsStill(animation) && !Has(animation, ANIM_OFF);
}

int Roll(Delay delay)
{
    // The + 1 lets the random part reach `delay.random` itself: base 10 and random 5 give 10 to
    // 15.
    return delay.base + RandomBelow(delay.random + 1);
}

int RollAmbient(Delay delay)
{
    // The extra tick keeps the alarm at 1 or more when both parts of the delay are 0;
    // `collectChanges` takes it off again for the length of a fade.
    return Roll(delay) + 1;
}

} // namespace

std::vector<int> StillPortraitFrames(const COMM_DESC& desc)
{
    std::vector<int> frames = {0};
    // Walked from the back, so that overlays earlier in the list are stamped over later ones.
    for (auto overlay = desc.ambient.rbegin(); overlay != desc.ambient.rend(); ++overlay) {
        if (IsStill(*overlay) && !Has(*overlay, ANIM_PALETTE))
            frames.push_back(overlay->first_frame);
    }
    return frames;
}

bool PortraitAnimator::Sequence::isDue(int elapsed)
{
    // The alarm is not reset when it falls due, so the caller must set a new one. With alarm 5, an
    // elapsed 3 leaves 2, and the next 3 is due; the tick too many is not carried over.
    if (elapsed >= alarm)
        return true;
    alarm -= elapsed;
    return false;
}

PortraitAnimator::PortraitAnimator(COMM_DESC& desc) : desc_(desc)
{
    mouth_.animation = desc.talk;
    transition_.animation = desc.transition;
    for (const COMM_ANIM_DESC& animation : desc.ambient) {
        Sequence sequence{.direction = 1, .celsLeft = animation.frame_count};
        if (Has(animation, ANIM_RANDOM)) {
            sequence.nextCel = RandomBelow(animation.frame_count);
        } else if (Has(animation, ANIM_PINGPONG)) {
            // Cel 0 counts as shown already, so the first sweep has one cel fewer to go.
            sequence.nextCel = 1;
            --sequence.celsLeft;
        } else if (Has(animation, ANIM_CYCLE)) {
            // A cycle rests on its last cel, so that the first change brings cel 0.
            sequence.cel = animation.frame_count - 1;
        }
        sequence.alarm = RollAmbient(animation.restart_delay);
        ambient_.push_back(sequence);
    }
}

void PortraitAnimator::startTalking()
{
    // Without TALK_ACTIVE there is nothing to settle, so nobody waits for a portrait that cannot
    // talk.
    if (desc_.talk.frame_count == 0 || Has(desc_.talk, TALK_SUPPRESSED))
        return;
    if (desc_.transition.frame_count != 0)
        desc_.transition.anim_flags |= TRANSIT_IN;
    desc_.talk.anim_flags |= TALK_ACTIVE;
}

void PortraitAnimator::stopTalking()
{
    if (Has(desc_.talk, TALK_ACTIVE))
        desc_.talk.anim_flags |= TALK_ENDING;
}

bool PortraitAnimator::isSettling() const
{
    return Has(desc_.talk, TALK_ACTIVE) &&
           (Has(desc_.talk, TALK_ENDING) || Has(desc_.transition, TRANSIT_IN));
}

PortraitUpdate PortraitAnimator::step(int elapsed, bool fullRedraw)
{
    const bool mayTalk = advanceAmbient(elapsed);
    // A mouth that closes stays on show for the step that stamps its closed cel, and is hidden in
    // a later one.
    if (mayTalk && Has(desc_.talk, TALK_ACTIVE))
        advanceTalking(elapsed);
    else if (mouth_.direction == 0)
        mouth_.shown = false;

    PortraitUpdate update = collectChanges(fullRedraw);
    for (std::size_t i = 0; i < ambient_.size(); ++i) {
        if (Has(desc_.ambient[i], ANIM_ONCE) && (running_ & WaitsFor(i)) == 0)
            desc_.ambient[i].anim_flags |= ANIM_OFF;
    }
    return update;
}

/// Returns whether the cycle goes on.
bool PortraitAnimator::showNextCel(Sequence& sequence, const COMM_ANIM_DESC& animation)
{
    const bool isRandom = Has(animation, ANIM_RANDOM);
    const bool isPingPong = Has(animation, ANIM_PINGPONG);
    // A ping-pong turns at its far end instead of stopping. Three cels show 1, 2, 1, 0 from rest:
    // on the second change the count runs out while `nextCel` is 2, so it turns back; on the
    // fourth `nextCel` is 0 and the cycle ends.
    const bool goesOn = --sequence.celsLeft != 0 || (isPingPong && sequence.nextCel != 0);
    sequence.alarm = RollAmbient(goesOn ? animation.frame_delay : animation.restart_delay);
    // A random animation ends on cel 0, its place of rest.
    sequence.cel = isRandom && !goesOn ? 0 : sequence.nextCel;
    sequence.changed = true;

    if (sequence.celsLeft == 0) {
        sequence.celsLeft = animation.frame_count - (isPingPong ? 1 : 0);
        if (isPingPong)
            sequence.direction = -sequence.direction;
        else
            sequence.nextCel = -1;
    }
    // After the last cel of a plain cycle, -1 plus a direction of 1 starts again at 0.
    sequence.nextCel =
        isRandom ? RandomBelow(animation.frame_count) : sequence.nextCel + sequence.direction;
    return goesOn;
}

/// False while the mouth must wait for an animation to come to rest.
bool PortraitAnimator::advanceAmbient(int elapsed)
{
    bool mayTalk = true;
    // One that finishes still blocks the others for the rest of this step.
    std::uint32_t finished = 0;
    for (std::size_t i = 0; i < ambient_.size(); ++i) {
        const COMM_ANIM_DESC& animation = desc_.ambient[i];
        Sequence& sequence = ambient_[i];
        if (!IsMoving(animation))
            continue;

        const bool mustHalt = Has(animation, ANIM_HALT_FOR_TALK) && Has(desc_.talk, TALK_ACTIVE);
        if (sequence.direction == 0) {
            sequence.direction = mustHalt ? 0 : 1;
        } else if (sequence.isDue(elapsed)) {
            // A blocked animation does not queue up behind the one that blocks it; it tries again
            // after a new pause.
            if ((animation.block_mask & running_) != 0) {
                sequence.alarm = RollAmbient(animation.restart_delay);
                continue;
            }
            (showNextCel(sequence, animation) ? running_ : finished) |= WaitsFor(i);
        }

        // Palette animations go on during talk and do not hold the mouth back.
        if (!mustHalt || sequence.direction == 0 || Has(animation, ANIM_PALETTE))
            continue;
        // At rest means cel 0, except for a cycle, which rests on its last cel with 0 up next.
        if ((Has(animation, ANIM_CYCLE) ? sequence.nextCel : sequence.cel) == 0) {
            sequence.direction = 0;
            finished |= WaitsFor(i);
        } else {
            mayTalk = false;
        }
    }
    running_ &= ~finished;
    return mayTalk;
}

void PortraitAnimator::advanceTalking(int elapsed)
{
    const bool isEnding = Has(desc_.talk, TALK_ENDING);
    // A way in that is still running finishes first; the way out then starts in a later step.
    if (isEnding && desc_.transition.frame_count != 0)
        desc_.transition.anim_flags |= TRANSIT_OUT;

    bool isDone = isEnding;
    if (Has(desc_.transition, TRANSIT_IN | TRANSIT_OUT))
        isDone = advanceTransition(elapsed);
    else if (isEnding)
        closeMouth();
    else
        advanceMouth(elapsed);

    if (isEnding && isDone)
        desc_.talk.anim_flags &= ~(TALK_ENDING | TALK_ACTIVE);
}

void PortraitAnimator::advanceMouth(int elapsed)
{
    if (mouth_.direction == 0) {
        mouth_.animation = desc_.talk;
        mouth_.direction = 1;
        // Makes the first open cel due in this very step.
        mouth_.alarm = 0;
        mouth_.shown = true;
    }
    if (!mouth_.isDue(elapsed))
        return;
    mouth_.alarm = Roll(mouth_.animation.frame_delay);
    mouth_.changed = true;
    if (mouth_.cel != 0) {
        mouth_.cel = 0;
    } else {
        // Closed and open cels alternate. With 5 cels an open one is 1 to 4; it stays for both
        // delays together, a closed one for the frame delay alone.
        mouth_.cel = 1 + RandomBelow(mouth_.animation.frame_count - 1);
        mouth_.alarm += Roll(mouth_.animation.restart_delay);
    }
}

void PortraitAnimator::closeMouth()
{
    mouth_.direction = 0;
    mouth_.cel = 0;
    mouth_.changed = true;
}

/// Returns whether the way out of talking has come to its end.
bool PortraitAnimator::advanceTransition(int elapsed)
{
    const bool starts = transition_.direction == 0;
    if (starts) {
        // The way out keeps the animation that was copied on the way in, so that the same cels run
        // backwards.
        const bool leadsOut = Has(desc_.transition, TRANSIT_OUT);
        if (leadsOut)
            closeMouth();
        else
            transition_.animation = desc_.transition;
        transition_.shown = true;
        transition_.direction = leadsOut ? -1 : 1;
        transition_.celsLeft = transition_.animation.frame_count;
        transition_.cel = leadsOut ? transition_.celsLeft - 1 : 0;
    } else if (!transition_.isDue(elapsed)) {
        return false;
    }

    transition_.changed = true;
    // The starting step moves on at once: three cels show 1 and 2 on the way in, 1 and 0 on the
    // way out, and the third change ends it.
    if (--transition_.celsLeft != 0) {
        transition_.cel += transition_.direction;
        transition_.alarm = Roll(transition_.animation.frame_delay);
        return false;
    }
    const bool ledOut = std::exchange(transition_.direction, 0) < 0;
    desc_.transition.anim_flags &= ledOut ? ~TRANSIT_OUT : ~TRANSIT_IN;
    transition_.shown = !ledOut;
    return ledOut;
}

PortraitUpdate PortraitAnimator::collectChanges(bool fullRedraw)
{
    PortraitUpdate update;
    if (fullRedraw)
        update.frames = StillPortraitFrames(desc_);
    const auto collect = [&](Sequence& sequence, const COMM_ANIM_DESC& animation) {
        const bool changed = std::exchange(sequence.changed, false);
        if (changed || fullRedraw)
            update.frames.push_back(animation.first_frame + sequence.cel);
    };

    // From the back, as with the still overlays; mouth and transition follow, and so lie on top.
    for (std::size_t i = ambient_.size(); i-- > 0;) {
        const COMM_ANIM_DESC& animation = desc_.ambient[i];
        Sequence& sequence = ambient_[i];
        if (!IsMoving(animation))
            continue;
        // For a palette animation the cel picks a colour map entry instead of a frame, and a full
        // redraw alone does not start its fade again.
        if (!Has(animation, ANIM_PALETTE))
            collect(sequence, animation);
        else if (std::exchange(sequence.changed, false))
            update.fades.push_back({animation.first_frame + sequence.cel, sequence.alarm - 1});
    }
    for (SpeechSequence* sequence : {&mouth_, &transition_}) {
        if (sequence->shown)
            collect(*sequence, sequence->animation);
    }
    return update;
}

} // namespace ovn
