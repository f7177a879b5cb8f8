// The plain-SDL driver: a software window of the logical screen's size, or of twice that.

#include "libs/graphics/backend/canvas_drawing.h"
#include "libs/graphics/backend/canvas_pixels.h"
#include "libs/graphics/backend/graphics_backend.h"
#include "libs/log/log.h"

namespace ovn {
namespace {

constexpr int kWantedDepth = 32;

/// The 32-bit format with the window's order of channels.
ZEB_PixelFormat CalcAlphaFormat(const SDL_PixelFormat& video)
{
    constexpr ZEB_PixelFormat kFallback{0, 8, 16, 24};
    const int depth = video.BitsPerPixel;
    const bool isHighColor = depth == 15 || depth == 16;
    // The OR of the shifts is a multiple of 8 only if each of them is.
    const bool hasByteChannels =
        depth >= 24 && (video.Rshift | video.Gshift | video.Bshift) % 8 == 0;
    if (!isHighColor && !hasByteChannels)
        return kFallback;

    // Moves a high-colour shift to a whole byte: for 5-6-5, red 11 / 5 * 8 = 16, green 5 / 5 * 8 =
    // 8 and blue 0. Red at 10, as in 5-5-5, gives 16 too.
    const auto widened = [isHighColor](int shift) {
        return static_cast<std::uint8_t>(isHighColor ? shift / 5 * 8 : shift);
    };
    return ZEB_PixelFormat::withColorsAt(widened(video.Rshift), widened(video.Gshift),
                                         widened(video.Bshift));
}

void LogMasks(const char* owner, Pixel red, Pixel green, Pixel blue, Pixel alpha)
{
    log_add(LogLevel::Info, "  %s: R %08x, G %08x, B %08x, A %08x", owner, red, green, blue, alpha);
}

/// Dims every other row to about three quarters.
void DrawScanLines(ZEB_Canvas canvas, const RECT& area)
{
    // The area comes from Doubled, so it starts on an even row, and the same rows are dimmed
    // whichever part is updated.
    for (int y = area.y; y < area.bottom(); y += 2) {
        Pixel* const row = RowOf<Pixel>(canvas, y) + area.x;
        ForEachQuad(area.width, [row](int x, auto count) {
            const Quad pixels = LoadQuad(row + x, count);
            // 255 gives 127 + 63 = 190; the sum stays within its byte, so nothing carries into the
            // next channel.
            StoreQuad(row + x, Fraction<2>(pixels) + Fraction<4>(pixels), count);
        });
    }
}

// Builds a frame in `frame_`: preprocess() points it at the main screen or, for layers, at
// `composed_`; the layer calls draw into it, and postprocess() scales it if need be and shows the
// updated part.
class PlainBackend final : public ZEB_GraphicsBackend {
public:
    explicit PlainBackend(const VideoMode& mode) : hasScanLines_(mode.flags.scanLines)
    {
        // At the logical size frames are shown unscaled, so `scaler_` stays null and scan lines
        // are left out.
        if (mode.size == kScreenRect.extent())
            return;
        const ZEB_PixelFormat format = ZEB_DrawCanvas_GetScreenFormat();
        scaler_ = Scale_PrepPlatform(mode.flags.scaler, format);
        // The scaler can write straight into the window only if both share one 32-bit format;
        // otherwise it fills `scaled_`, and the blit in show() converts.
        if (!Is32Bit(video_) || ZEB_DrawCanvas_GetFormat(video_) != format) {
            scaled_ = ZEB_DrawCanvas_New_ScreenBuffer(kDoubledScreen);
            hasBuffers_ = hasBuffers_ && scaled_;
        }
    }

    /// False when a buffer could not be made.
    [[nodiscard]] bool hasBuffers() const { return hasBuffers_; }

    void preprocess(const FrameChanges& changes) override
    {
        updated_ = changes.wholeWindow ? kScreenRect : changes.mainScreen.value_or(kScreenRect);
        frame_ = changes.isLayered ? composed_.get() : ZEB_GetScreenCanvas(Screen::Main);
    }

