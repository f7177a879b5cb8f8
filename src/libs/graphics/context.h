// The drawing state. A CONTEXT holds the target frame, clip, colours, mode and font for one area of
// the screen, and every drawing call uses the current one. All threads share that state, so a
// thread holds the graphics lock from its SetContext to its last draw.
//
// Setters return the previous value. With no current context they change nothing.

#pragma once

#include "libs/graphics/font.h"
#include "libs/graphics/frame.h"

namespace ovn {

struct Context;

using CONTEXT = Context*;

/// If the context is current, none is afterwards.
void DestroyContext(CONTEXT context);

using OwnedContext = Owned<Context, DestroyContext>;

/// White on black in replace mode, with no font.
OwnedContext CreateContext(FRAME target = nullptr, std::optional<RECT> clip = std::nullopt);

CONTEXT SetContext(CONTEXT context);
CONTEXT GetContext();

/// The frame that is drawn into.
FRAME SetContextFGFrame(FRAME target);
FRAME GetContextFGFrame();

COLOR SetContextForeGroundColor(COLOR color);
COLOR GetContextForeGroundColor();
COLOR SetContextBackGroundColor(COLOR color);
COLOR GetContextBackGroundColor();
DRAW_MODE SetContextDrawMode(DRAW_MODE mode);
DRAW_MODE GetContextDrawMode();

FONT SetContextFont(FONT font);
FONT GetContextFont();

/// While there is an effect, text shows its picture in place of the foreground colour.
FRAME SetContextFontEffect(FRAME effect);

/// The clip's corner becomes (0, 0) for drawing. Its edges cut what is drawn on the screen, but not
/// what is drawn into other frames.
std::optional<RECT> SetContextClipRect(std::optional<RECT> clip);

/// The clip, or the whole target frame when there is none.
RECT GetContextClipRect();

/// Moves (0, 0) for drawing. This is the target frame's hot spot, so all its contexts share it.
POINT SetContextOrigin(POINT origin);

/// A copy of an area, measured from the clip's corner, or of the whole clip. A copy from the screen
/// is filled as LoadDisplayPixmap describes.
DRAWABLE CopyContextRect(std::optional<RECT> area = std::nullopt);

/// The scale of stamps and of rectangles' sizes, in every context. 0 means kUnitScale.
int SetGraphicScale(int scale);
int GetGraphicScale();
ScaleMode SetGraphicScaleMode(ScaleMode mode);
ScaleMode GetGraphicScaleMode();

/// The lock over all of the above. A thread that holds it may take it again.
struct GraphicsMutex {
    static void lock();
    static void unlock();
};

inline constexpr GraphicsMutex GraphicsLock;

/// Holds the graphics lock.
class GraphicsGuard {
public:
    GraphicsGuard() { GraphicsMutex::lock(); }
    ~GraphicsGuard() { GraphicsMutex::unlock(); }
    GraphicsGuard(const GraphicsGuard&) = delete;
    GraphicsGuard& operator=(const GraphicsGuard&) = delete;
};

/// Lets go of the graphics lock for one scope, however many times the caller holds it.
class GraphicsUnlock {
public:
    GraphicsUnlock();
    ~GraphicsUnlock();
    GraphicsUnlock(const GraphicsUnlock&) = delete;
    GraphicsUnlock& operator=(const GraphicsUnlock&) = delete;

private:
    int depth_;
};

/// Calls a setter, and at the end of the scope puts back what was there.
template <class T, T (*Set)(T)>
class SettingGuard {
public:
    explicit SettingGuard(T value) : previous_(Set(value)) {}
    ~SettingGuard() { Set(previous_); }
    SettingGuard(const SettingGuard&) = delete;
    SettingGuard& operator=(const SettingGuard&) = delete;

private:
    T previous_;
};

using TargetGuard = SettingGuard<FRAME, SetContextFGFrame>;
using ColorGuard = SettingGuard<COLOR, SetContextForeGroundColor>;
using DrawModeGuard = SettingGuard<DRAW_MODE, SetContextDrawMode>;
using FontGuard = SettingGuard<FONT, SetContextFont>;
using FontEffectGuard = SettingGuard<FRAME, SetContextFontEffect>;
using ClipGuard = SettingGuard<std::optional<RECT>, SetContextClipRect>;
using OriginGuard = SettingGuard<POINT, SetContextOrigin>;
using ScaleGuard = SettingGuard<int, SetGraphicScale>;
using ScaleModeGuard = SettingGuard<ScaleMode, SetGraphicScaleMode>;

/// How a piece of drawing begins: holds the graphics lock, and makes a context current meanwhile.
class ContextGuard {
public:
    explicit ContextGuard(CONTEXT context) : current_(context) {}

private:
    GraphicsGuard lock_;
    SettingGuard<CONTEXT, SetContext> current_;
};

} // namespace ovn
