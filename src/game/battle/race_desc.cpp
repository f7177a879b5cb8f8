/*
 * Turns a species into a usable ship descriptor. The species number picks a key word, the key
 * built from it names the design's code resource, and that resource yields a descriptor whose own
 * keys say what else to load. Summary data comes first and battle data only on request; a failure
 * at any step gives null.
 */
#include "game/battle/race_desc.h"

#include "libs/resource/resource.h"

namespace ovn {
namespace {

/// By species.
constexpr std::array<std::string_view, 29> kKeyWords = {
    "",         "videzi",   "dared",     "earthling", "zuz",    "zivav",
    "rorezezu", "zedere",   "veroz",     "ravuvuzid", "razur",  "daz",
    "rorar",    "ozevari",  "zivizi",    "vidizir",   "vudad",  "zerizuvev",
    "doved",    "kalvex",   "vavezaziz", "roruze",    "dudovi", "varozeruvi",
    "rudorivi", "verudeve", "flagship",  "vazuder",   "drone",
};

std::string KeyPrefix(std::string_view word)
{
    return "ship." + std::string(word) + ".";
}

/// An empty key asks for nothing, and so succeeds.
template <typename Owner>
bool LoadIfNamed(Owner& owner, const std::string& key, Owner (*load)(std::string_view))
{
    if (key.empty())
        return true;
    // The loaded owner is tested as a boolean, so a key that is named but yields nothing counts as
    // a failure.
    owner = load(key);
    return static_cast<bool>(owner);
}

bool LoadSummary(SHIP_INFO& info, const ShipKeys& keys)
{
    return LoadIfNamed(info.icons, keys.icons, LoadGraphicInstance) &&
           LoadIfNamed(info.melee_icons, keys.melee_icons, LoadGraphicInstance) &&
           LoadIfNamed(info.race_strings, keys.race_strings, LoadStringTableInstance);
}

bool LoadBattleData(RACE_DESC& desc, const ShipKeys& keys)
{
    // The hull pictures must really be there, while the weapon and special sets are not tested for
    // being empty.
    return load_animation(desc.ship_images, keys.ship) && desc.ship_images &&
           load_animation(desc.weapon_images, keys.weapon) &&
           load_animation(desc.special_images, keys.special) &&
           LoadIfNamed(desc.captain_image, keys.captain, LoadGraphicInstance) &&
           LoadIfNamed(desc.ditty, keys.ditty, LoadMusicInstance) &&
           LoadIfNamed(desc.sounds, keys.sounds, LoadSoundInstance);
}

} // namespace

ShipKeys StandardKeys(std::string_view word, const ImageWords& images)
{
    const std::string prefix = KeyPrefix(word);
    const auto sizesOf = [&](std::string_view image) {
        return image.empty() ? ImageKeys{} : ThreeSizes(prefix + "graphics." + std::string(image));
    };
    // Everything but the pictures gets a key whether the design has it or not, and a key that is
    // set must load.
    return {.race_strings = prefix + "text",
            .icons = prefix + "icons",
            .melee_icons = prefix + "meleeicons",
            .ship = sizesOf(images.ship),
            .weapon = sizesOf(images.weapon),
            .special = sizesOf(images.special),
            .captain = prefix + "graphics.captain",
            .ditty = prefix + "ditty",
            .sounds = prefix + "sounds"};
}

std::string ShipCodeKey(Species species)
{
    const auto number = static_cast<std::size_t>(species);
    // The table has 29 words, numbered from 0: number 11 gives "ship.daz.code", while 29 or more
    // gives an empty key.
    if (species == Species::None || number >= kKeyWords.size())
        return {};
    return KeyPrefix(kKeyWords[number]) + "code";
}

RaceDescPtr load_ship(Species species, ShipLoad load)
{
    const std::string key = ShipCodeKey(species);
    RaceDescPtr desc = key.empty() ? nullptr : res_LoadInstance<RaceDescPtr>(key);
    // Returning null here also destroys the descriptor and whatever it had loaded so far.
    if (!desc || !LoadSummary(desc->info, desc->keys))
        return nullptr;
    if (load == ShipLoad::ForBattle && !LoadBattleData(*desc, desc->keys))
        return nullptr;
    return desc;
}

} // namespace ovn
