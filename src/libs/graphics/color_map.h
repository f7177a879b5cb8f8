// Colour maps. A paletted picture names one of 250 slots and is drawn with the palette installed
// there, so that whole sets of pictures can be recoloured at once, or gradually.

#pragma once

#include "libs/bytes/byte_order.h"
#include "libs/graphics/color.h"
#include "libs/time/clock.h"

#include <memory>

namespace ovn {

inline constexpr int kColorMapSlots = 250;

/// The bytes of one entry of a colour table: its first slot, its last slot, and for each of those
/// 256 colours of red, green and blue. No call keeps hold of them.
using COLORMAP = ByteSpan;

/// Installs the maps. A damaged block is logged and refused; an empty one does nothing.
bool SetColorMap(COLORMAP block);

/// Starts moving the block's first slot toward its first map, and installs the whole block at the
/// end. Returns the time of the end, or 0 when the block is refused or the slot is empty.
TimeCount XFormColorMap(COLORMAP block, TimeCount duration);

/// Brings the running transforms up to the present. Returns whether there were any.
bool XFormColorMap_step();

/// Takes every transform, and the screen's fade, straight to its end.
void FlushColorXForms();

/// An installed palette. It never changes: its slot gets a new one with a higher version.
struct ZEB_ColorMap {
    int version = 0;
    Palette palette;
};

using ColorMapRef = std::shared_ptr<const ZEB_ColorMap>;

/// The map in a slot. Asking for an empty one is fatal.
ColorMapRef ZEB_GetColorMap(int slot);

} // namespace ovn
