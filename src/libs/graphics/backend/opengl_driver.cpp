// The OpenGL driver: the screens are textures, stretched over a window of any size.

#include "libs/graphics/backend/canvas_pixels.h"
#include "libs/graphics/backend/graphics_backend.h"
#include "libs/log/log.h"

#include <SDL_opengl.h>

#include <vector>

namespace ovn {
namespace {

/// What OpenGL takes as RGBA bytes.
constexpr ZEB_PixelFormat kRgbaFormat{0, 8, 16, 24};

/// The powers of two that hold an unscaled screen.
constexpr EXTENT kTextureSize{512, 256};

// SDL_SetVideoMode reads the attributes, so they are set first. Depths 32 and 24 both ask for 8
// bits per channel, 16 for 5-6-5. Layers are painted in order, so no depth buffer is wanted.
bool AttemptColorDepth(const VideoMode& mode, int depth)
{
    const bool isHighColor = depth == 16;
    SDL_GL_SetAttribute(SDL_GL_RED_SIZE, isHighColor ? 5 : 8);
    SDL_GL_SetAttribute(SDL_GL_GREEN_SIZE, isHighColor ? 6 : 8);
    SDL_GL_SetAttribute(SDL_GL_BLUE_SIZE, isHighColor ? 5 : 8);
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 0);
    SDL_GL_SetAttribute(SDL_GL_DOUBLEBUFFER, 1);

    const auto [width, height] = mode.size;
    const Uint32 flags = SDL_OPENGL | SDL_ANYFORMAT | (mode.flags.fullScreen ? SDL_FULLSCREEN : 0);
    const SDL_Surface* video = SDL_SetVideoMode(width, height, depth, flags);
    if (!video) {
        log_add(LogLevel::Error, "Couldn't set OpenGL %ix%ix%i video mode: %s", width, height,
                depth, SDL_GetError());
        return false;
    }
    log_add(LogLevel::Info, "Set the resolution to: %ix%ix%i (surface reports %ix%ix%i)", width,
            height, depth, video->w, video->h, video->format->BitsPerPixel);
    log_add(LogLevel::Info, "OpenGL renderer: %s version: %s", glGetString(GL_RENDERER),
            glGetString(GL_VERSION));
    return true;
}

/// Where the picture goes: all of the window, or its largest centred part of the screen's shape.
RECT PictureArea(const VideoMode& mode)
{
    const auto [width, height] = mode.size;
    if (!mode.flags.keepAspectRatio)
        return {0, 0, width, height};
    // At most one margin is above zero. With a 320x240 screen in a 1920x1080 window, the picture
    // is 1080 * 320 / 240 = 1440 wide, so x is (1920 - 1440) / 2 = 240, while the difference for y
    // is negative and held at 0.
    const int x = std::max(width - height * kScreenWidth / kScreenHeight, 0) / 2;
    const int y = std::max(height - width * kScreenHeight / kScreenWidth, 0) / 2;
    return {x, y, width - 2 * x, height - 2 * y};
}

/// Sets the colour that the next shape is drawn or tinted with.
void SetColor(COLOR color)
{
    glColor4ub(color.r, color.g, color.b, color.a);
    // Set anew each time, because multiplyRows leaves another blend function behind. Opaque
    // colours need no blending, so it is switched off for them.
    glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
    (color.a == SDL_ALPHA_OPAQUE ? glDisable : glEnable)(GL_BLEND);
}

/// A logical screen's copy on the graphics card, doubled first if there is a scaler.
class ScreenTexture {
public:
    // Needs a current OpenGL context. It only allocates the texture; the picture itself arrives
    // with the first bind().
    ScreenTexture(Screen screen, Scale_Func scaler, GLint filter) : screen_(screen), scaler_(scaler)
    {
        if (scaler)
            scaled_ = ZEB_DrawCanvas_New_ScreenBuffer(kDoubledScreen);

        glGenTextures(1, &name_);
        glBindTexture(GL_TEXTURE_2D, name_);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, filter);
        // The default minifying filter expects mipmaps, and without them the texture would not be
        // usable.
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, filter);

