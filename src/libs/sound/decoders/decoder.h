// Reads a sound file, or a stretch of one, as raw sound. The file's extension chooses the format.
// A decoder is for one thread at a time.

#pragma once

#include "libs/bytes/byte_order.h"
#include "libs/sound/decoders/codec.h"

namespace ovn {

enum class DecodeStatus { Ok, Error, End };

struct DecoderOptions {
    std::size_t bufferSize = 4096; ///< The most that one decode() gives.
    std::uint32_t startMs = 0;

    /// When positive, the sound is cut to this length. Unless it is 0, a file that is missing or of
    /// an unknown type becomes silence of this length, whatever the sign.
    int runTimeMs = 0;
};

class SoundDecoder {
public:
    /// `formatName` must outlive the decoder.
    SoundDecoder(CodecPtr codec, std::string_view formatName, std::string fileName,
                 const DecoderOptions& options);

    /// The next piece, valid until the next call. The last piece may come with the status End.
    ByteSpan decode();

    /// All that is left. Unless that fails the file is closed, and after a rewind decode() gives
    /// the same sound again in one piece.
    ByteSpan decodeAll();

    /// Positions count from the start time.
    void seek(std::uint32_t positionMs);
    void rewind() { seek(0); }
    [[nodiscard]] float time() const;

    /// A looping decoder starts again when its file ends, and ignores its run time.
    void setLooping(bool looping) { isLooping_ = looping; }
    [[nodiscard]] bool isLooping() const { return isLooping_; }

    [[nodiscard]] DecodeStatus status() const { return status_; }
    [[nodiscard]] const PcmFormat& format() const { return codec_->format; }
    [[nodiscard]] float length() const { return length_; }
    [[nodiscard]] std::size_t bufferSize() const { return buffer_.size(); }
    [[nodiscard]] std::uint32_t firstFrame() const { return firstFrame_; }
    [[nodiscard]] std::uint32_t movieFrame() const { return codec_->movieFrame(); }
    [[nodiscard]] const char* fileName() const { return fileName_.c_str(); }

    /// Whether this is the silence that stands in for a missing file.
    [[nodiscard]] bool isSilent() const { return isSilent_; }

    /// The format's name, the rate and the sample format, for the log.
    [[nodiscard]] std::string description() const;

private:
    /// Fills as much of `piece` as there is sound for, and sets the status.
    std::size_t gather(std::span<std::uint8_t> piece);
    [[nodiscard]] std::uint64_t bytesBeforeEnd() const;

    CodecPtr codec_;
    std::string_view formatName_;
    std::string fileName_;
    std::vector<std::uint8_t> buffer_;
    float length_ = 0;
    std::uint32_t firstFrame_ = 0;
    std::uint64_t endFrame_ = 0; ///< 0 when there is no limit.
    std::uint64_t position_ = 0; ///< In bytes, from the start of the file.
    DecodeStatus status_ = DecodeStatus::Ok;
    bool isLooping_ = false;
    bool isSilent_ = false;
};

bool SoundDecoder_Init(AudioQuality quality);
void SoundDecoder_Uninit();

/// Null, with a warning, when the file cannot be played.
std::unique_ptr<SoundDecoder> SoundDecoder_Load(const uio_DirHandle& dir, const std::string& name,
                                                const DecoderOptions& options = {});

/// Whole milliseconds; 0 for a negative time.
std::uint32_t MsFromSeconds(float seconds);

} // namespace ovn
