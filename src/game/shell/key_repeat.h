// Turns held controls into pulses.

#pragma once

#include "game/shell/input_state.h"

namespace ovn {

class KeyRepeater {
public:
    /// Restarts every timer, and returns the previous setting.
    KeyRepeat configure(KeyRepeat repeat, TimeCount now);

    /// The pulses for the controls that are held at this refresh.
    INPUT_STATE update(const INPUT_STATE& held, TimeCount now);

    /// Makes whatever is held at the next refresh count as newly pressed.
    void forgetHeld();

private:
    struct Timer {
        bool wasHeld = false;
        TimeCount lastPulse = 0;
        TimeCount delay = 0;
    };

    [[nodiscard]] bool isDue(Timer& timer, bool isHeld, TimeCount now) const;

    KeyRepeat repeat_;
    PerControl<Timer> timers_;
    Timer gestaltTimer_;
};

bool AnyActive(const INPUT_STATE& state);

} // namespace ovn
