// The scalers that double the logical screen for the window, and the choice among their forms.

#pragma once

#include "libs/graphics/backend/canvas.h"

namespace ovn {

enum class Scaler { Nearest, Bilinear, BiAdapt, BiAdaptAdv, TriScan, Hq };

/// The instructions that a scaler's form is written for.
enum class ScalePlatform { Detect, Portable, Mmx, Sse, ThreeDNow };

/// The player's choice, set before graphics start. One that the processor lacks means Detect.
inline ScalePlatform force_platform = ScalePlatform::Detect;

/// Writes the doubled `changed` area of `source` to `target`; both are 32-bit canvases of one
/// format. A smoothing scaler also redoes the pixels around it, and returns the area that it did.
using Scale_Func = RECT (*)(ZEB_Canvas source, ZEB_Canvas target, const RECT& changed);

/// The form of `scaler` to use on this machine for canvases in `format`.
Scale_Func Scale_PrepPlatform(Scaler scaler, ZEB_PixelFormat format);

} // namespace ovn
