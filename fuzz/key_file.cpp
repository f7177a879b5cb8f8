// Binds the controls from a key file, then shows and removes whatever came of it.

#include "libs/bytes/byte_order.h"
#include "libs/input/key_config.h"
#include "libs/input/virtual_controls.h"
#include "libs/resource/property_file.h"
#include "libs/resource/resource.h"

#include <cstdlib>

using namespace ovn;

// Reads the input as key settings, turns them into bindings, then visits every slot of every
// template to describe its binding and remove it. The settings must be loaded before BindControls,
// and the resource system is closed at the end so that one input leaves no settings for the next.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    VControl_Init([](int joystick) {
        return joystick == 0 ? std::optional(JoystickParts{2, 8, 1}) : std::nullopt;
    });
    // The same text is loaded under both prefixes, so one input can supply menu keys and flight
    // keys.
    for (const char* prefix : {"menu.", "keys."})
        PropFile_from_string(AsText({data, size}), process_resource_desc, prefix);
    BindControls();

    for (int templateIndex = 0; templateIndex < kNumTemplates; ++templateIndex) {
        if (GetInputTemplateName(templateIndex).size() > kMaxTemplateNameSize)
            std::abort();
        for (int control = 0; control < kNumFlightControls; ++control) {
            const BindingSlot slot{templateIndex, static_cast<FlightControl>(control)};
            InterrogateInputState(slot);
            RemoveInputState(slot);
        }
    }
    UninitResourceSystem();
    return 0;
}
