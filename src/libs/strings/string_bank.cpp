/*
 * Splits strings, and keeps texts in a bank that hands out one stored copy for equal texts.
 * addOrFind() searches the bank first, and otherwise packs the text with a NUL after it into the
 * first chunk that has room. The chunks are held by pointer, so a text stays where it is when the
 * vector grows.
 */
#include "libs/strings/string_bank.h"

#include <algorithm>
#include <cstring>

namespace ovn {

std::vector<std::string_view> SplitString(std::string_view text, char separator,
                                          std::size_t maxPieces)
{
    std::vector<std::string_view> pieces;
    // Leaves one piece for the rest: "a,b,c" with at most 2 gives "a" and "b,c". A limit of 0 or 1
    // gives the whole text as one piece.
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

StringBank::StringBank()
{
    chunks_.push_back(std::make_unique<Chunk>());
}

const char* StringBank::addOrFind(std::string_view text)
{
    if (text.size() > kLongestText)
        return nullptr;
    if (const char* copy = find(text))
        return copy;

    // A chunk takes a text when one byte more than it and its NUL is still free.
    const auto fits = [&](const std::unique_ptr<Chunk>& chunk) {
        return kChunkSize - chunk->used > text.size() + 1;
    };
    auto chunk = std::ranges::find_if(chunks_, fits);
    if (chunk == chunks_.end())
        chunk = chunks_.insert(chunk, std::make_unique<Chunk>());
    char* const copy = (*chunk)->bytes.data() + (*chunk)->used;
    std::memcpy(copy, text.data(), text.size());
    copy[text.size()] = '\0';
    (*chunk)->used += text.size() + 1;
    return copy;
}

const char* StringBank::find(std::string_view text) const
{
    for (const std::unique_ptr<Chunk>& chunk : chunks_) {
        // The texts lie back to back, so the length of one leads to the next: after "abc" at 0
        // comes the text at 4.
        for (std::size_t at = 0; at < chunk->used;) {
            const char* const stored = chunk->bytes.data() + at;
            const std::string_view storedText(stored);
            if (storedText == text)
                return stored;
            at += storedText.size() + 1;
        }
    }
    return nullptr;
}

} // namespace ovn
