// The plain values that a key can hold, and their written forms.

#pragma once

#include "libs/resource/settings.h"

#include <optional>
#include <variant>

namespace ovn {

using ResourceValue = std::variant<std::string, int, bool, ColorValue>;

/// Nothing unless `typeName` is STRING, INT32, BOOLEAN or COLOR.
std::optional<ResourceValue> ParseResourceValue(std::string_view typeName, std::string_view text);

std::string_view ResourceValueType(const ResourceValue& value);
std::string ResourceValueText(const ResourceValue& value);

} // namespace ovn
