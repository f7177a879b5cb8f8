// Finds the assets and builds them, side by side.

#pragma once

#include "core/cache.h"

namespace ovn::content {

/// The assets of every manifest and text table in and below `folder`.
Catalogue ScanAssets(const std::string& folder);

struct BuildResult {
    std::vector<Product> products;
    std::vector<std::string> errors;
    int rebuilt = 0;
};

/// Builds the assets whose names begin with `prefix`, or fetches them from the cache.
BuildResult BuildAssets(const Catalogue& catalogue, const Cache& cache,
                        std::string_view prefix = "");

} // namespace ovn::content
