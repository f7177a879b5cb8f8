// Reads the pictures of a movie, in order or after a seek. The one format is DUK.

#pragma once

#include "libs/sound/decoders/decoder.h"
#include "libs/sound/decoders/duk_file.h"
#include "libs/video/duk_picture.h"

namespace ovn {

class VideoDecoder {
public:
    static constexpr int kInterframeWaitMs = 68;

    VideoDecoder(std::string fileName, DukFile file, DukPicture picture);

    /// Decodes the next frame into picture(). A file that is cut short just ends early.
    DecodeStatus decode();

    /// Chooses the frame to decode next.
    void seekFrame(std::uint32_t frame);

    /// The frame last decoded or sought, and its time.
    [[nodiscard]] std::uint32_t currentFrame() const { return currentFrame_; }
    [[nodiscard]] std::uint32_t positionMs() const;

    [[nodiscard]] const DukPicture& picture() const { return picture_; }
    [[nodiscard]] std::uint32_t frameCount() const { return file_.recordCount(); }
    [[nodiscard]] const std::string& fileName() const { return fileName_; }

private:
    std::string fileName_;
    DukFile file_;
    DukPicture picture_;
    std::uint32_t currentFrame_ = 0;
    std::uint32_t nextFrame_ = 0;
};

/// Nothing, with a warning, when the movie cannot be played.
std::optional<VideoDecoder> VideoDecoder_Load(const uio_DirHandle& dir, const std::string& name);

} // namespace ovn
