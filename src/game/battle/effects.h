// What elements do over and over: change their picture, fade away, act after a delay.

#pragma once

#include "game/battle/element.h"

#include <span>

namespace ovn {

/// Shows another frame of the element's pictures.
void ShowFrame(ELEMENT& element, FrameIndex index);

/// Shows the frame `step` on from the current one, wrapping round.
void StepFrame(ELEMENT& element, int step = 1);

/// Shows the next of the frames `first` to `last`, and `first` again after the last.
void CycleFrames(ELEMENT& element, int first, int last);

/// Changes over to other pictures.
void ShowImages(ELEMENT& element, const ImageSet& images, FrameIndex index);

/// A preprocess function: shows the next frame after every pause of `thrust_wait` frames.
void animation_preprocess(ELEMENT& element);

/// Describes an animation that plays `frameCount` pictures from `start`'s on, one a frame.
ELEMENT Animation(const STATE& start, int frameCount, int side = kNeutralSide);

/// For a death function: keeps the element for `life` more frames.
void Revive(ELEMENT& element, int life = 1);

/// For a death function: keeps the element for a frame in each of the colours after the first, in
/// which it began.
void FadeThrough(ELEMENT& element, std::span<const COLOR> colors);

/// Leaves a puff of exhaust below everything else. Its death function `fade` first runs next frame.
ELEMENT* LeaveTrail(STARSHIP* parent, const STATE& state, const PRIMITIVE& look,
                    ElementFunction fade);

/// Runs `action` on an unseen element of `source`'s side and parent, at its place and targeting it,
/// after `delay` frames. Without a delay that is later in this same frame, once everything else has
/// moved and collided.
ELEMENT* StartTimer(ELEMENT& source, ElementFunction action, int delay = 0);

} // namespace ovn