        // Linear filtering reads the texels just beyond the picture, so they must be defined.
        const int width = kTextureSize.width * (scaler ? 2 : 1);
        const int height = kTextureSize.height * (scaler ? 2 : 1);
        const std::vector<Pixel> black(width * height);
        glPixelStorei(GL_UNPACK_ROW_LENGTH, 0);
        glTexImage2D(GL_TEXTURE_2D, 0, GL_RGB, width, height, 0, GL_RGBA, GL_UNSIGNED_BYTE,
                     black.data());
    }

    ~ScreenTexture() { glDeleteTextures(1, &name_); }

    /// False when the buffer for the scaler could not be made.
    [[nodiscard]] bool hasBuffers() const { return !scaler_ || scaled_; }

    ScreenTexture(const ScreenTexture&) = delete;
    ScreenTexture& operator=(const ScreenTexture&) = delete;

    // Boxes add up to one that holds them all until the next bind(), so a texture that is not
    // shown for some frames misses nothing.
    void invalidate(const RECT& area) { stale_ = BoxUnion(stale_.value_or(area), area); }

    /// Makes it the current texture, and brings it up to date.
    void bind()
    {
        glBindTexture(GL_TEXTURE_2D, name_);
        if (!stale_)
            return;
        const ZEB_Canvas screen = ZEB_GetScreenCanvas(screen_);
        // The scaler returns its area in unscaled coordinates, hence the doubling before the
        // upload.
        if (scaler_)
            upload(scaled_.get(), Doubled(scaler_(screen, scaled_.get(), *stale_)));
        else
            upload(screen, *stale_);
        stale_.reset();
    }

private:
    static void upload(ZEB_Canvas canvas, const RECT& area)
    {
        // The row length, counted in pixels, makes OpenGL step by the canvas's full pitch although
        // only `area.width` pixels of each row are taken.
        glPixelStorei(GL_UNPACK_ROW_LENGTH, canvas->pitch / int{sizeof(Pixel)});
        glTexSubImage2D(GL_TEXTURE_2D, 0, area.x, area.y, area.width, area.height, GL_RGBA,
                        GL_UNSIGNED_BYTE, RowOf<Pixel>(canvas, area.y) + area.x);
        glPixelStorei(GL_UNPACK_ROW_LENGTH, 0);
    }

    Screen screen_;
    Scale_Func scaler_;
    OwnedCanvas scaled_;
    GLuint name_ = 0;
    std::optional<RECT> stale_ = kScreenRect;
};

// Paints every frame in full on the back buffer: preprocess() marks stale parts of the textures,
// each layer is drawn over the ones before, and postprocess() swaps. That is why `wholeWindow` and
// `isLayered` are not consulted.
class OpenGlBackend final : public ZEB_GraphicsBackend {
public:
    OpenGlBackend(const VideoMode& mode, Scale_Func scaler, GLint filter)
        : mode_(mode), picture_(PictureArea(mode)), main_(Screen::Main, scaler, filter),
          transition_(Screen::Transition, scaler, filter)
    {
        glViewport(0, 0, mode.size.width, mode.size.height);
        glClearColor(0, 0, 0, 0);
        // Cleared on both sides of a swap, so that both buffers start out black.
        glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
        SDL_GL_SwapBuffers();
        glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
        glDisable(GL_DEPTH_TEST);
        glDepthMask(GL_FALSE);
    }

    [[nodiscard]] bool hasBuffers() const { return main_.hasBuffers() && transition_.hasBuffers(); }

    void preprocess(const FrameChanges& changes) override
    {
        glMatrixMode(GL_PROJECTION);
        glLoadIdentity();
        // One unit is one window pixel, with y counting down from the top as in the logical
        // screens.
        glOrtho(0, mode_.size.width, mode_.size.height, 0, -1, 1);
        glMatrixMode(GL_MODELVIEW);
        glLoadIdentity();
        // No layer paints the margins, and the back buffer's content is undefined after a swap.
        if (mode_.flags.keepAspectRatio)
            glClear(GL_COLOR_BUFFER_BIT);

        if (changes.mainScreen)
            main_.invalidate(*changes.mainScreen);
        if (changes.transitionScreen)
            transition_.invalidate(kScreenRect);
    }

    void screenLayer(Screen screen, int alpha, const RECT& area) override
    {
        const std::optional<RECT> visible = BoxIntersect(area, kScreenRect);
        if (!visible)
            return;
        (screen == Screen::Main ? main_ : transition_).bind();
        // Texels are multiplied by the colour. White leaves them as they are, and its alpha
        // becomes the layer's, because the texture holds none.
        glTexEnvi(GL_TEXTURE_ENV, GL_TEXTURE_ENV_MODE, GL_MODULATE);
        glEnable(GL_TEXTURE_2D);
        SetColor(Rgb(255, 255, 255, alpha));

        // The quad keeps its full size and the scissor cuts it, so a small area shows the same
        // pixels at the same places as the full picture.
        scissorTo(*visible);
        glEnable(GL_SCISSOR_TEST);
        drawQuad();
        glDisable(GL_SCISSOR_TEST);
    }

