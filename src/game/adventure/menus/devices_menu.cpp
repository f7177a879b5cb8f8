// The list of devices in the status panel.

#include "game/adventure/flagship/panel_list.h"
#include "game/adventure/flagship/pictures.h"
#include "game/adventure/flagship/status_panel.h"
#include "game/adventure/menus/devices.h"
#include "game/shell/menu_keys.h"
#include "game/shell/sounds.h"
#include "game/state/story.h"

namespace ovn {
namespace {

// Five rows to a page, both for drawing and for the distance that a page key moves.
constexpr int kRowsPerPage = 5;

// A device's name is split at its first space into two lines; a name without a space fills just
// the upper one. Icon, bar and text share one offset, so row 3 sits 54 pixels below row 0.
void DrawDevice(Device device, int row, bool highlighted)
{
    constexpr int kRowPitch = 18;
    constexpr int kLinePitch = 7;
    constexpr POINT kIconAt = {4, 34};
    constexpr RECT kBar = {20, 35, 41, 2 * kLinePitch};

    const POINT down = {0, kRowPitch * row};
    DrawStamp({kIconAt + down, DeviceIcon(static_cast<int>(device))});
    DrawFilledRectangle(kBar.movedBy(down), highlighted ? kFaintInk : kPanelBlue);

    const std::string_view name = GameString(GameText::DevicePocketDoor, static_cast<int>(device));
    const std::size_t space = name.find(' ');
    const COLOR ink = highlighted ? kBrightInk : kPlainInk;
    const POINT baseline = kBar.center() + down - POINT{0, 1};
    const FontGuard font(TinyFont);
    font_DrawText({baseline, name.substr(0, space), Align::Center}, ink);
    if (space != std::string_view::npos)
        font_DrawText({baseline + POINT{0, kLinePitch}, name.substr(space + 1), Align::Center},
                      ink);
}

void DrawDevicesDisplay(std::span<const Device> devices, int current)
{
    const ContextGuard context(StatusContext);
    const BatchGuard batch;
    DrawPanelList(GameText::DevicesTitle);
    // The page follows from the selection and is not stored: with current at 7, top is 5 and
    // devices 5 to 9 are drawn, or fewer if the list ends sooner.
    const int top = current - current % kRowsPerPage;
    for (int i = top; i < top + kRowsPerPage && i < std::ssize(devices); ++i)
        DrawDevice(devices[static_cast<std::size_t>(i)], i - top, i == current);
}

bool DoManipulateDevices(std::span<const Device> devices, int& current)
{
    if (GameActivity.has(ACTF_ABORT) || Pulsed(MenuControl::Cancel))
        return false;
    if (Pulsed(MenuControl::Select)) {
        const DeviceResult result = UseDevice(devices[static_cast<std::size_t>(current)]);
        if (result != DeviceResult::UsedAndHeard)
            PlayMenuSound(result == DeviceResult::Used ? MenuSound::Invoke : MenuSound::Error);
        // Just a refusal keeps the menu open. After any other result the loop ends, so the list
        // taken when the menu opened is not used again.
        return result == DeviceResult::Refused;
    }

    // The list must not be empty, or the clamp's bounds would be reversed. The selection stops at
    // the ends: a page down from 10 in a list of 12 asks for 15 and gets 11.
    const int last = static_cast<int>(devices.size()) - 1;
    const int next = std::clamp(current + PulsedStep() + PulsedPage() * kRowsPerPage, 0, last);
    if (std::exchange(current, next) != next)
        DrawDevicesDisplay(devices, current);
    SleepThread(kMenuFrame);
    return true;
}

} // namespace

bool DevicesMenu()
{
    const std::vector<Device> devices = InventoryDevices();
    if (devices.empty())
        return false;

    int current = 0;
    DrawDevicesDisplay(devices, current);
    SetMenuSounds({.move = kArrowKeys | kPageUpKey | kPageDownKey, .select = kSelectKey});
    DoInput([&] { return DoManipulateDevices(devices, current); }, ResetInput::Yes);
    // Restored ahead of the returns below, so that no way out of the loop leaves this menu's
    // sounds set.
    SetMenuSounds(kUsualMenuSounds);
    if (GlobData.sis.crew == kFlagshipLost || GameActivity.has(ACTF_ABORT))
        return false;

    ClearSISRect(SIS_PANEL_ALL);
    return GS_SPAWNED_PORTAL == 0 && !GameActivity.has(ACTF_GO_ENCOUNTER);
}

} // namespace ovn
