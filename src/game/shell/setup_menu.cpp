/*
 * Runs the setup menu, from reading its strings to applying the chosen settings. SetupMenu builds
 * one SetupScreens, which groups the widgets into screens, gives the buttons and key entries their
 * callbacks and fills in the current options. DoInput then repeats pass, which draws the wanted
 * screen and sends input to its widgets, and the callbacks change wanted_ or the widgets in turn.
 * The widgets themselves hold the choices while the menu runs, and chosenOptions reads them back
 * at the end. Key bindings and template names are different: the callbacks change those at once.
 */
#include "game/shell/setup_menu.h"

#include "game/shell/kernel.h"
#include "game/shell/menu_keys.h"
#include "game/shell/modal_loop.h"
#include "game/shell/setup_widgets.h"
#include "game/shell/text_entry.h"
#include "libs/graphics/fade.h"
#include "libs/input/key_config.h"
#include "libs/log/log.h"

namespace ovn {

namespace {

using Button = SetupButton;
using Choice = SetupChoice;
using Label = SetupLabel;
using Slider = SetupSlider;

// At most twenty passes a second, since pass sleeps until this much time has gone by since its
// start.
constexpr TimeCount kFrameTime = kOneSecond / 20;

constexpr BoxColors kWindowColors{
    .face = {0xA5, 0xA5, 0xA5}, .dark = {0x42, 0x42, 0x42}, .medium = {0x84, 0x84, 0x84}};

/// The frames of "graphics.setupmenu".
enum class Backdrop { Main, Devices, Engine, Resources };

struct ButtonLink {
    Button button;
    SetupScreen screen;
};

// Quit is absent because it leads to no screen, and connectButtons gives it a callback of its own.
// Back and BackToControls are separate buttons so that the key editor returns to the controls and
// not to the main screen.
constexpr std::array<ButtonLink, 9> kButtonLinks = {{
    {Button::Back, SetupScreen::Main},
    {Button::Graphics, SetupScreen::Graphics},
    {Button::Engine, SetupScreen::Engine},
    {Button::Audio, SetupScreen::Audio},
    {Button::Resources, SetupScreen::Resources},
    {Button::Controls, SetupScreen::Controls},
    {Button::Advanced, SetupScreen::Advanced},
    {Button::EditKeys, SetupScreen::EditKeys},
    {Button::BackToControls, SetupScreen::Controls},
}};

// Their options are named after the key templates, so showTemplates must rewrite them when a name
// changes.
constexpr std::array kTemplateChoices = {Choice::Player1Template, Choice::Player2Template,
                                         Choice::EditedTemplate};

/// The others have two.
constexpr std::array kThreeColumnChoices = {
    Choice::Resolution,     Choice::Scaler,       Choice::ScanLines,       Choice::ShowFps,
    Choice::AudioDriver,    Choice::AudioQuality, Choice::Player1Template, Choice::Player2Template,
    Choice::EditedTemplate, Choice::Retreat};

// The callbacks hold `this` and the screens hold pointers into widgets_, so an object of this
// class must stay where it was built. A copy would still point at the old one.
class SetupScreens {
public:
    SetupScreens(const StringTable& texts, const SETUP_OPTIONS& options) : widgets_(texts)
    {
        // The screens get their children and the widgets their values before open hands the focus
        // to the first screen.
        arrangeScreens();
        connectButtons();
        connectKeyEditor();
        show(options);
        open(SetupScreen::Main);
    }

    // Draws before it takes input, so wanted_ is still set when draw uses it. Once Quit has
    // cleared it this returns false, and no further pass may follow.
    bool pass()
    {
        const TimeCount start = GetTimeCounter();
        GamePaused = false;
        draw();
        SendWidgetEvents();
        SleepThreadUntil(start + kFrameTime);
        return wanted_ && !GameActivity.has(ACTF_ABORT);
    }

    // Copies by position, which works because widgets and options are arrays over the same
    // enumerations.
    [[nodiscard]] SETUP_OPTIONS chosenOptions() const
    {
        SETUP_OPTIONS options;
        std::ranges::transform(widgets_.choices, options.choices.begin(), &WIDGET_CHOICE::selected);
        std::ranges::transform(widgets_.sliders, options.sliders.begin(), &WIDGET_SLIDER::value);
        return options;
    }

private:
    // One overload for each kind lets arrange take buttons, choices, labels, sliders and plain
    // widget pointers mixed in one list.
    WIDGET* find(Button button) { return &widgets_.buttons[button]; }
    WIDGET* find(Choice choice) { return &widgets_.choices[choice]; }
    WIDGET* find(Label label) { return &widgets_.labels[label]; }
    WIDGET* find(Slider slider) { return &widgets_.sliders[slider]; }
    static WIDGET* find(WIDGET* widget) { return widget; }

