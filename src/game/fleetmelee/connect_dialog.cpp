/*
 * Shows a box with the host, port and input delay for one side of a network game and waits for the
 * player to listen, connect or cancel. Each widget draws itself in the colour of its focus, while
 * ConnectDialog holds them, feeds the menu its events and redraws the box in every pass. Edits
 * stay in the widgets until accept copies them to netplayOptions, so cancelling leaves the options
 * as they were.
 */
#include "game/fleetmelee/connect_dialog.h"

#include "game/shell/game_text.h"
#include "game/shell/menu_keys.h"
#include "game/shell/options.h"
#include "game/shell/panels.h"
#include "game/shell/text_entry.h"
#include "libs/graphics/draw.h"
#include "libs/graphics/widgets.h"

namespace ovn {
namespace {

constexpr RECT kBox{(kScreenWidth - 260) / 2, (kScreenHeight - 110) / 2, 260, 110};
constexpr BoxColors kBoxColors{Rgb(165, 165, 165), Rgb(66, 66, 66), Rgb(132, 132, 132)};
constexpr int kMiddle = kScreenWidth / 2;
constexpr TimeCount kDialogFrame = kOneSecond / 20;

COLOR InkOf(const WIDGET& widget)
{
    return widget.focused() ? Rgb(255, 255, 0) : Rgb(49, 49, 49);
}

/// The yellow of the focus needs a shadow to be read on the grey.
void Write(const WIDGET& widget, const TEXT& text)
{
    if (widget.focused())
        DrawShadowedText(text, InkOf(widget), kBoxColors.dark);
    else
        font_DrawText(text, InkOf(widget));
}

struct Button : WIDGET_BUTTON {
    void draw(POINT at) const override
    {
        const FontGuard font(VantrelFont);
        Write(*this, {{kMiddle, at.y}, text, Align::Center});
    }
};

struct Slider : WIDGET_SLIDER {
    void draw(POINT at) const override
    {
        constexpr int kBarWidth = 96;
        const ColorGuard ink(InkOf(*this));
        const int left = at.x + 96;
        // The command line may have asked for more than the bar shows.
        const int knob = std::min(value, maximum) * kBarWidth / maximum;
        Write(*this, {at, category});
        DrawFilledRectangle({left, at.y - 4, kBarWidth, 2});
        DrawFilledRectangle({left - 1 + knob, at.y - 7, 3, 8});
        // The bar stops at maximum but the number does not: a delay of 12 with a maximum of 9 puts
        // the knob at 96, the end, and still reads 12.
        Write(*this, {{at.x + 224, at.y}, std::to_string(value), Align::Center});
    }
};

struct TextField : WIDGET_TEXTENTRY {
    void draw(POINT at) const override
    {
        Write(*this, {at, category});
        if (editing)
            drawEditField({at.x + 90, at.y}, 251 - 90 - 10);
        else
            Write(*this, {{kMiddle, at.y}, value, Align::Center});
    }
};

// menu_ keeps the addresses of the members and the callbacks hold this, so the object must stay
// where it was built until run is over.
class ConnectDialog {
public:
    explicit ConnectDialog(NetplayPeerOptions& options) : options_(options)
    {
        setUp(listen_, GameText::NetListen, [this] { accept(true); });
        setUp(connect_, GameText::NetConnect, [this] { accept(false); });
        setUp(cancel_, GameText::NetCancel, [this] { result_ = false; });
        setUp(host_, GameText::NetHost, options.host);
        setUp(port_, GameText::NetPort, options.port);
        delay_.category = GameString(GameText::NetInputDelay);
        delay_.maximum = 9;
        delay_.value = netplayOptions.inputDelay;

        // The order here is both the order of focus and, in draw, the order from top to bottom.
        menu_.children = {&listen_, &host_, &connect_, &delay_, &port_, &cancel_};
        menu_.receiveFocus(WidgetEvent::Down);
    }

    bool run()
    {
        SetDefaultMenuRepeatDelay();
        DoInput(
            [&] {
                GamePaused = false;
                SendFirstWidgetEvent();
                draw();
                SleepThread(kDialogFrame);
                return !result_ && !GameActivity.has(ACTF_ABORT);
            },
            ResetInput::Yes);
        // Only cancelling says no; the caller sees for itself that the game is being left.
        return result_.value_or(true);
    }

private:
    static void setUp(Button& button, GameText label, std::function<void()> action)
    {
        button.text = GameString(label);
        button.onSelect = std::move(action);
    }

    void setUp(TextField& field, GameText label, const std::string& value)
    {
        field.category = GameString(label);
        // Text beyond maxBytes is cut here, and accept would store the cut text.
        field.value = value.substr(0, field.maxBytes);
        field.onEdit = [this, &field] { EditTextWidget(field, [this] { draw(); }); };
    }

    void accept(bool isServer)
    {
        // A listener calls no host, so the old one is kept and what was typed there is dropped.
        // The right side is built in full before it is assigned, so options_.host still gives the
        // old value here.
        options_ = {.isServer = isServer,
                    .host = isServer ? options_.host : host_.value,
                    .port = port_.value};
        netplayOptions.inputDelay = delay_.value;
        result_ = true;
    }

    void draw() const
    {
        const ContextGuard context(ScreenContext);
        const FontGuard font(font_);
        const BatchGuard batch;
        DrawShadowedBox(kBox, kBoxColors);
        // A long host name must not spill over the box.
        const ClipGuard clip(kBox);
        // Children are placed in screen coordinates, as kMiddle is; this origin cancels the shift
        // that the clip's corner brings.
        const OriginGuard origin({-kBox.x, -kBox.y});
        POINT at{kBox.x + 10, kBox.y + 18};
        for (const WIDGET* child : menu_.children) {
            child->draw(at);
            at.y += child->height() + 8;
        }
    }

    NetplayPeerOptions& options_;
    const OwnedFont font_ = LoadFontInstance("font.player");
    Button listen_, connect_, cancel_;
    TextField host_, port_;
    Slider delay_;
    WIDGET_MENU_SCREEN menu_;
    // Empty while the box is open, then false for cancel and true for listen or connect.
    std::optional<bool> result_;
};

} // namespace

bool MeleeConnectDialog(int side)
{
    return ConnectDialog(netplayOptions.peers[side]).run();
}

} // namespace ovn
