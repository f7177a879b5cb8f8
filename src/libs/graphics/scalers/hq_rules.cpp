/*
 * Works out the whole rule table at compile time from one string of 256 letters, which covers the
 * top-left output alone. Each letter stands for a packed rule made of one or two mixes. The other
 * three outputs look up the same string with the case mirrored, so a changed letter affects all
 * four.
 */
#include "libs/graphics/scalers/hq_rules.h"

#include <string_view>

namespace ovn::hq {
namespace {

struct Mix {
    int corner = 0;
    int vertical = 0;
    int horizontal = 0;
    // Makes up for part of what is lost because HqFilter rounds each weight bit down separately.
    // It must not push white past a byte: kFaintlyRounded gives 127 + 63 + 31 + 15 + 15 + 3 = 254.
    int addend = 0;

    [[nodiscard]] constexpr std::uint32_t packed() const
    {
        // The centre takes what the others leave of 16, so they may not exceed that together.
        // Fields overlap in bits that must stay unused: an odd centre would hit bit 5, which a
        // horizontal weight of 4 uses. kRounded packs to 8 << 5 | 4 | 4 << 3 = 292.
        const int centre = 16 - corner - vertical - horizontal;
        return centre << kCentreShift | corner << kCornerShift | vertical << kVerticalShift |
               horizontal << kHorizontalShift | addend << kAddendShift;
    }
};

constexpr Mix kItself{};
constexpr Mix kWithCorner{.corner = 4};
constexpr Mix kWithVertical{.vertical = 4};
constexpr Mix kWithHorizontal{.horizontal = 4};
constexpr Mix kWithCornerAndVertical{.corner = 4, .vertical = 4};
constexpr Mix kWithCornerAndHorizontal{.corner = 4, .horizontal = 4};
constexpr Mix kFaintlyRounded{.vertical = 1, .horizontal = 1, .addend = 3};
constexpr Mix kLightlyRounded{.vertical = 2, .horizontal = 2, .addend = 2};
// This is the rule of case 0, so it has to agree with HqFilter::smoothed, which bypasses the
// table.
constexpr Mix kRounded{.vertical = 4, .horizontal = 4};
constexpr Mix kStronglyRounded{.vertical = 6, .horizontal = 6, .addend = 2};
constexpr Mix kUnderShallowSlope{.vertical = 4, .horizontal = 2, .addend = 2};
constexpr Mix kBesideSteepSlope{.vertical = 2, .horizontal = 4, .addend = 2};

// With no test bit set, the low mix is used whatever the neighbours are like.
constexpr std::uint32_t Always(Mix mix)
{
    return mix.packed();
}

constexpr std::uint32_t Depending(std::uint32_t test, Mix ifDiffering, Mix ifAlike)
{
    return test | ifDiffering.packed() << kDifferingMixShift | ifAlike.packed();
}

// Indexed by letter minus 'a', so the order here is part of the meaning of kTopLeftRules.
constexpr std::uint32_t kRulesByLetter[] = {
    Always(kWithCorner),                                                // a
    Always(kWithHorizontal),                                            // b
    Always(kWithVertical),                                              // c
    Always(kRounded),                                                   // d
    Always(kWithCornerAndVertical),                                     // e
    Always(kWithCornerAndHorizontal),                                   // f
    Depending(kTestsOwnCorner, kItself, kRounded),                      // g
    Depending(kTestsOwnCorner, kWithCorner, kRounded),                  // h
    Depending(kTestsOwnCorner, kWithCorner, kLightlyRounded),           // i
    Depending(kTestsOwnCorner, kWithCorner, kStronglyRounded),          // j
    Depending(kTestsOwnCorner, kItself, kStronglyRounded),              // k
    Depending(kTestsOwnCorner, kItself, kFaintlyRounded),               // l
    Depending(kTestsCornerAcross, kWithHorizontal, kUnderShallowSlope), // m
    Depending(kTestsCornerBelow, kWithVertical, kBesideSteepSlope),     // n
};

/// The top-left output's rule in each case.
constexpr std::string_view kTopLeftRules = "ddfbddfbechgecjkddfmddfmecggecag"
                                           "ddfbddfbecjkecilddfmddfmecigecal"
                                           "ddfbddfbenggenigddfbddfbecigecig"
                                           "ddfbddfbenagenalddfbddfmecigenal"
                                           "ddfbddfbechgecjkddfbddfbecigecig"
                                           "ddfbddfbecjkecilddfbddfbecikecal"
                                           "ddfbddfbecigecikddfbddfbecigecag"
                                           "ddfbddfbecigecalddfbddfbecagecal";

/// The case as it looks with its columns multiplied by `across` and its rows by `down`.
constexpr int Mirrored(int caseIndex, int across, int down)
{
    int mirrored = 0;
    for (int j = -1; j <= 1; ++j) {
        for (int i = -1; i <= 1; ++i) {
            // The centre has no bit of its own: CaseBit(0, 0) is 3, the same as for the left
            // neighbour, and would corrupt it.
            if (i != 0 || j != 0)
                mirrored |= (caseIndex >> CaseBit(i * across, j * down) & 1) << CaseBit(i, j);
        }
    }
    return mirrored;
}

} // namespace

// External linkage comes from the extern declaration in the header, which must therefore be
// included. A letter without a rule indexes out of bounds and stops compilation.
constexpr std::array<std::array<std::uint32_t, 4>, 256> kRules = [] {
    std::array<std::array<std::uint32_t, 4>, 256> rules{};
    for (int index = 0; index < std::ssize(rules); ++index) {
        const auto rule = [index](int across, int down) {
            return kRulesByLetter[kTopLeftRules[Mirrored(index, across, down)] - 'a'];
        };
        // The order matches the output numbers HqFilter asks for. In case 4 only the upper right
        // neighbour differs, so the top-right output uses the letter of case 1.
        rules[index] = {rule(1, 1), rule(-1, 1), rule(1, -1), rule(-1, -1)};
    }
    return rules;
}();

} // namespace ovn::hq