    void arrange(SetupScreen screen, Backdrop backdrop, auto... children)
    {
        widgets_.screens[screen].background.frame = backdrops_[backdrop];
        widgets_.screens[screen].children = {find(children)...};
    }

    void arrangeScreens()
    {
        arrange(SetupScreen::Main, Backdrop::Main, Button::Graphics, Button::Engine, Button::Audio,
                Button::Resources, Button::Controls, Button::Advanced, Button::Quit);
        arrange(SetupScreen::Graphics, Backdrop::Devices, Choice::Resolution, Choice::FullScreen,
                Choice::Scaler, Choice::ScanLines, Button::Back);
        arrange(SetupScreen::Audio, Backdrop::Devices, Slider::MusicVolume, Slider::EffectsVolume,
                Slider::SpeechVolume, Choice::PositionalEffects, Choice::AlternativeMusic,
                Choice::RemixMusic, Button::Back);
        arrange(SetupScreen::Engine, Backdrop::Engine, Choice::MenuStyle, Choice::FontStyle,
                Choice::ScanStyle, Choice::ScrollStyle, Choice::Subtitles, Choice::SmoothZoom,
                Choice::VideoSet, Choice::ShieldStyle, Choice::Reticles, Button::Back);
        arrange(SetupScreen::Resources, Backdrop::Resources, Label::Resources, Button::Back);
        arrange(SetupScreen::Controls, Backdrop::Devices, Choice::Player1Template,
                Choice::Player2Template, Label::Controls, Button::EditKeys, Button::Back);
        arrange(SetupScreen::Advanced, Backdrop::Engine, Choice::UseOpenGl, Choice::ShowFps,
                Choice::AudioDriver, Choice::AudioQuality, Choice::Retreat, Slider::RetreatWait,
                Button::Back);

        arrange(SetupScreen::EditKeys, Backdrop::Devices, Choice::EditedTemplate, Label::EditKeys,
                &widgets_.templateName);
        // The control entries have no enumerators that find could take, so a loop adds them after
        // the template name and before the button that leads back.
        std::vector<WIDGET*>& keyEditor = widgets_.screens[SetupScreen::EditKeys].children;
        for (WIDGET_CONTROLENTRY& control : widgets_.controls)
            keyEditor.push_back(&control);
        keyEditor.push_back(find(Button::BackToControls));

        for (const Choice choice : kThreeColumnChoices)
            widgets_.choices[choice].columns = 3;
    }

    void connectButtons()
    {
        widgets_.buttons[Button::Quit].onSelect = [this] { wanted_ = nullptr; };
        // The link is captured by value, because the loop variable is gone by the time the button
        // is pressed.
        for (const ButtonLink link : kButtonLinks)
            widgets_.buttons[link.button].onSelect = [this, link] { open(link.screen); };
    }

    void connectKeyEditor()
    {
        editedTemplate().onChange = [this](int) { showTemplates(); };
        widgets_.templateName.onEdit = [this] { renameTemplate(); };
        for (WIDGET_CONTROLENTRY& entry : widgets_.controls) {
            // The slot is worked out when the callback runs, so it is that of the template then
            // being edited and the binding then highlighted. The entry can be captured by
            // reference because it is an element of widgets_.controls and not a loop copy.
            entry.onChange = [this, &entry] { rebind(slotOf(entry, entry.highlighted)); };
            entry.onDelete = [this, &entry] {
                RemoveInputState(slotOf(entry, entry.highlighted));
                showTemplates();
            };
        }
    }

    void show(const SETUP_OPTIONS& options)
    {
        for (std::size_t i = 0; WIDGET_CHOICE & choice : widgets_.choices)
            choice.selected = options.choices.at(i++);
        for (std::size_t i = 0; WIDGET_SLIDER & slider : widgets_.sliders) {
            slider.maximum = kSliderMaximum;
            slider.step = kSliderStep;
            slider.value = options.sliders.at(i++);
        }
        // The last option only says that the present size is not a listed one, so it goes when the
        // size is listed. At 640 by 480 four options are left, while a custom size keeps all five.
        if (options.choices[Choice::Resolution] != kCustomResolution)
            widgets_.choices[Choice::Resolution].options.pop_back();
        showTemplates();
    }

