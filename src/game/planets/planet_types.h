// The names of the kinds of world, as resource keys spell them.

#pragma once

#include <array>
#include <string_view>

namespace ovn {

inline constexpr std::array<std::string_view, 59> planet_types = {
    "oolite",      "yttric",      "quasidegenerate", "lanthanide", "treasure",    "urea",
    "metal",       "radioactive", "opalescent",      "cyanic",     "acid",        "alkali",
    "halide",      "green",       "copper",          "carbide",    "ultramarine", "noble",
    "azure",       "chondrite",   "purple",          "superdense", "pellucid",    "dust",
    "crimson",     "cimmerian",   "infrared",        "selenic",    "auric",       "fluorescent",
    "ultraviolet", "plutonic",    "rainbow",         "shattered",  "sapphire",    "organic",
    "xenolithic",  "redux",       "primordial",      "emerald",    "chlorine",    "magnetic",
    "water",       "telluric",    "hydrocarbon",     "iodine",     "vinylogous",  "ruby",
    "magma",       "maroon",      "bluegas",         "cyangas",    "greengas",    "greygas",
    "orangegas",   "purplegas",   "redgas",          "violetgas",  "yellowgas",
};

} // namespace ovn
