// The entries of "credits.credits". Each begins with a font size and the places of its columns:
//
//     13 R/150,L/170
//     Music<tab>The band

#pragma once

#include "libs/graphics/text.h"

namespace ovn {

struct CreditsBlock {
    struct Column {
        Align align = Align::Left;
        /// Without one, the text keeps a space away from its edge of the screen, or is centred.
        std::optional<int> x{};
    };

    int fontSize = 0;
    std::vector<Column> columns;
    /// Each line's pieces, which point into the entry.
    std::vector<std::vector<std::string_view>> lines;
};

/// Nothing for an entry that is damaged or has no text.
std::optional<CreditsBlock> ParseCreditsBlock(std::string_view entry);

/// The block in white, on a transparent picture as wide as the screen.
DRAWABLE RenderCreditsBlock(const CreditsBlock& block, FONT font);

/// A picture that is all in the colour `key`, which is transparent in it.
DRAWABLE CreateKeyedPicture(EXTENT extent, COLOR key);

} // namespace ovn