    void open(SetupScreen screen)
    {
        // Each visit to the key editor starts at the first template. Setting the number here does
        // not go through onChange, so the texts are refreshed by a call of their own.
        if (screen == SetupScreen::EditKeys) {
            editedTemplate().selected = 0;
            showTemplates();
        }
        wanted_ = &widgets_.screens[screen];
        wanted_->receiveFocus(WidgetEvent::Down);
    }

    void draw()
    {
        const ContextGuard context(ScreenContext);
        const bool turning = wanted_ != shown_;
        // The old picture has to be taken as the source before any of the new screen is drawn. On
        // the first pass shown_ is null, so the menu itself also comes in by a transition.
        if (turning)
            SetTransitionSource();
        const BatchGuard batch;
        // Without the graphic there is no backdrop to cover the last picture, so the screen is
        // blacked out first.
        if (!backdrops_)
            DrawFilledRectangle(kScreenRect, kBlack);
        wanted_->draw({});
        if (turning)
            ScreenTransition();
        shown_ = wanted_;
    }

    WIDGET_CHOICE& editedTemplate() { return widgets_.choices[Choice::EditedTemplate]; }

    // The place of the entry in widgets_.controls is its FlightControl number, so the entry must
    // be an element of that array and not a copy. The third entry gives control 2.
    BindingSlot slotOf(const WIDGET_CONTROLENTRY& entry, int binding)
    {
        const auto control = static_cast<FlightControl>(&entry - widgets_.controls.data());
        return {editedTemplate().selected, control, binding};
    }

    /// Brings all that shows the key templates up to date.
    void showTemplates()
    {
        for (const Choice choice : kTemplateChoices) {
            for (int i = 0; CHOICE_OPTION & option : widgets_.choices[choice].options)
                option.text = GetInputTemplateName(i++);
        }
        widgets_.templateName.value = GetInputTemplateName(editedTemplate().selected);
        for (WIDGET_CONTROLENTRY& entry : widgets_.controls) {
            for (int i = 0; std::string & binding : entry.bindings)
                binding = InterrogateInputState(slotOf(entry, i++));
        }
    }

    void renameTemplate()
    {
        // The redraw is handed over so that the screen can follow the typing. The refresh below is
        // needed either way: after a new name it corrects the choices, and after a cancelled edit
        // it puts the stored name back into the widget.
        if (EditTextWidget(widgets_.templateName, [this] { draw(); }))
            SetInputTemplateName(editedTemplate().selected, widgets_.templateName.value);
        showTemplates();
    }

    void rebind(BindingSlot slot)
    {
        // The key press that chose the entry must not be taken as the new binding, and the newly
        // bound key must not go on to act in the menu, so input is flushed on both sides.
        FlushInput();
        {
            const ContextGuard context(ScreenContext);
            DrawLabelAsWindow(widgets_.labels[Label::PressKey].lines);
        }
        RebindInputState(slot);
        showTemplates();
        FlushInput();
    }

    // Declared before widgets_, so it is destroyed after the screens whose backgrounds use its
    // frames.
    DRAWABLE backdrops_ = LoadGraphicInstance("graphics.setupmenu");
    SetupWidgets widgets_;
    const WIDGET_MENU_SCREEN* shown_ = nullptr;
    /// Null once the player has chosen to leave.
    WIDGET_MENU_SCREEN* wanted_ = nullptr;
};

} // namespace

void SetupMenu()
{
    const StringTablePtr texts = LoadStringTableInstance("text.setupmenu");
    if (!texts)
        log_fatal("PANIC: Could not find strings for the setup menu!");

    SetMenuSounds(kUsualMenuSounds);
    SetDefaultMenuRepeatDelay();
    Widget_SetWindowColors(kWindowColors);
    const SettingGuard<FONT, Widget_SetFont> font(VantrelFont);

    SetupScreens screens(*texts, GetGlobalOptions());
    DoInput([&] { return screens.pass(); }, ResetInput::Yes);

    // Quitting from here leads only to the main menu. A closed window raises the flag again.
    GameActivity.clear(ACTF_ABORT);
    // Reached however the loop ended, so changes made before an abort are applied and saved too.
    SetGlobalOptions(screens.chosenOptions());
}

} // namespace ovn
