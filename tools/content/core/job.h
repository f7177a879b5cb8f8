// The building of one asset: all that a kind of asset sees of the builder.
//
//     void BuildPoem(Job& job)
//     {
//         job.addResource("STRTAB", ".txt", job.read(job.asset().path(1)));
//     }
//     const AssetKind kPoem("poem", BuildPoem);
//
// Jobs run side by side, and are run again only when something that they asked for has changed. So
// a kind keeps no state, and takes all its input through its job.

#pragma once

#include "core/registry.h"
#include "core/statement.h"
#include "libs/bytes/byte_order.h"

#include <memory>

namespace ovn::content {

/// Every asset by its name, which is the first word of its statement.
using Catalogue = std::map<std::string, Statement, std::less<>>;

/// How much of a product goes into the content.
enum class Delivery : std::uint8_t {
    Whole,
    Unlisted, ///< The files but no keys: slide shows name what they use by path.
    Internal, ///< Nothing: the asset only serves others.
};

/// What a job made, and what from.
struct Product {
    Delivery delivery = Delivery::Whole;
    std::string pack;                          ///< The add-on; empty for the base package.
    std::map<std::string, std::string> files;  ///< Bytes by path from the content root.
    std::map<std::string, std::string> keys;   ///< "TYPE:descriptor" by resource key.
    std::map<std::string, std::string> masks;  ///< Digests of collision masks by resource key.
    std::map<std::string, std::string> inputs; ///< Digests of files and assets that were used.
};

class Job {
public:
    Job(const Catalogue& catalogue, const Statement& asset);

    const Statement& asset() const { return asset_; }
    const std::string& name() const { return asset_.word(0); }

    /// A source file. The bytes last as long as the job.
    const std::string& read(const std::string& path);

    /// The statement of another asset, which `user` refers to.
    const Statement& use(std::string_view name, const Statement& user);

    /// The function registered under `name`, or null.
    template <typename Function>
    Function* lookUp(const std::string& name)
    {
        const auto& entries = Registered<Function>::entries();
        const auto entry = entries.find(name);
        if (entry == entries.end())
            return nullptr;
        noteFile(entry->second.sourceFile);
        return entry->second.function;
    }

    /// What `make` returns, made only once in this job for each type and `name`.
    template <typename Make>
    const auto& once(const std::string& name, Make make)
    {
        using Value = decltype(make());
        std::shared_ptr<void>& slot = made_[typeid(Value).name() + name];
        if (!slot)
            slot = std::make_shared<Value>(make());
        return *static_cast<const Value*>(slot.get());
    }

    /// Where the files of a key go: "music.battle" gives "music/battle", to which an ending is
    /// added.
    std::string pathOf(std::string_view key) const;

    void addFile(const std::string& path, std::string_view bytes);
    void addKey(const std::string& key, std::string_view type, std::string_view descriptor);
    void addMaskDigest(const std::string& key, std::uint64_t digest);

    /// The usual case: one file, and the asset's name as its key.
    void addResource(std::string_view type, std::string_view ending, std::string_view bytes);

    /// Builds the asset by its kind.
    Product run();

private:
    void noteFile(const std::string& path);

    const Catalogue& catalogue_;
    Statement asset_;
    Product product_;
    std::map<std::string, std::shared_ptr<void>> made_;
};

using AssetKind = Registered<void(Job&)>;

/// The present digest of something named in Product::inputs; empty when it is gone.
std::string InputDigest(const Catalogue& catalogue, const std::string& input);

} // namespace ovn::content
