/*
 * Splits text into key and value pairs and hands them to a callback in the order they stand,
 * storing nothing itself. The file form reads the whole file and passes its text to the string
 * form. The views given to the handler point into that text or into a temporary string, so a
 * handler that keeps them must copy them.
 */
#include "libs/resource/property_file.h"

#include "libs/log/log.h"
#include "libs/vfs/file.h"

#include <algorithm>

namespace ovn {
namespace {

constexpr std::string_view kWhiteSpace = " \t\n\v\f\r";
/// A key with a prefix put in front is cut to this.
constexpr std::size_t kLongestPrefixedKey = 255;

std::string_view Trim(std::string_view text)
{
    text.remove_prefix(std::min(text.find_first_not_of(kWhiteSpace), text.size()));
    // For blank text find_last_not_of gives npos, and npos + 1 wraps to 0, so the result is empty.
    return text.substr(0, text.find_last_not_of(kWhiteSpace) + 1);
}

} // namespace

void PropFile_from_string(std::string_view text, const PropertyHandler& handler,
                          std::string_view prefix)
{
    text = text.substr(0, text.find('\0'));
    while (!text.empty()) {
        const std::string_view content = text.substr(0, text.find_first_of("#\n"));
        const bool endsText = content.size() == text.size();
        // Drops the line with its newline, or all that is left when no newline follows. The loop
        // condition keeps size() - 1 from wrapping.
        text.remove_prefix(std::min(text.find('\n'), text.size() - 1) + 1);

        if (const std::size_t equals = content.find('='); equals != std::string_view::npos) {
            const std::string_view key = Trim(content.substr(0, equals));
            const std::string prefixed = std::string(prefix).append(key);
            handler(prefix.empty() ? key
                                   : std::string_view(prefixed).substr(0, kLongestPrefixedKey),
                    Trim(content.substr(equals + 1)));
        } else if (!Trim(content).empty()) {
            log_add(LogLevel::Warning,
                    endsText ? "Warning: Bare keyword at EOF" : "Warning: Key without value");
        }
    }
}

bool PropFile_from_filename(const uio_DirHandle& dir, std::string_view fileName,
                            const PropertyHandler& handler, std::string_view prefix)
{
    const auto contents = uio_readFile(dir, fileName);
    if (contents)
        PropFile_from_string(AsText(*contents), handler, prefix);
    return contents.has_value();
}

} // namespace ovn
