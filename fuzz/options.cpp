// The first line is a command line, with its arguments between blanks; the rest is "ovn.cfg".

#include "entry/command_line.h"
#include "entry/config_file.h"
#include "libs/log/log.h"
#include "libs/resource/property_file.h"
#include "libs/resource/resource.h"
#include "libs/strings/string_bank.h"

// Feeds one input to both sources of options, in the order in which they take effect here: the
// command line is parsed first, then the settings are loaded and applied to the options it
// produced.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    using namespace ovn;
    // Being static, the log is redirected only once in the process, not for every input.
    [[maybe_unused]] static const auto* const quiet = log_setOutput(std::fopen("/dev/null", "w"));

    const auto parts = SplitString({reinterpret_cast<const char*>(data), size}, '\n', 2);
    if (parts.empty())
        return 0;
    const auto words = SplitString(parts.front(), ' ');
    CommandLine commandLine = ParseCommandLine({words.begin(), words.end()});

    // Without a line break there is a single part, which then serves as both the command line and
    // the settings.
    PropFile_from_string(parts.back(), process_resource_desc, "config.");
    TakeConfigSettings(commandLine.options);
    UninitResourceSystem();
    return 0;
}
