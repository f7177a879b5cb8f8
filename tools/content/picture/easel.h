// One frame being painted, step by step: all that a procedure needs.
//
//     void PaintSpot(Easel& easel, const Statement& step)
//     {
//         Image spot({-1, -1, 3, 3}, easel.colour(step, step.word(0)));
//         easel.put(spot, step);
//     }
//     const PictureStep kSpot("spot", PaintSpot);

#pragma once

#include "core/job.h"
#include "picture/image.h"

#include <span>

namespace ovn::content {

struct Easel {
    Job& job;
    /// The picture whose drawing holds the layers.
    const Statement& picture;
    Image image;
    /// While a cel is painted: the `change` lines that alter layers of the first frame.
    std::span<const Statement> changes;
    /// Set by `box`; without it the frame is trimmed.
    bool keepsBox = false;
    /// Set by steps whose pixels can differ between machines.
    bool inexact = false;
    /// Set by `indexed`: brightness is stored as a palette index.
    bool indexed = false;

    void run(const std::vector<Statement>& steps);

    /// Runs the steps indented below `step` on `part`, then adds it to the image as the options
    /// `blend` and `opacity` say.
    void put(Image part, const Statement& step);

    /// "#rgb", "#rrggbb", "#rrggbbaa", or a shade of the palette, such as "brass.3".
    COLOR colour(const Statement& step, std::string_view text) const;
    /// Colours between commas. The bare name of a ramp of the palette stands for all its shades.
    std::vector<COLOR> colours(const Statement& step, std::string_view text) const;
};

using PictureStep = Registered<void(Easel&, const Statement&)>;

/// The options `at`, `rotate`, `scale` and `about`.
Placement PlacementOf(const Statement& step);
/// An option of the form `name=x,y`, to the nearest pixel.
POINT PointOption(const Statement& step, std::string_view name);
/// The first four words, as x, y, width and height.
RECT RectOf(const Statement& step);

/// The colour at `position`, from 0 to kFull, along evenly spaced stops.
COLOR Along(const std::vector<COLOR>& stops, int position);

/// Paints a `frame` line of `picture`.
Easel PaintFrame(Job& job, const Statement& picture, const Statement& frame,
                 std::span<const Statement> changes = {});

} // namespace ovn::content
