/*
 * Loads the bindings of the controls, attaches them to the counters in ImmediateInputState, and
 * lets the flight bindings be shown, changed and saved. A flight binding exists in three places
 * that have to agree: its text in the resource index, its gesture in flightGestures, and its link
 * to a counter in VControl. Loading goes from the files to the index and from there to the other
 * two; RemoveInputState and RebindInputState update all three. Changes reach the player's file
 * only through SaveKeyConfiguration, which writes out the index.
 */
#include "libs/input/key_config.h"

#include "libs/file/directories.h"
#include "libs/input/input.h"
#include "libs/input/key_names.h"
#include "libs/input/virtual_controls.h"
#include "libs/log/log.h"
#include "libs/resource/resource.h"
#include "libs/resource/settings.h"
#include "libs/time/clock.h"

#include <algorithm>

namespace ovn {
namespace {

constexpr const char* kMenuPrefix = "menu.";
constexpr const char* kFlightPrefix = "keys.";
constexpr const char* kPlayersFlightKeys = "flight.cfg";

/// The controls as the key files name them.
constexpr const char* kFlightControlNames[] = {"up",     "down",    "left",  "right",
                                               "weapon", "special", "escape"};
constexpr const char* kMenuControlNames[] = {
    "pause",  "exit",    "abort",  "debug",     "fullscreen", "up",       "down", "left",
    "right",  "select",  "cancel", "special",   "pageup",     "pagedown", "home", "end",
    "zoomin", "zoomout", "delete", "backspace", "editcancel", "search",   "next"};

// These catch a missing name but not a wrong order. The names are looked up by the enum's values,
// so two swapped names would swap their controls' bindings.
static_assert(std::size(kFlightControlNames) == kNumFlightControls);
static_assert(std::size(kMenuControlNames) == static_cast<int>(MenuControl::Character));

/// The gestures of the flight controls; the resource index holds their texts.
using Gestures = std::array<VControl_Gesture, kBindingsPerFlightControl>;
constinit std::array<ControlArray<FlightControl, Gestures, kNumFlightControls>, kNumTemplates>
    flightGestures{};

// Gives both gestures of the control; the caller still has to apply slot.binding.
Gestures& GesturesOf(BindingSlot slot)
{
    return flightGestures[slot.templateIndex][slot.control];
}

ControlCounter& CounterOf(BindingSlot slot)
{
    return ImmediateInputState.flight[slot.templateIndex][slot.control];
}

// Key files count templates and bindings from 1.

std::string BindingKey(const std::string& prefix, const char* control, int binding)
{
    return prefix + control + "." + std::to_string(binding + 1);
}

std::string TemplatePrefix(int templateIndex)
{
    return kFlightPrefix + std::to_string(templateIndex + 1) + ".";
}

std::string TemplateNameKey(int templateIndex)
{
    return TemplatePrefix(templateIndex) + "name";
}

// Template 0, Up and binding 1 give "keys.1.up.2".
std::string KeyOf(BindingSlot slot)
{
    return BindingKey(TemplatePrefix(slot.templateIndex),
                      kFlightControlNames[static_cast<int>(slot.control)], slot.binding);
}

bool IsValid(BindingSlot slot, const char* caller)
{
    const auto below = [](int index, int count) { return index >= 0 && index < count; };
    if (below(slot.templateIndex, kNumTemplates) &&
        below(static_cast<int>(slot.control), kNumFlightControls) &&
        below(slot.binding, kBindingsPerFlightControl))
        return true;
    log_add(LogLevel::Warning, "%s(): invalid control index", caller);
    return false;
}

/// Binds the gesture that the resource index has under `key`, if it has one.
std::optional<VControl_Gesture> BindFromIndex(const std::string& key, ControlCounter& counter)
{
    if (!res_IsString(key))
        return std::nullopt;
    const VControl_Gesture gesture = VControl_ParseGesture(res_GetString(key));
    VControl_AddGestureBinding(gesture, counter);
    // A text that does not parse still returns a gesture, of type None. Only a missing entry
    // returns nothing, so one bad entry does not end the loop in BindMenuControls.
    return gesture;
}

void BindMenuControls()
{
    for (std::size_t control = 0; control < std::size(kMenuControlNames); ++control) {
        int binding = 0;
        // Menu controls may have any number of bindings, but numbered without a gap: with only
        // menu.up.1 and menu.up.3, the second lookup fails and the third is not reached.
        while (BindFromIndex(BindingKey(kMenuPrefix, kMenuControlNames[control], binding),
                             ImmediateInputState.menu[control]))
            ++binding;
    }
}

void BindTemplate(int templateIndex)
{
    for (int control = 0; control < kNumFlightControls; ++control) {
        for (int binding = 0; binding < kBindingsPerFlightControl; ++binding) {
            const BindingSlot slot{templateIndex, static_cast<FlightControl>(control), binding};
            // Both slots are tried, so the second can be bound without the first. A missing entry
            // empties its slot.
            GesturesOf(slot)[binding] =
                BindFromIndex(KeyOf(slot), CounterOf(slot)).value_or(VControl_Gesture{});
        }
    }
}

/// A key without a name would work until the next start and then be lost.
bool CanBeSaved(const VControl_Gesture& gesture)
{
    // Key files store the name, so it has to lead back to a key code.
    return gesture.type != GestureType::Key ||
           VControl_name2code(VControl_code2name(gesture.index)) != 0;
}

} // namespace

void LoadKeyConfiguration()
{
    LoadResourceIndex(contentDir, "menu.key", kMenuPrefix);
    LoadResourceIndex(configDir, "override.cfg", kMenuPrefix);
    LoadResourceIndex(configDir, kPlayersFlightKeys, kFlightPrefix);
    // The name of the first template, "keys.1.name", stands for the whole set: if the player's
    // file did not supply it, the default flight keys are loaded.
    if (!res_HasKey(TemplateNameKey(0)))
        LoadResourceIndex(contentDir, "ovn.key", kFlightPrefix);
    BindControls();
}

void BindControls()
{
    BindMenuControls();
    for (int templateIndex = 0; templateIndex < kNumTemplates; ++templateIndex)
        BindTemplate(templateIndex);
}

void SaveKeyConfiguration()
{
    // Template names share the prefix with the flight bindings, so both are saved, while menu
    // bindings are not.
    SaveResourceIndex(configDir, kPlayersFlightKeys, kFlightPrefix, true);
}

std::string GetInputTemplateName(int templateIndex)
{
    // Cut here as well as in SetInputTemplateName, because a name from a key file has not passed
    // through that.
    return res_GetString(TemplateNameKey(templateIndex)).substr(0, kMaxTemplateNameSize);
}

void SetInputTemplateName(int templateIndex, std::string_view name)
{
    res_PutString(TemplateNameKey(templateIndex), name.substr(0, kMaxTemplateNameSize));
}

std::string InterrogateInputState(BindingSlot slot)
{
    if (!IsValid(slot, "InterrogateInputState"))
        return {};
    // An unbound slot gives an empty text, just as an invalid one does.
    return DescribeGesture(GesturesOf(slot)[slot.binding]);
}

void RemoveInputState(BindingSlot slot)
{
    if (!IsValid(slot, "RemoveInputState"))
        return;
    Gestures& gestures = GesturesOf(slot);
    // The slot is emptied before the count, which therefore finds the gesture only in the other
    // slot. If both slots held the same key, removing one leaves the counter bound for the other.
    const VControl_Gesture removed = std::exchange(gestures[slot.binding], {});
    if (std::ranges::count(gestures, removed) == 0)
        VControl_RemoveGestureBinding(removed, CounterOf(slot));
    res_Remove(KeyOf(slot));
}

void RebindInputState(BindingSlot slot)
{
    if (!IsValid(slot, "RebindInputState"))
        return;
    // The old binding goes before the wait, so if the player quits without choosing, the slot
    // stays empty.
    RemoveInputState(slot);
    // Throws away a gesture made earlier, such as the key press that started the rebinding, which
    // would otherwise be taken as the answer.
    VControl_TakeLastGesture();
    for (; !QuitPosted; TaskSwitch()) {
        const std::optional<VControl_Gesture> gesture = VControl_TakeLastGesture();
        // Adding the binding comes last because it takes effect at once. A gesture that fails a
        // test here is passed over and the wait goes on, without a time limit.
        if (gesture && CanBeSaved(*gesture) &&
            VControl_AddGestureBinding(*gesture, CounterOf(slot))) {
            GesturesOf(slot)[slot.binding] = *gesture;
            return res_PutString(KeyOf(slot), VControl_DumpGesture(*gesture));
        }
    }
}

} // namespace ovn
