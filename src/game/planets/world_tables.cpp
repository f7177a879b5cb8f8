/*
 * Holds two constant lookup tables, one row for each type of world and one byte for each element,
 * and the checked lookup into the second. A world's type is its row in planet_array, so rows must
 * keep the order of planet_types, whose positions PlanetType returns. The two tables meet in the
 * deposits: the first number of a deposit is an element, which ElementClass turns into one of
 * eight classes. The rows also run by size, 29 small, then medium, with gas giants from row 50, as
 * kSmallTypeCount and kFirstGasGiant state.
 */
#include "game/planets/world_tables.h"

namespace ovn {
namespace {

using enum AtmosphereClass;
using enum Terrain;
using enum WorldColor;

// WorldSize cannot be opened with using enum beside AtmosphereClass, as both have a Medium and the
// names would clash. These constants stand in for it, so in a row of planet_array kMedium is a
// size and a bare Medium is an atmosphere. The rows with kSmall must stay first and together,
// since moons are drawn from the first kSmallTypeCount types; a new small type has to move that
// count and kFirstGasGiant up by one.
constexpr WorldSize kSmall = WorldSize::Small;
// Rows 29 to 49, from fluorescent to maroon, have this size. A row gives up to eight deposits, and
// the places it leaves out are zero in all three numbers, so sapphire has two deposits and six
// places with no nodes. An element may be repeated, as 16 and 101 are in chlorine, and each repeat
// keeps a place of its own.
constexpr WorldSize kMedium = WorldSize::Medium;
// The gas giants start at row 50 and differ only in colour. Their empty deposit lists come out as
// eight zero entries, and their first surface number counts bands instead of faults. Since the
// rows end far below 128, a type with the kShieldedWorld bit set is no valid row, and the bit has
// to be masked off before the table is indexed.
constexpr WorldSize kGiant = WorldSize::GasGiant;

// Indexed by element number, from 0 to 132, with twenty values to a line, so that element 45 is
// the sixth value of the line marked 40, which is 5. Each value lies in 0 to 7. The values must
// stay in place, because the deposits in planet_array refer to them by position, up to 132 in
// acid. One value too many does not compile, but one too few does, and then the last element
// silently gets class 0.
constexpr std::array<std::uint8_t, kElementCount> element_array = {
    0, 0, 0, 2, 2, 0, 0, 1, 1, 3, 2, 2, 2, 0, 0, 1, 1, 3, 2, 2, // from 0
    2, 2, 2, 2, 2, 2, 2, 2, 2, 2, 2, 2, 0, 0, 1, 3, 2, 2, 2, 2, // from 20
    2, 2, 6, 2, 2, 5, 5, 2, 2, 2, 2, 2, 1, 3, 2, 2, 4, 4, 4, 4, // from 40
    4, 4, 4, 4, 4, 4, 4, 4, 4, 4, 4, 2, 2, 2, 2, 2, 5, 5, 5, 2, // from 60
    2, 2, 2, 6, 6, 3, 6, 6, 6, 6, 6, 6, 6, 6, 0, 0, 0, 0, 0, 0, // from 80
    0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 7, 7, 7, 7, 7, // from 100
    7, 0, 0, 0, 0, 0, 0, 7, 7, 7, 7, 0, 0,                      // from 120
};

} // namespace

// Size, terrain, colour, tectonics, atmosphere, density; faults, their depth, craters and base
// elevation; then the element, quality and most nodes of each kind of deposit.
constexpr std::array<PLANET_TYPE_DATA, kPlanetTypeCount> planet_array = {{
    // oolite
    {kSmall,
     Rough,
     Violet,
     40,
     Heavy,
     4,
     {230, 2, 200, 150},
     {{{66, 1, 4},
       {67, 1, 4},
       {68, 1, 4},
       {69, 1, 4},
       {70, 1, 4},
       {45, 1, 4},
       {46, 1, 4},
       {76, 1, 4}}}},
    // yttric
    {kSmall, Rough, Violet, 40, Medium, 4, {250, 2, 80, 200}, {{{69, 2, 8}, {38, 2, 8}}}},
    // quasidegenerate
    {kSmall, Smooth, Green, 80, None, 4, {500, 1, 0, 160}, {{{118, 1, 4}}}},
    // lanthanide
    {kSmall,
     Rough,
     Yellow,
     140,
     Light,
     4,
     {250, 2, 80, 200},
     {{{56, 1, 4},
       {57, 1, 4},
       {58, 1, 4},
       {59, 1, 4},
       {60, 1, 4},
       {61, 1, 4},
       {63, 1, 4},
       {64, 1, 4}}}},
    // treasure
    {kSmall,
     Smooth,
     Yellow,
     0,
     Light,
     5,
     {500, 1, 0, 160},
     {{{45, 2, 4}, {46, 2, 4}, {46, 2, 4}, {76, 2, 4}, {78, 2, 4}, {77, 2, 4}}}},
    // urea
    {kSmall, Rough, Yellow, 140, Heavy, 2, {230, 2, 200, 150}, {{{98, 0, 4}, {105, 1, 4}}}},
    // metal
    {kSmall,
     Rough,
     Orange,
     40,
     Heavy,
     4,
     {230, 2, 200, 150},
     {{{25, 2, 8}, {27, 2, 4}, {22, 1, 4}, {46, 1, 4}, {91, 2, 4}, {15, 1, 4}, {28, 2, 4}}}},
    // radioactive
    {kSmall,
     Rough,
     Orange,
     0,
     Light,
     5,
     {250, 2, 80, 200},
     {{{84, 1, 4}, {86, 1, 4}, {87, 1, 4}, {88, 1, 4}, {89, 1, 4}, {90, 1, 4}}}},
    // opalescent
    {kSmall,
     Rough,
     Cyan,
     40,
     None,
     2,
     {400, 1, 100, 190},
     {{{61, 0, 4}, {63, 0, 4}, {17, 0, 4}, {2, 0, 4}, {13, 0, 4}, {32, 0, 4}}}},
    // cyanic
    {kSmall, Smooth, Green, 0, Light, 1, {500, 1, 0, 160}, {{{106, 2, 8}}}},
    // acid
    {kSmall,
     Rough,
     Green,
     40,
     Light,
     3,
     {250, 2, 80, 200},
     {{{100, 2, 4}, {101, 2, 4}, {103, 2, 4}, {102, 2, 4}, {104, 2, 4}, {132, 2, 4}}}},
    // alkali
    {kSmall,
     Rough,
     Green,
     40,
     Medium,
     3,
     {250, 2, 80, 200},
     {{{19, 1, 4}, {55, 1, 4}, {37, 1, 4}}}},
    // halide
    {kSmall,
     Rough,
     Green,
     0,
     Light,
     2,
     {250, 2, 80, 200},
     {{{8, 1, 4}, {34, 1, 4}, {34, 1, 4}, {84, 1, 4}, {52, 1, 4}}}},
    // green
    {kSmall, Rough, Green, 80, Heavy, 3, {230, 2, 200, 150}, {{{58, 2, 4}, {59, 2, 4}}}},
    // copper
    {kSmall, Smooth, Green, 0, Medium, 4, {500, 1, 0, 160}, {{{28, 2, 8}, {28, 2, 8}}}},
    // carbide
    {kSmall, Rough, Red, 40, Light, 3, {400, 1, 100, 190}, {{{5, 2, 4}, {5, 2, 4}, {5, 2, 4}}}},
    // ultramarine
    {kSmall, Rough, Blue, 0, Heavy, 1, {200, 2, 100, 100}, {{{35, 1, 4}, {26, 1, 4}, {66, 1, 4}}}},
    // noble
    {kSmall,
     Rough,
     Blue,
     0,
     Light,
     1,
     {250, 2, 80, 200},
     {{{9, 0, 4}, {85, 0, 4}, {17, 0, 4}, {35, 0, 4}, {53, 0, 4}, {1, 0, 4}}}},
    // azure
    {kSmall,
     Rough,
     Blue,
     80,
     Medium,
     2,
     {230, 2, 200, 150},
     {{{48, 0, 4}, {41, 0, 4}, {22, 0, 4}}}},
    // chondrite
    {kSmall, Rough, Purple, 140, None, 3, {500, 1, 100, 190}, {{{108, 2, 4}, {95, 2, 4}}}},
    // purple
    {kSmall, Rough, Purple, 40, Light, 2, {230, 2, 200, 150}, {{{74, 1, 4}, {47, 1, 4}}}},
    // superdense
    {kSmall, Smooth, Purple, 140, Heavy, 5, {500, 1, 0, 160}, {{{81, 1, 4}, {75, 1, 4}}}},
    // pellucid
    {kSmall, Rough, Purple, 0, Light, 2, {400, 1, 100, 190}, {{{130, 0, 1}}}},
    // dust
    {kSmall, Rough, Red, 40, Medium, 2, {250, 2, 80, 200}, {{{82, 0, 4}, {12, 0, 4}, {18, 0, 4}}}},
    // crimson
    {kSmall,
     Rough,
     Red,
     0,
     Heavy,
     3,
     {230, 2, 200, 150},
     {{{55, 0, 4}, {4, 0, 4}, {3, 0, 4}, {82, 0, 4}, {34, 0, 4}}}},
    // cimmerian
    {kSmall,
     Smooth,
     Red,
     40,
     None,
     4,
     {500, 1, 0, 160},
     {{{99, 1, 4}, {98, 1, 4}, {107, 1, 4}, {2, 1, 4}}}},
    // infrared
    {kSmall, Rough, Red, 40, Heavy, 3, {400, 1, 100, 190}, {{{79, 2, 4}}}},
    // selenic
    {kSmall, Rough, Grey, 0, Light, 2, {230, 2, 200, 150}, {{{25, 0, 4}, {12, 0, 4}, {19, 1, 4}}}},
    // auric
    {kSmall,
     Smooth,
     Yellow,
     0,
     Medium,
     4,
     {500, 1, 0, 160},
     {{{78, 2, 8}, {78, 2, 8}, {78, 2, 8}}}},
    // fluorescent
    {kMedium,
     Rough,
     Violet,
     40,
     Light,
     4,
     {400, 1, 100, 190},
     {{{42, 2, 8}, {9, 2, 8}, {85, 0, 4}, {18, 0, 4}}}},
    // ultraviolet
    {kMedium,
     Rough,
     Violet,
     80,
     Heavy,
     4,
     {250, 2, 80, 200},
     {{{83, 2, 8}, {78, 2, 8}, {14, 2, 8}, {20, 1, 4}}}},
    // plutonic
    {kMedium,
     Rough,
     Yellow,
     40,
     Heavy,
     4,
     {250, 2, 80, 200},
     {{{3, 2, 8}, {4, 2, 8}, {56, 1, 4}, {84, 1, 4}, {86, 1, 4}, {21, 0, 4}, {57, 1, 4}}}},
    // rainbow
    {kMedium,
     Smooth,
     Yellow,
     0,
     Light,
     2,
     {500, 1, 20, 100},
     {{{88, 2, 4}, {89, 2, 4}, {90, 2, 4}, {92, 2, 4}, {93, 2, 4}, {94, 2, 8}, {94, 2, 8}}}},
    // shattered
    {kMedium,
     Rough,
     Orange,
     200,
     None,
     3,
     {500, 1, 0, 185},
     {{{45, 2, 8}, {76, 2, 8}, {42, 2, 8}, {83, 2, 8}, {10, 2, 8}, {24, 2, 8}, {23, 2, 8}}}},
    // sapphire
    {kMedium, Smooth, Cyan, 0, None, 2, {80, 1, 0, 128}, {{{129, 2, 8}, {119, 1, 4}}}},
    // organic
    {kMedium,
     Smooth,
     Cyan,
     80,
     Light,
     3,
     {500, 1, 0, 160},
     {{{95, 2, 4}, {105, 2, 4}, {5, 2, 4}, {96, 2, 4}}}},
    // xenolithic
    {kMedium,
     Rough,
     Cyan,
     40,
     Medium,
     3,
     {400, 1, 100, 190},
     {{{12, 2, 8}, {77, 0, 4}, {31, 0, 1}}}},
    // redux
    {kMedium,
     Rough,
     Green,
     40,
     Light,
     3,
     {500, 1, 0, 190},
     {{{34, 1, 4}, {7, 1, 4}, {8, 1, 4}, {15, 1, 4}, {16, 1, 4}, {52, 1, 4}, {39, 0, 4}}}},
    // primordial
    {kMedium,
     Rough,
     Green,
     200,
     Heavy,
     3,
     {250, 2, 10, 200},
     {{{54, 1, 4}, {55, 1, 4}, {36, 1, 4}, {99, 2, 8}, {98, 2, 8}}}},
    // emerald
    {kMedium, Smooth, Green, 0, None, 2, {80, 1, 0, 128}, {{{120, 2, 8}, {127, 1, 4}}}},
    // chlorine
    {kMedium,
     Rough,
     Green,
     140,
     Light,
     3,
     {500, 1, 0, 190},
     {{{16, 2, 4}, {16, 2, 4}, {101, 2, 4}, {101, 2, 4}, {29, 0, 4}, {30, 0, 1}}}},
    // magnetic
    {kMedium,
     Rough,
     Green,
     140,
     None,
     4,
     {400, 1, 100, 190},
     {{{29, 2, 4}, {27, 1, 4}, {117, 0, 1}, {40, 0, 4}, {25, 2, 4}}}},
    // water
    {kMedium,
     Rough,
     Blue,
     40,
     Medium,
     3,
     {500, 1, 0, 190},
     {{{25, 0, 4}, {12, 0, 4}, {49, 0, 4}, {81, 0, 4}, {91, 0, 1}, {41, 0, 1}}}},
    // telluric
    {kMedium, Rough, Blue, 40, Heavy, 3, {250, 2, 80, 200}, {{{76, 1, 4}, {43, 1, 4}, {80, 1, 4}}}},
    // hydrocarbon
    {kMedium,
     Smooth,
     Blue,
     40,
     Light,
     3,
     {500, 1, 0, 160},
     {{{125, 2, 8}, {82, 0, 4}, {72, 0, 1}}}},
    // iodine
    {kMedium,
     Rough,
     Green,
     80,
     Medium,
     2,
     {230, 2, 200, 150},
     {{{52, 2, 4}, {11, 0, 4}, {73, 0, 1}}}},
    // vinylogous
    {kMedium,
     Rough,
     Purple,
     40,
     None,
     3,
     {400, 1, 100, 190},
     {{{21, 0, 4}, {32, 0, 4}, {18, 0, 4}, {74, 0, 4}}}},
    // ruby
    {kMedium, Smooth, Red, 0, Light, 2, {80, 1, 0, 128}, {{{130, 2, 8}, {116, 1, 4}}}},
    // magma
    {kMedium, Smooth, Red, 200, Light, 4, {500, 1, 0, 160}, {{{81, 0, 4}, {27, 0, 4}, {25, 0, 4}}}},
    // maroon
    {kMedium,
     Rough,
     Red,
     0,
     Medium,
     2,
     {230, 2, 200, 150},
     {{{54, 1, 4}, {13, 1, 4}, {14, 1, 4}, {44, 1, 4}, {47, 1, 4}}}},
    // bluegas
    {kGiant, Banded, Blue, 0, Heavy, 0, {10, 2, 8, 29}, {}},
    // cyangas
    {kGiant, Banded, Cyan, 0, Heavy, 0, {10, 2, 8, 29}, {}},
    // greengas
    {kGiant, Banded, Green, 0, Heavy, 0, {10, 2, 8, 29}, {}},
    // greygas
    {kGiant, Banded, Grey, 0, Heavy, 0, {10, 2, 8, 29}, {}},
    // orangegas
    {kGiant, Banded, Orange, 0, Heavy, 0, {10, 2, 8, 29}, {}},
    // purplegas
    {kGiant, Banded, Purple, 0, Heavy, 0, {10, 2, 8, 29}, {}},
    // redgas
    {kGiant, Banded, Red, 0, Heavy, 0, {10, 2, 8, 29}, {}},
    // violetgas
    {kGiant, Banded, Violet, 0, Heavy, 0, {10, 2, 8, 29}, {}},
    // yellowgas
    {kGiant, Banded, Yellow, 0, Heavy, 0, {10, 2, 8, 29}, {}},
}};

// Takes an element number, such as the first number of a deposit, and not a world's type. The
// first deposit of oolite is element 66, which gives class 4. Unused places of a deposit list hold
// element 0, which has the valid class 0, so the result cannot tell an empty place from a real
// deposit; mostNodes can.
int ElementClass(int element)
{
    // The checked access throws std::out_of_range for 133 and above, and for a negative number
    // too, which becomes a huge index when it is converted to the unsigned size type.
    return element_array.at(element);
}

} // namespace ovn
