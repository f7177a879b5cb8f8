/*
 * Reads a file under the source tree's assets whole, then parses its head first, because parsing
 * the entries takes the result.
 */
#include "support/text_sources.h"

#include <fstream>
#include <sstream>

namespace ovn {

std::vector<content::TextEntry> ReadTextSource(const std::string& path)
{
    const std::string file = OVN_SOURCE_DIR "/assets/" + path;
    std::ifstream stream(file);
    std::ostringstream source;
    source << stream.rdbuf();
    const std::string text = source.str();
    return content::ParseTextEntries(content::ParseTextHead(file, text), text);
}

} // namespace ovn
