/*
 * Keeps the drawing state that all threads share: the current context, the list of living
 * contexts, the graphics scale and the lock over them. Most setters and getters go through
 * Exchange and Get, which reach a field of the current context by member pointer. The list lets
 * frames and fonts that are about to go be cleared out of every context, not just the current one.
 * Each context also caches the picture behind its glyphs, which has to be dropped whenever the
 * font or effect it was made from changes.
 */
#include "libs/graphics/context.h"

#include "libs/graphics/context_record.h"
#include "libs/graphics/font_record.h"

#include <utility>

namespace ovn {

namespace {

// The list does not own its contexts; CreateContext adds them and DestroyContext takes them out.
struct DrawingState {
    RecursiveMutex lock{"Graphics", SyncClass::TopLevel | SyncClass::Video};
    std::vector<CONTEXT> contexts;
    CONTEXT current = nullptr;
    /// The font while no context is current, with which text can still be measured.
    FONT looseFont = nullptr;
    int scale = kUnitScale;
    ScaleMode scaleMode = ScaleMode::Nearest;
};

DrawingState& State()
{
    // Never destroyed, since other threads may still draw while the program exits.
    static auto& state = *new DrawingState;
    return state;
}

/// Without a current context, every setting has its default.
template <class T>
T Get(T Context::*setting)
{
    const CONTEXT context = State().current;
    return context ? context->*setting : Context{}.*setting;
}

// Without a current context the value is discarded and the default comes back, so a SettingGuard
// can still pass it to the setter later without effect.
template <class T>
T Exchange(T Context::*setting, T value)
{
    const CONTEXT context = State().current;
    return context ? std::exchange(context->*setting, value) : Get(setting);
}

/// For the settings that the font backing is made from.
template <class T>
T ExchangeTextSetting(T Context::*setting, T value)
{
    const T previous = Exchange(setting, value);
    // Setting the same value again keeps the cached picture.
    if (State().current && previous != value)
        State().current->dropFontBacking();
    return previous;
}

RECT Bounds(FRAME frame)
{
    return MakeRect({}, GetFrameExtent(frame));
}

} // namespace

// Empty when the clip lies wholly outside the target, in which case GetDrawingContext returns
// null.
std::optional<RECT> Context::visibleRect() const
{
    return BoxIntersect(Bounds(target), clip.value_or(Bounds(target)));
}

// With the hot spot at (5, 5) and the clip's corner at (100, 40), drawing at (0, 0) lands on (105,
// 45).
POINT Context::origin() const
{
    return GetFrameHot(target) + clip.value_or(RECT{}).corner();
}

const ZEB_Image& Context::fontBacking(COLOR color)
{
    // An effect ignores the colour, so a colour change calls for a new picture only without one.
    // Font and effect are not compared here, because changing them drops the backing.
    if (backing && (fontEffect || color == backingColor))
        return *backing;

    OwnedCanvas canvas = ZEB_DrawCanvas_New_TrueColor(font->leading, true);
    if (!fontEffect)
        command::FillRect{MakeRect({}, font->leading), color, kReplaceMode}.paint(canvas.get());
    else if (fontEffect->image)
        fontEffect->image->draw({.hotSpot = fontEffect->hotSpot}, nullptr, canvas.get());

    // The returned reference holds only until the backing is next dropped, be it by another
    // colour, font or effect.
    dropFontBacking();
    backing = std::make_unique<ZEB_Image>(std::move(canvas));
    backingColor = color;
    return *backing;
}

void Context::dropFontBacking()
{
    ZEB_DrawScreen_Delete(std::move(backing));
}

Context* GetDrawingContext()
{
    const CONTEXT context = State().current;
    return context && context->visibleRect() ? context : nullptr;
}

void ForgetFramesInContexts(const FrameSet& frames)
{
    const GraphicsGuard lock;
    for (const CONTEXT context : State().contexts) {
        if (context->target && context->target->owner == &frames)
            context->target = nullptr;
        // The backing was painted from the effect's picture, so it must go as well.
        if (context->fontEffect && context->fontEffect->owner == &frames) {
            context->fontEffect = nullptr;
            context->dropFontBacking();
        }
    }
}

void ForgetFontInContexts(FONT font)
{
    const GraphicsGuard lock;
    if (State().looseFont == font)
        State().looseFont = nullptr;
    for (const CONTEXT context : State().contexts) {
        // The backing may stay: it is not used without a font, and setting the next font differs
        // from null and so drops it.
        if (context->font == font)
            context->font = nullptr;
    }
}

OwnedContext CreateContext(FRAME target, std::optional<RECT> clip)
{
    OwnedContext context(new Context{.target = target});
    // The new context is made current so that the clip setter acts on it. The guard brings back
    // the previous one on return.
    const ContextGuard current(context);
    State().contexts.push_back(context);
    SetContextClipRect(clip);
    return context;
}

void DestroyContext(CONTEXT context)
{
    // Declared before the lock, so the memory is freed last, after the lock is released and the
    // context is off the list.
    const std::unique_ptr<Context> doomed(context);
    if (!doomed)
        return;
    const GraphicsGuard lock;
    // This must come while the context still exists, as SetContext reads its font to keep it as
    // the loose font.
    if (State().current == context)
        SetContext(nullptr);
    std::erase(State().contexts, context);
    context->dropFontBacking();
}

CONTEXT SetContext(CONTEXT context)
{
    // The outgoing font is carried over, so text can be measured after a switch to null. If none
    // was current, the loose font just stays.
    State().looseFont = GetContextFont();
    return std::exchange(State().current, context);
}

CONTEXT GetContext()
{
    return State().current;
}

FRAME SetContextFGFrame(FRAME target)
{
    return Exchange(&Context::target, target);
}

FRAME GetContextFGFrame()
{
    return Get(&Context::target);
}

COLOR SetContextForeGroundColor(COLOR color)
{
    return Exchange(&Context::foreground, color);
}

COLOR GetContextForeGroundColor()
{
    return Get(&Context::foreground);
}

COLOR SetContextBackGroundColor(COLOR color)
{
    return Exchange(&Context::background, color);
}

COLOR GetContextBackGroundColor()
{
    return Get(&Context::background);
}

DRAW_MODE SetContextDrawMode(DRAW_MODE mode)
{
    return Exchange(&Context::mode, mode);
}

DRAW_MODE GetContextDrawMode()
{
    return Get(&Context::mode);
}

// Unlike the other context settings, the font can be set without a current context, and then goes
// to the loose font.
FONT SetContextFont(FONT font)
{
    return State().current ? ExchangeTextSetting(&Context::font, font)
                           : std::exchange(State().looseFont, font);
}

FONT GetContextFont()
{
    return State().current ? State().current->font : State().looseFont;
}

FRAME SetContextFontEffect(FRAME effect)
{
    return ExchangeTextSetting(&Context::fontEffect, effect);
}

std::optional<RECT> SetContextClipRect(std::optional<RECT> clip)
{
    // A clip of no width, or one equal to the present target's bounds, is stored as none. Such a
    // context then follows the full size of whichever target it is given later.
    if (clip && (clip->width == 0 || *clip == Bounds(GetContextFGFrame())))
        clip.reset();
    return Exchange(&Context::clip, clip);
}

RECT GetContextClipRect()
{
    return Get(&Context::clip).value_or(Bounds(GetContextFGFrame()));
}

POINT SetContextOrigin(POINT origin)
{
    return SetFrameHot(GetContextFGFrame(), origin);
}

DRAWABLE CopyContextRect(std::optional<RECT> area)
{
    const FRAME target = GetContextFGFrame();
    const RECT clip = GetContextClipRect();
    // The area is shifted by the clip's corner but cut only at the target's edges, and the hot
    // spot plays no part. With the corner at (100, 40), an area at (10, 5) is read from (110, 45).
    const auto source = BoxIntersect(area ? area->movedBy(clip.corner()) : clip, Bounds(target));
    if (!source)
        return {};
    return target->isScreen ? LoadDisplayPixmap(*source) : CopyFrameRect(target, *source);
}

int SetGraphicScale(int scale)
{
    return std::exchange(State().scale, scale == 0 ? kUnitScale : scale);
}

int GetGraphicScale()
{
    return State().scale;
}

ScaleMode SetGraphicScaleMode(ScaleMode mode)
{
    return std::exchange(State().scaleMode, mode);
}

ScaleMode GetGraphicScaleMode()
{
    return State().scaleMode;
}

void GraphicsMutex::lock()
{
    State().lock.lock();
}

void GraphicsMutex::unlock()
{
    State().lock.unlock();
}

// The depth is noted before the first unlock, since the destructor has to take the lock just as
// often.
GraphicsUnlock::GraphicsUnlock() : depth_(State().lock.depth())
{
    for (int i = 0; i < depth_; ++i)
        GraphicsMutex::unlock();
}

// Waits until the lock is free. Other threads may have changed the current context or its settings
// meanwhile.
GraphicsUnlock::~GraphicsUnlock()
{
    for (int i = 0; i < depth_; ++i)
        GraphicsMutex::lock();
}

} // namespace ovn
