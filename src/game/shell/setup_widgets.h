// The widgets of the setup menu, and the reading of their words from "text.setupmenu".

#pragma once

#include "game/shell/setup_options.h"
#include "libs/graphics/widgets.h"
#include "libs/input/controls.h"
#include "libs/strings/string_table.h"

namespace ovn {

// All three are in the order of the table.

enum class SetupScreen {
    Main,
    Graphics,
    Audio,
    Engine,
    Resources,
    Controls,
    Advanced,
    EditKeys,
    Count,
};

enum class SetupButton {
    Quit,
    Back,
    Graphics,
    Engine,
    Audio,
    Resources,
    Controls,
    Advanced,
    EditKeys,
    BackToControls,
    Count,
};

enum class SetupLabel { Resources, Controls, EditKeys, PressKey, Count };

struct SetupWidgets {
    /// A damaged table ends the program.
    explicit SetupWidgets(const StringTable& texts);

    SetupArray<SetupScreen, WIDGET_MENU_SCREEN> screens;
    SetupArray<SetupChoice, WIDGET_CHOICE> choices;
    SetupArray<SetupSlider, WIDGET_SLIDER> sliders;
    SetupArray<SetupButton, WIDGET_BUTTON> buttons;
    SetupArray<SetupLabel, WIDGET_LABEL> labels;
    WIDGET_TEXTENTRY templateName;
    std::array<WIDGET_CONTROLENTRY, kNumFlightControls> controls;
};

} // namespace ovn
