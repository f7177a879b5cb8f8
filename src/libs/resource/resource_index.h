// The inside of the resource index, shared by its two faces, resource.h and settings.h.

#pragma once

#include "libs/resource/char_hash_table.h"
#include "libs/resource/resource.h"
#include "libs/resource/resource_value.h"

#include <map>

namespace ovn {

/// A registered type.
struct ResourceHandlers {
    const std::type_info* owner = nullptr;
    ResourceLoader load;
};

/// What one key holds: a plain value, something to load, or neither when its type is unknown.
struct ResourceDesc {
    std::string_view typeName;
    std::optional<ResourceValue> value;

    const ResourceHandlers* handlers = nullptr;
    std::string descriptor;
    std::unique_ptr<Resource> loaded;
    unsigned references = 0;
};

struct ResourceIndex {
    std::map<std::string, ResourceHandlers, std::less<>> types;
    CharHashTable<ResourceDesc> keys;
};

ResourceIndex& CurrentResourceIndex();

/// Defines the key, in place of whatever it was.
void DefineResource(std::string_view key, ResourceDesc desc);

} // namespace ovn
