#include "libs/strings/string_bank.h"

namespace ovn {

std::vector<std::string_view> SplitString(std::string_view text, char separator,
                                          std::size_t maxPieces)
{
    std::vector<std::string_view> pieces;
    while (pieces.size() + 1 < maxPieces) {
        const std::size_t cut = text.find(separator);
        if (cut == std::string_view::npos)
            break;
        pieces.push_back(text.substr(0, cut));
        text.remove_prefix(cut + 1);
    }
    pieces.push_back(text);
    return pieces;
}

} // namespace ovn
