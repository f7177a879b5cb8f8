/*
 * Turns texts such as "INT32:5" into descriptors in one process-wide table, and loads, counts and
 * gives up the objects behind them. Describe settles what a key is once, when it is defined: a
 * parsed value, a handler with a descriptor to load later, or a kept text. So a type has to be
 * registered before an index that uses it is read. Loading waits for res_GetResource, whose
 * references are given back through res_FreeResource or ended by res_DetachResource.
 */
#include "libs/resource/resource.h"

#include "libs/log/log.h"
#include "libs/resource/property_file.h"
#include "libs/resource/resource_index.h"
#include "libs/vfs/file.h"

namespace ovn {
namespace {

constexpr std::string_view kUnknownType = "UNKNOWNRES";
constexpr std::size_t kLongestTypeName = 27;
/// What a settings file holds of a value.
constexpr std::size_t kLongestSavedValue = 255;

ResourceDesc* Find(std::string_view key)
{
    return CurrentResourceIndex().keys.find(key);
}

/// As Find, but an absent key is worth a warning; `what` is what the caller wanted of it.
ResourceDesc* Require(std::string_view key, const char* what)
{
    ResourceDesc* desc = Find(key);
    if (!desc && key.empty())
        log_add(LogLevel::Warning, "Trying to get %snull resource", what);
    else if (!desc)
        log_add(LogLevel::Warning, "Trying to get %sundefined resource '%s'", what,
                std::string(key).c_str());
    return desc;
}

/// A key of a type that nobody registered keeps its text, so that it can still be read.
ResourceDesc Unknown(std::string_view text)
{
    // With neither a value nor handlers, such a key is skipped by SaveResourceIndex and is never
    // reference counted.
    return {.typeName = kUnknownType,
            .loaded = std::make_unique<ResourceOf<std::string>>(std::string(text))};
}

// Tries the plain value types first, then the registered ones, so a registered type named like a
// plain one would never be reached.
ResourceDesc Describe(const std::string& key, std::string_view text)
{
    const std::size_t colon = text.find(':');
    if (colon == std::string_view::npos) {
        log_add(LogLevel::Warning, "Could not find type information for resource '%s'",
                key.c_str());
        return Unknown(text);
    }

    // The name is cut as InstallResTypeVectors cuts it, so an overlong name still matches. The
    // descriptor starts after the real colon, wherever the cut fell.
    const std::string typeName(text.substr(0, std::min(colon, kLongestTypeName)));
    const std::string_view descriptor = text.substr(colon + 1);
    if (const auto value = ParseResourceValue(typeName, descriptor))
        return {.typeName = ResourceValueType(*value), .value = value};

    const auto& types = CurrentResourceIndex().types;
    // The descriptor keeps a view of the map's key and a pointer to its handlers. Nodes of a
    // std::map stay where they are when others are added, so both hold as long as the type is not
    // erased.
    if (const auto type = types.find(typeName); type != types.end())
        return {.typeName = type->first,
                .handlers = &type->second,
                .descriptor = std::string(descriptor)};

    // An explicit "UNKNOWNRES:a" keeps just "a", whereas an unregistered "FOO:a" keeps the whole
    // "FOO:a" below.
    if (typeName == kUnknownType)
        return Unknown(descriptor);
    log_add(LogLevel::Warning, "Illegal type 'sys.%s' for resource '%s'; treating as UNKNOWNRES",
            typeName.c_str(), key.c_str());
    return Unknown(text);
}

} // namespace

ResourceIndex& CurrentResourceIndex()
{
    // Allocated once and never destroyed, so code that runs during program exit can still use the
    // index.
    static auto& index = *new ResourceIndex;
    return index;
}

void DefineResource(std::string_view key, ResourceDesc desc)
{
    // Going through res_Remove gives the warning when the old object is still referenced.
    res_Remove(key);
    CurrentResourceIndex().keys.add(key, std::move(desc));
}

void UninitResourceSystem()
{
    CurrentResourceIndex().keys = {};
}

bool InstallResTypeVectors(std::string_view typeName, const std::type_info& owner,
                           ResourceLoader load)
{
    ResourceHandlers handlers{.owner = &owner, .load = std::move(load)};
    auto& types = CurrentResourceIndex().types;
    // emplace leaves an existing entry as it was, so the first registration of a name wins and a
    // later one returns false.
    return types.emplace(typeName.substr(0, kLongestTypeName), std::move(handlers)).second;
}

void process_resource_desc(std::string_view key, std::string_view value)
{
    DefineResource(key, Describe(std::string(key), value));
}

bool LoadResourceIndex(const uio_DirHandle& dir, std::string_view fileName, std::string_view prefix)
{
    return PropFile_from_filename(dir, fileName, process_resource_desc, prefix);
}

bool SaveResourceIndex(const uio_DirHandle& dir, std::string_view fileName, std::string_view prefix,
                       bool stripPrefix)
{
    std::string text;
    CurrentResourceIndex().keys.forEach([&](std::string_view key, const ResourceDesc& desc) {
        // Keys that load an object have no value and are left out, so a saved file holds settings
        // only.
        if (!desc.value || !key.starts_with(prefix))
            return;
        // With prefix "config." and stripPrefix set, "config.sfx" holding 5 becomes "sfx =
        // INT32:5". Loading that file with the same prefix restores the full key, and the reader
        // trims the "\r" as white space.
        text.append(key.substr(stripPrefix ? prefix.size() : 0)).append(" = ");
        const std::string value = ResourceValueText(*desc.value);
        text.append(desc.typeName).append(":").append(value.substr(0, kLongestSavedValue));
        text.append("\r\n");
    });
    return uio_replaceFile(dir, fileName, AsBytes(text));
}

bool res_HasKey(std::string_view key)
{
    return Find(key) != nullptr;
}

bool res_Remove(std::string_view key)
{
    // This only warns; the key is removed even while references to it are out.
    if (const ResourceDesc* desc = Find(key); desc && desc->references > 0)
        log_add(LogLevel::Warning, "WARNING: Replacing '%s' while it is live",
                std::string(key).c_str());
    return CurrentResourceIndex().keys.remove(key);
}

std::string_view res_GetResourceType(std::string_view key)
{
    const ResourceDesc* desc = Require(key, "type of ");
    return desc ? desc->typeName : "";
}

Resource* res_GetResource(std::string_view key, const std::type_info& owner)
{
    ResourceDesc* desc = Require(key, "");
    if (!desc)
        return nullptr;
    // The kept text is handed out without counting a reference, so there is nothing to give back
    // for it.
    if (desc->typeName == kUnknownType && owner == typeid(std::string))
        return desc->loaded.get();
    // Plain values and unknown types have no handlers, so that test must come before the
    // dereference. The owner check is what makes the static_cast in res_LoadInstance valid.
    if (!desc->handlers || *desc->handlers->owner != owner) {
        log_add(LogLevel::Warning, "Warning: resource '%s' is of the wrong type (%s).",
                std::string(key).c_str(), std::string(desc->typeName).c_str());
        return nullptr;
    }
    // After a failed load the object stays null and the count stays as it was, so the next call
    // tries again.
    if (!desc->loaded)
        desc->loaded = desc->handlers->load(desc->descriptor);
    if (desc->loaded)
        ++desc->references;
    return desc->loaded.get();
}

// Misuse is logged at debug level and changes nothing. The count is tested for zero before it is
// lowered, so it cannot wrap.
void res_FreeResource(std::string_view key)
{
    ResourceDesc* desc = Find(key);
    if (!desc)
        log_add(LogLevel::Debug, "Warning: trying to free an unrecognised resource.");
    else if (!desc->handlers)
        log_add(LogLevel::Debug, "Warning: trying to free a non-heap resource.");
    else if (desc->references == 0)
        log_add(LogLevel::Debug, "Warning: freeing an unreferenced resource.");
    else if (--desc->references == 0)
        desc->loaded.reset();
}

std::unique_ptr<Resource> res_DetachResource(std::string_view key)
{
    ResourceDesc* desc = Find(key);
    // Only res_GetResource raises the count, and only with an object loaded, so a count of 1 means
    // the caller holds the sole reference.
    if (desc && desc->references == 1) {
        // The key itself stays defined. With the count at zero and the pointer moved out, the next
        // res_GetResource loads a fresh object.
        desc->references = 0;
        return std::move(desc->loaded);
    }
    if (!desc)
        log_add(LogLevel::Debug, "Warning: trying to detach from an unrecognised resource.");
    else if (!desc->handlers)
        log_add(LogLevel::Debug, "Warning: trying to detach from a non-heap resource.");
    else if (!desc->loaded)
        log_add(LogLevel::Debug, "Warning: trying to detach from a not loaded resource.");
    else
        log_add(LogLevel::Debug, "Warning: trying to detach a resource referenced %u times",
                desc->references);
    return nullptr;
}

} // namespace ovn
