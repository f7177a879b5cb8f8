/*
 * Opens a movie and decodes its frames one at a time. VideoDecoder_Load checks the name and
 * dukv_Open gathers the three files it takes; decode finds the record at nextFrame_, reads its
 * chunk and passes it to the picture. seekFrame can choose any frame, because DukPicture builds
 * each one up from a black row.
 */
#include "libs/video/video_decoder.h"

#include "libs/log/log.h"

namespace ovn {
namespace {

std::optional<VideoDecoder> dukv_Open(const uio_DirHandle& dir, const std::string& name)
{
    std::optional<DukFile> file = DukFile::open(dir, name);
    const auto header = uio_readFile(dir, DukSibling(name, ".hdr"));
    const auto table = uio_readFile(dir, DukSibling(name, ".tbl"));
    if (!file || !header || !table)
        return std::nullopt;
    std::optional<DukPicture> picture = DukPicture::create(*header, *table);
    if (!picture)
        return std::nullopt;
    return VideoDecoder(name, std::move(*file), std::move(*picture));
}

} // namespace

VideoDecoder::VideoDecoder(std::string fileName, DukFile file, DukPicture picture)
    : fileName_(std::move(fileName)), file_(std::move(file)), picture_(std::move(picture))
{
}

DecodeStatus VideoDecoder::decode()
{
    // Set first, so currentFrame() names the frame that was tried even if it fails. nextFrame_
    // moves on only after success.
    currentFrame_ = nextFrame_;
    const auto record = nextFrame_ < frameCount() ? file_.record(nextFrame_) : std::nullopt;
    if (!record)
        return DecodeStatus::End;
    if (record->pictureSize > kMaxDukChunkSize)
        return DecodeStatus::Error;
    ByteReader chunk = file_.data.fields(record->pictureOffset(), record->pictureSize);
    if (!chunk.ok())
        return DecodeStatus::End;
    if (!picture_.decode(chunk.bytes(record->pictureSize)))
        return DecodeStatus::Error;
    ++nextFrame_;
    return DecodeStatus::Ok;
}

void VideoDecoder::seekFrame(std::uint32_t frame)
{
    // In a movie of 100 frames, 250 becomes 100, where decode returns End.
    currentFrame_ = nextFrame_ = std::min(frame, frameCount());
}

std::uint32_t VideoDecoder::positionMs() const
{
    return MsFromSeconds(static_cast<float>(currentFrame_) / kDukFramesPerSecond);
}

std::optional<VideoDecoder> VideoDecoder_Load(const uio_DirHandle& dir, const std::string& name)
{
    // Case counts: "a.DUK" is reported as Unsupported, and "a", which has no dot, as Unknown.
    if (!name.ends_with(".duk")) {
        log_add(LogLevel::Warning, "VideoDecoder_Load: %s file type",
                name.find('.') == std::string::npos ? "Unknown" : "Unsupported");
        return std::nullopt;
    }
    std::optional<VideoDecoder> decoder = dukv_Open(dir, name);
    if (!decoder) {
        log_add(LogLevel::Warning, "VideoDecoder_Load: 'RadEri' decoder did not load %s, code -2",
                name.c_str());
    }
    return decoder;
}

} // namespace ovn
