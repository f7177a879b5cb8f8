// The resource index: the one table from dotted keys ("music.credits") to content and settings.
// Start-up uses it on the main thread; after that only the game thread does.
//
// A library registers a type with a function that loads it, and callers ask for what it returns:
//
//     std::unique_ptr<Tune> LoadTune(std::string_view path);
//     InstallResTypeVectors("MUSICRES", LoadTune);
//     auto tune = res_LoadInstance<std::unique_ptr<Tune>>("music.credits");

#pragma once

#include "libs/vfs/repository.h"

#include <functional>
#include <typeinfo>
#include <utility>

namespace ovn {

/// Something loaded, of any type.
struct Resource {
    virtual ~Resource() = default;
};

/// `Owner` owns the loaded object and is false when empty, as unique_ptr and optional are.
template <typename Owner>
struct ResourceOf final : Resource {
    explicit ResourceOf(Owner loaded) : owner(std::move(loaded)) {}
    Owner owner;
};

/// Loads from a key's descriptor, the text after "TYPE:". Null on failure.
using ResourceLoader = std::function<std::unique_ptr<Resource>(std::string_view descriptor)>;

/// Forgets every key. The registered types stay.
void UninitResourceSystem();

bool InstallResTypeVectors(std::string_view typeName, const std::type_info& owner,
                           ResourceLoader load);

/// Registers a type; this must come before any key of it is defined. False when the name is taken.
template <typename Owner>
bool InstallResTypeVectors(std::string_view typeName, Owner (*load)(std::string_view descriptor))
{
    const auto boxed = [load](std::string_view descriptor) -> std::unique_ptr<Resource> {
        Owner owner = load(descriptor);
        return owner ? std::make_unique<ResourceOf<Owner>>(std::move(owner)) : nullptr;
    };
    return InstallResTypeVectors(typeName, typeid(Owner), boxed);
}

/// Defines or redefines a key from a text of the form "TYPE:descriptor".
void process_resource_desc(std::string_view key, std::string_view value);

/// Defines the keys of a property file, each with `prefix` in front. False when it cannot be read.
bool LoadResourceIndex(const uio_DirHandle& dir, std::string_view fileName,
                       std::string_view prefix = "");

/// Replaces the file by the strings, integers, booleans and colours whose keys begin with `prefix`.
bool SaveResourceIndex(const uio_DirHandle& dir, std::string_view fileName, std::string_view prefix,
                       bool stripPrefix);

bool res_HasKey(std::string_view key);
bool res_Remove(std::string_view key);

/// "STRING", "GFXRES" and so on; empty, with a warning, for an undefined key.
std::string_view res_GetResourceType(std::string_view key);

/// Loads the key's object on first use and counts a reference to it; the index keeps it. Null
/// unless the key's type loads an `owner`. A key of a type that is not registered ("FOO:bar", or
/// a value without any type) holds that whole text as a ResourceOf<std::string>, which stays in
/// the index.
Resource* res_GetResource(std::string_view key, const std::type_info& owner);

/// Gives a reference back; the object goes with the last one.
void res_FreeResource(std::string_view key);

/// Takes a loaded object that nobody else refers to out of the index.
std::unique_ptr<Resource> res_DetachResource(std::string_view key);

/// A fresh copy of the key's object, which the caller owns. Empty when the key is undefined, fails
/// to load, or is of a type that does not load an `Owner`.
template <typename Owner>
Owner res_LoadInstance(std::string_view key)
{
    if (!res_GetResource(key, typeid(Owner)))
        return {};
    const std::unique_ptr<Resource> resource = res_DetachResource(key);
    if (!resource) {
        res_FreeResource(key);
        return {};
    }
    return std::move(static_cast<ResourceOf<Owner>&>(*resource).owner);
}

} // namespace ovn
