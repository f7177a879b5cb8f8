// The galaxy: every star of hyperspace, and the ways out of quasispace.

#pragma once

#include "assets/texts/game.h"
#include "libs/graphics/geometry.h"

#include <array>
#include <cstdint>
#include <span>

namespace ovn {

/// In the order of the stars' pictures and colour tables.
enum class StarColor : std::uint8_t { Blue, Green, Orange, Red, White, Yellow };
enum class StarSize : std::uint8_t { Dwarf, Large, Giant };

/// The number of a star's picture, in hyperspace and among those of the star map.
constexpr int StarPicture(StarColor color, StarSize size)
{
    constexpr int kColorCount = static_cast<int>(StarColor::Yellow) + 1;
    return static_cast<int>(color) + kColorCount * static_cast<int>(size);
}

/// A star's place in its constellation, in the order of the words from GameText::PrefixGreat on.
enum class StarPrefix : std::uint8_t {
    Alone,
    Great,
    Little,
    Upper,
    Lower,
    Old,
    New,
    Far,
    Near,
    Inner,
    Outer,
    High,
    Back,
    Spare,
    Last,
};

/// What the story has put in a star system; docs/world.md describes the places. Ten stars have a
/// RainbowWorld, and each of the others belongs to one star.
enum class SpecialSystem : std::uint8_t {
    None,
    Vuz, ///< The home system.
    RorezezuHome,
    Ombry, ///< The DAZ collector, and the Tapers.
    Colony,
    ZedereHome,
    VavEzaZizHome,
    Ozevari1,
    Ozevari2,
    Ozevari3,
    Ozevari4,
    Ozevari5,
    Ozevari6,
    Ozevari7,
    Ozevari8,
    Ozevari9,
    DovedHome, ///< And the Polly.
    DaredHome,
    RoruzeHome,
    ErudavRuins,
    ZerizuvevHome,
    ZiviziHome,
    BoilerSite,
    HelixSite,
    PilotLightSite,
    WaddingSite,
    Vault,
    Wreck,
    HearthrugSite,
    VaZuder,
    VavEzaZizScout,
    VudadHome,
    FirstEggshell,
    SecondEggshell,
    ThirdEggshell,
    ZivavHome,
    RazurHome,
    VerozHome,
    RorarHome,
    DazHome,
    ZuzHome,
    RavuvuzidHome,
    RainbowWorld,
    VidizirHome,
    VarozeruviRuins,
    Trap, ///< Where the Roruze ambush the Vudad.
};

struct STAR_DESC {
    std::int16_t x = 0; ///< In universe units, 0 to 9999: tenths of what the player reads.
    std::int16_t y = 0; ///< Grows towards the top of the map.
    StarColor color{};
    StarSize size{};
    StarPrefix prefix{};
    GameText name{}; ///< Of the constellation.
    SpecialSystem index{};

    [[nodiscard]] constexpr POINT position() const { return {x, y}; }

    /// What the star's planets are generated from.
    [[nodiscard]] constexpr std::uint32_t seed() const
    {
        return static_cast<std::uint32_t>(y) << 16 | static_cast<std::uint32_t>(x);
    }
};

inline constexpr std::size_t kStarCount = 502;
inline constexpr std::size_t kQuasispaceStarCount = 16;
inline constexpr std::size_t kStarTableSize = kStarCount + 1 + kQuasispaceStarCount + 1;
inline constexpr std::int16_t kStarSentinelPosition = 19998;

/// The stars of hyperspace, then those of quasispace. Each run is in rising order of y and ends
/// with a sentinel far off the map.
extern const std::array<STAR_DESC, kStarTableSize> starmap_array;

inline std::span<const STAR_DESC> HyperspaceStars()
{
    return std::span(starmap_array).first(kStarCount);
}

/// Fifteen exits, and last the home of the Videzi.
inline std::span<const STAR_DESC> QuasispaceStars()
{
    return std::span(starmap_array).subspan(kStarCount + 1, kQuasispaceStarCount);
}

} // namespace ovn
