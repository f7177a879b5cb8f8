// Reading the command line, and describing it to the player.

#pragma once

#include "entry/startup_options.h"

namespace ovn {

enum class RunMode { Normal, Usage, Version };

struct CommandLine {
    RunMode runMode = RunMode::Normal;
    StartupOptions options;
    /// The first mistake ends the parsing; what came before it stands.
    std::optional<std::string> error;
};

/// The first argument is the program's name.
CommandLine ParseCommandLine(std::vector<std::string> arguments);

/// Logs the list of options to standard output.
void PrintUsage();

} // namespace ovn
