// Building the one file tree that the game sees. From the top down its layers are: the shadow
// archives of chosen add-ons, the content directory, the package archives, and the configuration
// directory, which alone is writable.
//
// Call these in the order given. A directory that cannot be used ends the program.

#pragma once

#include <optional>
#include <string>
#include <vector>

namespace ovn {

void initIO();

void prepareConfigDir(const std::optional<std::string>& path);

/// Without a path, the content is looked for around the working directory.
void prepareContentDir(const std::optional<std::string>& path,
                       const std::optional<std::string>& addonPath);

void prepareMeleeDir();
void prepareSaveDir();
void prepareShadowAddons(const std::vector<std::string>& addons);

void uninitIO();

} // namespace ovn
