// Sound banks. A bank file is a text with the name of one sound file, which lies beside it, at the
// start of each line.

#include "libs/file/directories.h"
#include "libs/log/log.h"
#include "libs/resource/resource.h"
#include "libs/resource/resource_file.h"
#include "libs/sound/effects.h"
#include "libs/sound/sound_source.h"
#include "libs/strings/text_scanner.h"

namespace ovn {
namespace {

// Counts loaded sounds, not lines; reading stops once the bank is full.
constexpr std::size_t kMaxBankSize = 256;
constexpr std::size_t kMaxLineLength = 1023;

// Keeps the separator, so that a name can be appended directly: "a/b/list.txt" gives "a/b/", and a
// bare file name gives an empty prefix. A backslash counts only when the path has no slash. The
// result is a view into `path`.
std::string_view DirectoryPrefix(std::string_view path)
{
    std::size_t separator = path.rfind('/');
    if (separator == std::string_view::npos)
        separator = path.rfind('\\');
    return separator == std::string_view::npos ? "" : path.substr(0, separator + 1);
}

std::unique_ptr<ZEB_SoundSample> LoadEffect(const std::string& path)
{
    log_add(LogLevel::Info, "_GetSoundBankData(): loading %s", path.c_str());
    const std::unique_ptr<SoundDecoder> decoder = SoundDecoder_Load(contentDir, path);
    if (!decoder) {
        log_add(LogLevel::Warning, "_GetSoundBankData(): couldn't load %s", path.c_str());
        return nullptr;
    }
    // An effect is decoded whole into its single buffer, unlike music, which keeps its decoder for
    // streaming. The decoder here is freed on return.
    const ByteSpan sound = decoder->decodeAll();
    log_add(LogLevel::Info, "_GetSoundBankData(): decoded bytes %zu", sound.size());
    auto effect = std::make_unique<ZEB_SoundSample>(1);
    mixer_BufferData(effect->buffers.front(), sound, decoder->format());
    return effect;
}

} // namespace

// These are defined here, where ZEB_SoundSample is a complete type, because the unique_ptrs need
// that to delete it.
SOUND_REF::SOUND_REF() = default;
SOUND_REF::SOUND_REF(SOUND_REF&&) noexcept = default;
SOUND_REF& SOUND_REF::operator=(SOUND_REF&&) noexcept = default;
SOUND_REF::~SOUND_REF() = default;

SOUND_REF::SOUND_REF(std::vector<std::unique_ptr<ZEB_SoundSample>> sounds)
    : sounds_(std::move(sounds))
{
}

SOUND SOUND_REF::operator[](std::size_t index) const
{
    // An index past the end wraps round, so in a bank of 3 index 5 gives sound 2. The test for an
    // empty bank also avoids a remainder by 0. The bank still owns the sound it returns.
    return sounds_.empty() ? nullptr : sounds_[index % sounds_.size()].get();
}

SOUND_REF LoadSoundInstance(std::string_view key)
{
    return res_LoadInstance<SOUND_REF>(key);
}

SOUND_REF LoadSoundFile(std::string_view path)
{
    const StreamPtr list = res_OpenResFile(path);
    // A list that cannot be opened yields an empty bank, whose every index gives null.
    if (!list)
        return {};
    const std::string directory(DirectoryPrefix(path));
    std::vector<std::unique_ptr<ZEB_SoundSample>> sounds;
    while (sounds.size() < kMaxBankSize) {
        const std::optional<std::string> line = uio_fgets(kMaxLineLength, *list);
        if (!line)
            break;
        // Only the first word counts, and the rest of the line is ignored. A line that yields no
        // sound takes no place in the bank, so later sounds move down by one index.
        const std::string name(TextScanner(*line).word());
        if (name.empty())
            log_add(LogLevel::Warning, "_GetSoundBankData: bad line: '%s'", line->c_str());
        else if (auto effect = LoadEffect(directory + name))
            sounds.push_back(std::move(effect));
    }
    return SOUND_REF(std::move(sounds));
}

} // namespace ovn
