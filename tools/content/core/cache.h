// Keeps the product of each asset between runs.

#pragma once

#include "core/job.h"

namespace ovn::content {

class Cache {
public:
    /// Products that were stored under another `edition` of the builder's code do not count.
    Cache(std::string folder, std::uint64_t edition);

    /// The stored product, if none of its inputs has changed.
    std::optional<Product> fetch(const Catalogue& catalogue, const std::string& name) const;
    void store(const std::string& name, const Product& product) const;

private:
    std::string folder_;
    std::string edition_;
};

/// A digest of the builder's sources in `folder`. It leaves out those that only register things,
/// which are inputs of just the assets that use them.
std::uint64_t CodeEdition(const std::string& folder);

} // namespace ovn::content
