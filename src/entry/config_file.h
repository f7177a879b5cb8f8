// The settings in "ovn.cfg", which the setup menu writes. A wrong value in it is never an error.

#pragma once

#include "entry/startup_options.h"

namespace ovn {

/// Reads the file into the resource index, and calls TakeConfigSettings().
void LoadConfigFile(StartupOptions& options);

/// Fills the settings that the command line left open from the index's "config." keys.
void TakeConfigSettings(StartupOptions& options);

} // namespace ovn
