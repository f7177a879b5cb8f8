/*
 * Opens a sound by its file extension and hands out its raw frames piece by piece.
 * SoundDecoder_Load picks an opener from a table, or puts silence where a file is missing or of an
 * unknown type, and wraps the codec in a SoundDecoder. That keeps its position in bytes from the
 * start of the file and holds it against an end frame, which is how a start time and a run time
 * cut out a stretch. decodeAll() swaps the codec for one that plays from memory. SoundDecoder_Init
 * has to come before modules are loaded.
 */
#include "libs/sound/decoders/decoder.h"

#include "libs/file/directories.h"
#include "libs/log/log.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <limits>
#include <utility>

namespace ovn {
namespace {

struct SoundFormat {
    std::string_view extension;
    const char* name;
    CodecPtr (*open)(const uio_DirHandle& dir, const std::string& name);
};

// The match is exact, so "WAV" in capitals is not found. The names are literals, which outlive any
// decoder that keeps a view of them.
constexpr std::array kFormats{
    SoundFormat{.extension = "wav", .name = "Wave", .open = wava_Open},
    SoundFormat{.extension = "mod", .name = "MikMod", .open = moda_Open},
    SoundFormat{.extension = "ogg", .name = "Ogg Vorbis", .open = ova_Open},
    SoundFormat{.extension = "duk", .name = "DukAud", .open = duka_Open},
    SoundFormat{.extension = "aif", .name = "AIFF", .open = aifa_Open},
};

constexpr std::string_view kSilenceName = "Null";
constexpr double kMsPerSecond = 1000;
constexpr std::uint64_t kNoLimit = std::numeric_limits<std::uint64_t>::max();

// Clamps before converting, because a double outside the range of the integer type has no defined
// result. The fraction is dropped.
std::uint32_t WholeCount(double count)
{
    return static_cast<std::uint32_t>(
        std::clamp<double>(count, 0, std::numeric_limits<std::uint32_t>::max()));
}

float SecondsFromMs(double ms)
{
    return static_cast<float>(ms / kMsPerSecond);
}

std::uint32_t FramesInMs(std::uint32_t ms, const PcmFormat& format)
{
    return WholeCount(static_cast<double>(ms) * format.rate / kMsPerSecond);
}

/// Where a sound that plays to the end of its file stops. A length in seconds is a float, good to
/// about one part in 2^24, so the end is rounded up past that error: the file ends the sound of
/// itself, and its last frame is never cut off.
std::uint64_t FileEndFrame(const SoundCodec& codec)
{
    // Ten seconds at 44100 Hz make about 441000.1, rounded up to 441001. A length of 0 gives 0,
    // which bytesBeforeEnd takes for no limit.
    constexpr double kLengthError = 0x1p-22;
    return static_cast<std::uint64_t>(
        std::ceil(static_cast<double>(codec.length) * codec.format.rate * (1 + kLengthError)));
}

/// The number by which the log knows a sample format.
unsigned FormatCode(const PcmFormat& format)
{
    constexpr unsigned kMono16 = 0x16;
    constexpr unsigned kMono8 = 0x18;
    return (format.sampleSize == 1 ? kMono8 : kMono16) + format.channels - 1;
}

std::unique_ptr<SoundDecoder> SilenceInPlaceOf(const std::string& name, DecoderOptions options)
{
    if (options.runTimeMs == 0)
        return nullptr;
    // A negative run time matters only here: -2500 gives 2.5 seconds of silence. The run time is
    // not passed on, since the length already holds it.
    const float length = std::abs(SecondsFromMs(options.runTimeMs));
    return std::make_unique<SoundDecoder>(nula_Open(length), kSilenceName, name,
                                          DecoderOptions{.bufferSize = options.bufferSize});
}

} // namespace

std::uint32_t FramesInSeconds(double seconds, const PcmFormat& format)
{
    return WholeCount(seconds * format.rate);
}

std::uint32_t MsFromSeconds(float seconds)
{
    return WholeCount(seconds * kMsPerSecond);
}

bool SoundDecoder_Init(AudioQuality quality)
{
    if (moda_InitModule(quality))
        return true;
    log_add(LogLevel::Error, "SoundDecoder_Init(): MikMod audio decoder init failed");
    return false;
}

void SoundDecoder_Uninit()
{
    moda_TermModule();
}

std::unique_ptr<SoundDecoder> SoundDecoder_Load(const uio_DirHandle& dir, const std::string& name,
                                                const DecoderOptions& options)
{
    const std::size_t dot = name.rfind('.');
    if (dot == std::string::npos) {
        log_add(LogLevel::Warning, "SoundDecoder_Load(): Unknown file type (%s)", name.c_str());
        return nullptr;
    }
    const auto* format = std::ranges::find(kFormats, std::string_view(name).substr(dot + 1),
                                           &SoundFormat::extension);
    if (format == kFormats.end()) {
        log_add(LogLevel::Warning, "SoundDecoder_Load(): Unsupported file type (%s)", name.c_str());
        return SilenceInPlaceOf(name, options);
    }
    if (!fileExists2(dir, name)) {
        // Conversations without voices come this way for every line, so they get no message.
        if (options.runTimeMs == 0)
            log_add(LogLevel::Warning, "SoundDecoder_Load(): %s does not exist", name.c_str());
        return SilenceInPlaceOf(name, options);
    }
    CodecPtr codec = format->open(dir, name);
    if (!codec) {
        log_add(LogLevel::Warning, "SoundDecoder_Load(): %s decoder could not load %s",
                format->name, name.c_str());
        return nullptr;
    }
    return std::make_unique<SoundDecoder>(std::move(codec), format->name, name, options);
}

// codec_ is declared first, so it is set before the other members read the length and format
// through it. A start past the end makes the length 0, not negative.
SoundDecoder::SoundDecoder(CodecPtr codec, std::string_view formatName, std::string fileName,
                           const DecoderOptions& options)
    : codec_(std::move(codec)), formatName_(formatName), fileName_(std::move(fileName)),
      buffer_(options.bufferSize),
      length_(std::max(codec_->length - SecondsFromMs(options.startMs), 0.0F)),
      firstFrame_(FramesInMs(options.startMs, format())), isSilent_(formatName == kSilenceName)
{
    const auto runTime = static_cast<std::uint32_t>(std::max(options.runTimeMs, 0));
    // A run time counts only if it is shorter than what is left. With a start of 1000 ms, a run
    // time of 2000 ms and 22050 Hz, the sound goes from frame 22050 to frame 66150.
    if (runTime > 0 && SecondsFromMs(runTime) < length_) {
        length_ = SecondsFromMs(runTime);
        endFrame_ = std::uint64_t{firstFrame_} + FramesInMs(runTime, format());
    } else {
        endFrame_ = std::max<std::uint64_t>(firstFrame_, FileEndFrame(*codec_));
    }
    if (firstFrame_ != 0)
        codec_->seek(firstFrame_);
    position_ = std::uint64_t{firstFrame_} * format().frameSize();
}

std::uint64_t SoundDecoder::bytesBeforeEnd() const
{
    if (isLooping_ || endFrame_ == 0)
        return kNoLimit;
    const std::uint64_t end = endFrame_ * format().frameSize();
    // The position can lie past the end, after a seek or a spell of looping, and the subtraction
    // must not wrap.
    return end - std::min(position_, end);
}

std::size_t SoundDecoder::gather(std::span<std::uint8_t> piece)
{
    status_ = piece.empty() ? DecodeStatus::End : DecodeStatus::Ok;
    std::size_t gathered = 0;
    bool hasJustLooped = false;
    // A codec may give less than it was asked for, so this goes on until the piece is full. When
    // looping, one piece can hold the end of the file and then its start. hasJustLooped stops the
    // loop if a rewind brings no sound, as with an empty file, which would otherwise go round for
    // ever.
    while (gathered < piece.size() && status_ == DecodeStatus::Ok) {
        const std::ptrdiff_t result = codec_->decode(piece.subspan(gathered));
        if (result > 0) {
            gathered += result;
            position_ += result;
            hasJustLooped = false;
        } else if (result < 0) {
            log_add(LogLevel::Warning, "SoundDecoder_Decode(): error decoding %s, code %td",
                    fileName(), result);
            status_ = DecodeStatus::Error;
        } else if (isLooping_ && !hasJustLooped) {
            rewind();
            log_add(LogLevel::Info, "SoundDecoder_Decode(): looping %s", fileName());
            hasJustLooped = true;
        } else {
            log_add(LogLevel::Info, "SoundDecoder_Decode(): eof for %s", fileName());
            status_ = DecodeStatus::End;
        }
    }
    return gathered;
}

ByteSpan SoundDecoder::decode()
{
    const std::span piece = std::span(buffer_).first(std::min(buffer_.size(), bytesBeforeEnd()));
    const std::size_t gathered = gather(piece);
    // Reaching the end frame is reported along with the last piece, rather than by an empty one on
    // the next call.
    if (status_ == DecodeStatus::Ok && bytesBeforeEnd() == 0)
        status_ = DecodeStatus::End;
    return piece.first(gathered);
}

ByteSpan SoundDecoder::decodeAll()
{
    if (isLooping_) {
        log_add(LogLevel::Warning, "SoundDecoder_DecodeAll(): called for %s with looping",
                fileName());
        return {};
    }
    const std::size_t growth = std::max(buffer_.size(), DecoderOptions().bufferSize);
    std::size_t total = 0;
    std::ptrdiff_t result = 0;
    do {
        total += result;
        buffer_.resize(total + growth);
        result = codec_->decode(std::span(buffer_).subspan(total));
    } while (result > 0);
    buffer_.resize(total);

    if (result < 0) {
        log_add(LogLevel::Warning, "SoundDecoder_DecodeAll(): error decoding %s, code %td",
                fileName(), result);
        position_ += total;
        status_ = DecodeStatus::Error;
        return buffer_;
    }
    // The codec gets its own copy, so buffer_ still holds what is returned. It now has the size of
    // the whole sound, which is how decode() can give it in one piece.
    codec_ = bufa_Open(buffer_, format());
    formatName_ = "Buffer";
    // The new codec begins where the start time lay in the old one, so the end moves back by as
    // much: 22050 to 66150 becomes 0 to 44100.
    endFrame_ -= std::exchange(firstFrame_, 0);
    rewind();
    return buffer_;
}

void SoundDecoder::seek(std::uint32_t positionMs)
{
    // The codec may land on an earlier frame, as DUK does at the start of a record, so the
    // position comes from the frame it reached. The status is reset so that decoding can go on
    // after an end.
    const std::uint32_t reached = codec_->seek(firstFrame_ + FramesInMs(positionMs, format()));
    position_ = std::uint64_t{reached} * format().frameSize();
    status_ = DecodeStatus::Ok;
}

float SoundDecoder::time() const
{
    const std::uint64_t frame = position_ / format().frameSize();
    // A seek that landed before the start time counts as 0.
    const std::uint64_t played = frame - std::min<std::uint64_t>(frame, firstFrame_);
    return static_cast<float>(static_cast<double>(played) / format().rate);
}

std::string SoundDecoder::description() const
{
    std::array<char, 64> text{};
    std::snprintf(text.data(), text.size(), "decoder: %.*s, rate %u format %x",
                  static_cast<int>(formatName_.size()), formatName_.data(), format().rate,
                  FormatCode(format()));
    return text.data();
}

} // namespace ovn
