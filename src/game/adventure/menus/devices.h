// The artefacts that the story puts aboard, and what using each of them does.

#pragma once

#include <cstdint>
#include <vector>

namespace ovn {

/// In the order of their names and icons. Saved games store these numbers.
enum class Device : std::uint8_t {
    PocketDoor,
    Polly,
    Boiler,
    PilotLight,
    Infuser,
    Helix,
    Spindle,
    BrokenVuzizi,
    PatchedVuzizi,
    MendedVuzizi,
    PerfectVuzizi,
    Tapers,
    DovedHailer,
    ErudavHailer,
    Wadding = 17,
    FirstEggshell,
    SecondEggshell,
    ThirdEggshell,
    VaultTicket,
    Hearthrug,
    Hinge = 24,
    GoldStar,
    LoyaltyCard,
    TallyPost,
};

inline constexpr std::size_t kDeviceCount = 28;

/// The first `limit` devices that are aboard.
std::vector<Device> InventoryDevices(std::size_t limit = kDeviceCount);

enum class DeviceResult {
    Refused,
    Used,
    UsedAndHeard, ///< It has played its own sound.
};

/// May open a portal, call for an encounter or end the game; the menus then close.
DeviceResult UseDevice(Device device);

/// True when the screen that opened it may simply go on. False at once without any device.
bool DevicesMenu();

} // namespace ovn