    void screenLayer(Screen screen, int alpha, const RECT& area) override
    {
        const ZEB_Canvas source = ZEB_GetScreenCanvas(screen);
        const bool isOpaque = alpha == DRAW_MODE::kFullFactor;
        const DRAW_MODE mode = isOpaque ? kReplaceMode : DRAW_MODE{DrawKind::Alpha, alpha};
        // A lone main screen is its own frame, so there is nothing to copy.
        if (source != frame_)
            ZEB_DrawCanvas_Blit(source, area, area.corner(), mode, frame_);
    }

    void colorLayer(COLOR color) override
    {
        // Present sends colours only in layered frames, so this paints on `composed_` and not on
        // the main screen itself.
        ZEB_DrawCanvas_Rect(kScreenRect, color, kReplaceMode, frame_);
    }

    void postprocess() override
    {
        if (!scaler_)
            return show(frame_, updated_);

        const ZEB_Canvas target = scaled_ ? scaled_.get() : video_;
        // If the lock fails, this frame is dropped.
        if (SDL_LockSurface(target) != 0)
            return;
        const RECT area = Doubled(scaler_(frame_, target, updated_));
        if (hasScanLines_)
            DrawScanLines(target, area);
        // SDL surfaces must not be blitted while locked, and show() may blit this one.
        SDL_UnlockSurface(target);
        show(target, area);
    }

private:
    void show(ZEB_Canvas picture, const RECT& area)
    {
        SDL_Rect from = ToSdlRect(area);
        SDL_Rect to = from;
        // A picture in the window's own surface needs no copy. Otherwise the blit stores the
        // clipped box in `to`, and just that is updated.
        if (picture != video_)
            SDL_BlitSurface(picture, &from, video_, &to);
        SDL_UpdateRects(video_, 1, &to);
    }

    // Owned by SDL, so never freed here. The video mode must be set before a backend is made.
    SDL_Surface* video_ = SDL_GetVideoSurface();
    bool hasScanLines_;
    Scale_Func scaler_ = nullptr;

    /// Where layers are put together; a lone main screen is shown from where it is.
    OwnedCanvas composed_ = ZEB_DrawCanvas_New_ScreenBuffer(kScreenRect.extent());
    /// Where the scaler writes when the window has a format of its own.
    OwnedCanvas scaled_;
    // Relies on being declared after `composed_`, since members are initialised in that order.
    bool hasBuffers_ = composed_ != nullptr;

    ZEB_Canvas frame_ = nullptr;
    RECT updated_;
};

} // namespace

std::optional<Window> ZEB_Pure_ConfigureVideo(const VideoMode& mode)
{
    const EXTENT size = mode.size == kScreenRect.extent() ? mode.size : kDoubledScreen;
    if (size != mode.size) {
        log_add(LogLevel::Error,
                "Screen resolution of %dx%d not supported under pure SDL, using 640x480",
                mode.size.width, mode.size.height);
    }

    // SDL_ANYFORMAT accepts the display's own depth instead of emulating the wanted one, so other
    // formats than 32-bit ones can turn up.
    const Uint32 flags = SDL_ANYFORMAT | (mode.flags.fullScreen ? SDL_FULLSCREEN : 0);
    const SDL_Surface* video = SDL_SetVideoMode(size.width, size.height, kWantedDepth, flags);
    if (!video) {
        log_add(LogLevel::Error, "Couldn't set %ix%i video mode: %s", size.width, size.height,
                SDL_GetError());
        return std::nullopt;
    }

    const SDL_PixelFormat& format = *video->format;
    const ZEB_PixelFormat internal = CalcAlphaFormat(format);
    log_add(LogLevel::Info, "Set the resolution to: %ix%ix%i", video->w, video->h,
            format.BitsPerPixel);
    LogMasks("Video", format.Rmask, format.Gmask, format.Bmask, format.Amask);
    LogMasks("Internal", kChannelMask << internal.redShift, kChannelMask << internal.greenShift,
             kChannelMask << internal.blueShift, kChannelMask << internal.alphaShift);
    return Window{size, internal};
}

std::unique_ptr<ZEB_GraphicsBackend> ZEB_Pure_NewBackend(const VideoMode& mode)
{
    auto backend = std::make_unique<PlainBackend>(mode);
    return backend->hasBuffers() ? std::move(backend) : nullptr;
}

} // namespace ovn
