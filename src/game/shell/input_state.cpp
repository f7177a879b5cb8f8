/*
 * Produces the held and the pulsed state once per pass of a screen's loop. Pause and exit keys
 * seen in one refresh only set a request, which the next refresh serves before it reads the
 * controls.
 */
#include "game/shell/input_state.h"

#include "game/shell/dialogs.h"
#include "game/shell/key_repeat.h"
#include "game/shell/options.h"
#include "libs/input/input.h"

namespace ovn {
namespace {

KeyRepeater repeater;
std::atomic<bool> isFlushRequested = false;
// A count, not a flag, since these guards nest. Requests made meanwhile stay set and are served
// after the last guard has gone.
int uninterruptedDepth = 0;

void ServeRequests()
{
    if (uninterruptedDepth > 0)
        return;
    if (GamePaused)
        PauseGame();
    if (ExitRequested)
        ConfirmExit();
}

} // namespace

bool Held(int side, FlightControl control)
{
    return CurrentInputState.flight[PlayerControls[side]][control] != 0;
}

bool Pulsed(int side, FlightControl control)
{
    return PulsedInputState.flight[PlayerControls[side]][control] != 0;
}

void UpdateInputState()
{
    ServeRequests();
    // Reads and clears in one step, so a request that the main thread makes at this moment is not
    // lost. The repeater has no lock, which is why only the flag crosses threads.
    if (isFlushRequested.exchange(false))
        repeater.forgetHeld();

    CurrentInputState = BeginInputFrame();
    PulsedInputState = repeater.update(CurrentInputState, GetTimeCounter());
    if (Held(MenuControl::Pause))
        GamePaused = true;
    if (Held(MenuControl::Exit))
        ExitRequested = true;
}

bool AnyButtonPress()
{
    UpdateInputState();
    return AnyActive(CurrentInputState);
}

void FlushInput()
{
    ZEB_ResetControls();
    PulsedInputState = {};
    repeater.forgetHeld();
}

void RequestInputFlush()
{
    ZEB_ResetControls();
    isFlushRequested = true;
}

ScopedUninterrupted::ScopedUninterrupted()
{
    ++uninterruptedDepth;
}

ScopedUninterrupted::~ScopedUninterrupted()
{
    --uninterruptedDepth;
}

KeyRepeat SetMenuRepeatDelay(KeyRepeat repeat)
{
    return repeater.configure(repeat, GetTimeCounter());
}

void SetDefaultMenuRepeatDelay()
{
    SetMenuRepeatDelay(kMenuKeyRepeat);
}

} // namespace ovn