    void colorLayer(COLOR color) override
    {
        // With texturing left on, the colour would only tint the last bound texture.
        glDisable(GL_TEXTURE_2D);
        SetColor(color);
        drawQuad();
    }

    void postprocess() override
    {
        if (mode_.flags.scanLines) {
            // With the destination colour as source factor, even rows end up at 0.85 of their
            // value and odd ones at 0.2 + 1 = 1.2 times it, up to the maximum: 200 becomes 170 or
            // 240.
            constexpr float kDarkRowFactor = 0.85F;
            constexpr float kBrightRowGain = 0.2F;
            glDisable(GL_TEXTURE_2D);
            glEnable(GL_BLEND);
            multiplyRows(0, kDarkRowFactor, GL_ZERO);
            multiplyRows(1, kBrightRowGain, GL_ONE);
        }
        SDL_GL_SwapBuffers();
    }

private:
    /// OpenGL counts the window's rows from the bottom.
    void scissorTo(const RECT& area) const
    {
        const auto across = [this](int x) { return x * picture_.width / kScreenWidth; };
        const auto up = [this](int y) { return y * picture_.height / kScreenHeight; };
        // For a 320x240 screen in a 640x480 window, the area {10, 20, 100, 30} gives x 20, y (240
        // - 50) * 2 = 380, and a size of 200 by 60. The picture is centred, so `picture_.y` is its
        // distance from the bottom as well.
        glScissor(picture_.x + across(area.x), picture_.y + up(kScreenHeight - area.bottom()),
                  across(area.width), up(area.height));
    }

    void drawQuad() const
    {
        // The used share of the texture: 320 / 512 = 0.625 and 240 / 256 = 0.9375. A scaler
        // doubles picture and texture alike, so this holds for both sizes.
        constexpr float kRight = float{kScreenWidth} / kTextureSize.width;
        constexpr float kBottom = float{kScreenHeight} / kTextureSize.height;
        glBegin(GL_TRIANGLE_FAN);
        glTexCoord2f(0, 0);
        glVertex2i(picture_.x, picture_.y);
        glTexCoord2f(kRight, 0);
        glVertex2i(picture_.right(), picture_.y);
        glTexCoord2f(kRight, kBottom);
        glVertex2i(picture_.right(), picture_.bottom());
        glTexCoord2f(0, kBottom);
        glVertex2i(picture_.x, picture_.bottom());
        glEnd();
    }

    /// Every other row from `first` on becomes itself times `factor`, plus itself times `kept`.
    void multiplyRows(int first, float factor, GLenum kept) const
    {
        glBlendFunc(GL_DST_COLOR, kept);
        glColor3f(factor, factor, factor);
        glBegin(GL_LINES);
        for (int y = first; y < mode_.size.height; y += 2) {
            // A line on the border between two rows could land on either.
            const double middle = y + 0.5;
            glVertex2d(0, middle);
            glVertex2d(mode_.size.width, middle);
        }
        glEnd();
    }

    VideoMode mode_;
    RECT picture_;
    ScreenTexture main_;
    ScreenTexture transition_;
};

} // namespace

std::optional<Window> ZEB_GL_ConfigureVideo(const VideoMode& mode)
{
    // Deepest first; the screens are uploaded as RGBA bytes whatever depth the window gets.
    for (const int depth : {32, 24, 16}) {
        if (AttemptColorDepth(mode, depth))
            return Window{mode.size, kRgbaFormat};
    }
    log_add(LogLevel::Error, "Couldn't set any OpenGL %ix%i video mode!", mode.size.width,
            mode.size.height);
    return std::nullopt;
}

std::unique_ptr<ZEB_GraphicsBackend> ZEB_GL_NewBackend(const VideoMode& mode)
{
    // The texture filters do the work of the two simple scalers.
    const Scaler scaler = mode.flags.scaler;
    // The other scalers double the screen in software, and the linear filter then stretches that
    // to the window.
    const bool scalesInSoftware = scaler != Scaler::Nearest && scaler != Scaler::Bilinear;
    auto backend = std::make_unique<OpenGlBackend>(
        mode, scalesInSoftware ? Scale_PrepPlatform(scaler, kRgbaFormat) : nullptr,
        scaler == Scaler::Nearest ? GL_NEAREST : GL_LINEAR);
    return backend->hasBuffers() ? std::move(backend) : nullptr;
}

} // namespace ovn
