// Lays the products out as the content folder that the game mounts.

#pragma once

#include "core/job.h"

namespace ovn::content {

/// Writes "version", the base package and one archive for each add-on, each with its index.
void WriteContent(const std::string& folder, const std::string& version,
                  const std::vector<Product>& products);

} // namespace ovn::content
