/*
 * Reads and writes plain values straight in the resource index, with no copy of its own. A key
 * counts as found only when its variant holds exactly the type asked for, so an integer getter
 * does not see a boolean. Putting a value over a key of another type, even one that loads an
 * object, replaces its whole descriptor through DefineResource.
 */
#include "libs/resource/settings.h"

#include "libs/log/log.h"
#include "libs/resource/resource_index.h"

namespace ovn {
namespace {

// The pointer leads into the index entry, so it must not be kept past a redefinition or removal of
// the key.
template <typename Value>
Value* Find(std::string_view key)
{
    ResourceDesc* desc = CurrentResourceIndex().keys.find(key);
    return desc && desc->value ? std::get_if<Value>(&*desc->value) : nullptr;
}

template <typename Value>
Value Get(std::string_view key)
{
    const Value* value = Find<Value>(key);
    return value ? *value : Value{};
}

/// A key of the right type changes in place, and so keeps its line in the settings file.
template <typename Value>
void Put(std::string_view key, const Value& value)
{
    if (auto* current = Find<Value>(key))
        *current = value;
    else
        DefineResource(key, {.typeName = ResourceValueType(value), .value = value});
}

} // namespace

bool res_IsString(std::string_view key)
{
    return Find<std::string>(key) != nullptr;
}

std::string res_GetString(std::string_view key)
{
    return Get<std::string>(key);
}

void res_PutString(std::string_view key, std::string_view value)
{
    // Makes sure that the second Find below cannot return null. A new key starts as "undefined",
    // which has 9 characters, so a first value of 10 or more also logs the reallocation message.
    if (!Find<std::string>(key))
        DefineResource(key, {.typeName = "STRING", .value = std::string("undefined")});
    std::string& text = *Find<std::string>(key);
    if (value.size() > text.size())
        log_add(LogLevel::Warning, "Reallocating string space for '%s'", std::string(key).c_str());
    text = value;
}

bool res_IsInteger(std::string_view key)
{
    return Find<int>(key) != nullptr;
}

int res_GetInteger(std::string_view key)
{
    return Get<int>(key);
}

void res_PutInteger(std::string_view key, int value)
{
    Put(key, value);
}

bool res_IsBoolean(std::string_view key)
{
    return Find<bool>(key) != nullptr;
}

bool res_GetBoolean(std::string_view key)
{
    return Get<bool>(key);
}

void res_PutBoolean(std::string_view key, bool value)
{
    Put(key, value);
}

bool res_IsColor(std::string_view key)
{
    return Find<ColorValue>(key) != nullptr;
}

ColorValue res_GetColor(std::string_view key)
{
    return Get<ColorValue>(key);
}

void res_PutColor(std::string_view key, ColorValue value)
{
    Put(key, value);
}

} // namespace ovn
