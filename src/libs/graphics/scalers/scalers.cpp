/*
 * Picks the function that will do a scaler's work on this processor, and logs the choice. A table
 * of platforms is searched in order of preference, and the winning entry passes the scaler on to
 * its own form. Where no entry wins, or the winner has no function, the portable form does the
 * work. The pixel format affects only what is logged there, not the function returned.
 */
#include "libs/graphics/scalers/scalers.h"

#include "libs/graphics/backend/pixel_quad.h"
#include "libs/graphics/scalers/scaler_tables.h"
#include "libs/log/log.h"

#include <SDL_cpuinfo.h>

#include <algorithm>

namespace ovn {
namespace {

struct Scale_PlatDef {
    ScalePlatform platform;
    bool (*isAvailable)();
    /// Null where the portable scalers stand in.
    Scale_Func (*function)(Scaler scaler);
    const char* announcement;
};

/// In order of preference.
constexpr Scale_PlatDef Scale_PlatDefs[] = {
#ifdef __SSE__
    {.platform = ScalePlatform::Sse,
     .isAvailable = [] { return SDL_HasSSE() || SDL_HasMMXExt(); },
     .function = Scale_SSE_Function,
     .announcement = "Screen scalers are using SSE/MMX-Ext/MMX code"},
    {.platform = ScalePlatform::ThreeDNow,
     .isAvailable = [] { return SDL_Has3DNow() == SDL_TRUE; },
     .function = Scale_3DNow_Function,
     .announcement = "Screen scalers are using 3DNow/MMX code"},
    {.platform = ScalePlatform::Mmx,
     .isAvailable = [] { return SDL_HasMMX() == SDL_TRUE; },
     .function = Scale_MMX_Function,
     .announcement = "Screen scalers are using MMX code"},
#endif
    {.platform = ScalePlatform::Detect,
     .isAvailable = [] { return SDL_HasAltiVec() == SDL_TRUE; },
     .announcement = "Screen scalers would use AltiVec code if someone actually wrote it"},
};

/// The one that the player asked for if it can run, or else the best that can.
const Scale_PlatDef* ChoosePlatform()
{
    // No table entry stands for Portable, so the search below could not honour it and would settle
    // on the best processor form.
    if (force_platform == ScalePlatform::Portable)
        return nullptr;
    const Scale_PlatDef* best = nullptr;
    for (const Scale_PlatDef& candidate : Scale_PlatDefs) {
        // The first available entry is the fallback, and a later one replaces it only by being the
        // forced one. With ThreeDNow forced on a processor that has both, best goes from Sse to
        // ThreeDNow; without 3DNow it stays at Sse.
        if (candidate.isAvailable() && (!best || candidate.platform == force_platform))
            best = &candidate;
    }
    return best;
}

/// Where red and blue lie in the channel orders that displays commonly use.
struct ChannelOrder {
    std::uint8_t redShift;
    std::uint8_t blueShift;
};

constexpr ChannelOrder kKnownOrders[] = {{24, 8}, {8, 24}, {16, 0}, {0, 16}};

void AnnouncePortableCode(ZEB_PixelFormat format)
{
    const auto isFormat = [format](ChannelOrder order) {
        return order.redShift == format.redShift && order.blueShift == format.blueShift;
    };
    if (std::ranges::any_of(kKnownOrders, isFormat))
        return log_add(LogLevel::Info, "Screen scalers are using optimized C code");
    log_add(LogLevel::Warning, "Scale_PrepPlatform(): unknown masks (Red %08x, Blue %08x)",
            kChannelMask << format.redShift, kChannelMask << format.blueShift);
    log_add(LogLevel::Info, "Screen scalers are using slow generic C code");
}

} // namespace

Scale_Func Scale_PrepPlatform(Scaler scaler, ZEB_PixelFormat format)
{
    if (const Scale_PlatDef* platform = ChoosePlatform()) {
        log_add(LogLevel::Info, "%s", platform->announcement);
        // An entry without a function has its announcement logged, then falls through to the
        // portable code and that code's own message.
        if (platform->function)
            return platform->function(scaler);
    }
    AnnouncePortableCode(format);
    return Scale_C_Function(scaler);
}

} // namespace ovn
