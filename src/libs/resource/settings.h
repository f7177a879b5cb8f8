// The plain values of the resource index. A getter gives zero or "" for a key that is missing or of
// another type; a setter defines the key anew. Nothing reaches a file until SaveResourceIndex.

#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace ovn {

struct ColorValue {
    std::uint8_t red = 0;
    std::uint8_t green = 0;
    std::uint8_t blue = 0;
    std::uint8_t alpha = 0;

    bool operator==(const ColorValue&) const = default;
};

bool res_IsString(std::string_view key);
std::string res_GetString(std::string_view key);
void res_PutString(std::string_view key, std::string_view value);

bool res_IsInteger(std::string_view key);
int res_GetInteger(std::string_view key);
void res_PutInteger(std::string_view key, int value);

bool res_IsBoolean(std::string_view key);
bool res_GetBoolean(std::string_view key);
void res_PutBoolean(std::string_view key, bool value);

bool res_IsColor(std::string_view key);
ColorValue res_GetColor(std::string_view key);
void res_PutColor(std::string_view key, ColorValue value);

} // namespace ovn
