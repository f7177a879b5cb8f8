// The sound track of a DUK movie: 4-bit ADPCM, one chunk for each picture.

#include "libs/sound/decoders/codec.h"
#include "libs/sound/decoders/duk_file.h"

#include <algorithm>
#include <array>

namespace ovn {
namespace {

constexpr PcmFormat kFormat{.rate = 22050, .channels = 2, .sampleSize = 2};
constexpr std::uint16_t kSoundMagic = 0xF77F;
constexpr std::ptrdiff_t kBadFile = -2;

/// The format's own: neither the steps nor the way they are used is quite IMA's.
constexpr std::array<int, 89> kSteps{
    7,     8,     9,     10,    11,    12,    13,    15,    16,    18,    19,   21,    23,
    26,    28,    31,    34,    38,    41,    46,    50,    55,    61,    67,   74,    81,
    89,    98,    108,   118,   130,   143,   158,   173,   191,   210,   231,  254,   279,
    307,   338,   372,   409,   450,   495,   544,   598,   658,   724,   797,  876,   964,
    1060,  1166,  1283,  1411,  1552,  1708,  1878,  2066,  2273,  2500,  2750, 3025,  3327,
    3660,  4026,  4429,  4872,  5359,  5895,  6484,  7133,  7846,  8631,  9494, 10443, 11487,
    12636, 13900, 15290, 16818, 18500, 20350, 22385, 24624, 27086, 29795, 32767};
constexpr int kLastStep = kSteps.size() - 1;

struct AdpcmChannel {
    std::int16_t predictor = 0;
    int stepIndex = 0;

    /// A code is a sign bit and three bits of magnitude.
    std::int16_t decode(int code)
    {
        constexpr std::array kStepChanges{-1, -1, -1, -1, 2, 4, 6, 8};
        const int magnitude = code % 8;
        // The step is used before the index moves, so a code sets the step for the one after it.
        // At index 0, where the step is 7, code 4 gives (4 * 2 + 1) * 7 / 8 = 7 and moves the
        // index to 2. Code 12 is the same with the sign bit set, so the sample falls by 7.
        const int delta = (magnitude * 2 + 1) * kSteps[stepIndex] / 8;
        stepIndex = std::clamp(stepIndex + kStepChanges[magnitude], 0, kLastStep);
        return predictor = ClipSample(code >= 8 ? predictor - delta : predictor + delta);
    }
};

struct AdpcmChunk {
    std::array<int, 2> stepIndices{};
    ByteSpan codes; ///< A frame a byte, left in the high half.
};

std::optional<AdpcmChunk> ReadSoundChunk(DukFile& file, std::uint32_t index)
{
    const std::optional<DukRecord> record = file.record(index);
    if (!record || record->soundSize > kMaxDukChunkSize)
        return std::nullopt;
    ByteReader in = file.data.fields(record->soundOffset, record->soundSize);
    const std::uint16_t magic = in.u16();
    const std::size_t frames = in.u16();
    in.u16();
    // Braces fix the order of evaluation from left to right, so the reads follow the file: two
    // step indices, then the codes.
    const AdpcmChunk chunk{.stepIndices = {in.u16(), in.u16()}, .codes = in.bytes(frames)};
    // The indices come from the file and are used on kSteps, so they must lie in its range. The
    // last test counts the chunk and its decoded sound together: 1518 bytes with 1508 frames make
    // 1518 + 6032 = 7550, within 32768.
    if (!in.ok() || magic != kSoundMagic || std::ranges::max(chunk.stepIndices) > kLastStep ||
        record->soundSize + frames * kFormat.frameSize() > kMaxDukChunkSize)
        return std::nullopt;
    return chunk;
}

class DukAudioCodec final : public SoundCodec {
public:
    DukAudioCodec(DukFile file, std::size_t framesPerRecord)
        : file_(std::move(file)), framesPerRecord_(static_cast<std::uint32_t>(framesPerRecord))
    {
        format = kFormat;
        length = static_cast<float>(file_.recordCount()) / kDukFramesPerSecond;
    }

    std::ptrdiff_t decode(std::span<std::uint8_t> buffer) override
    {
        // A record may hold no frames, so this goes on until there is sound or the records run
        // out. A bad record is not passed over: nextRecord_ stays, and the next call tries it
        // again.
        while (pending_.empty()) {
            if (nextRecord_ == file_.recordCount())
                return 0;
            if (!decodeNextRecord())
                return kBadFile;
        }
        const std::size_t size = std::min(pending_.size(), buffer.size());
        std::copy_n(pending_.begin(), size, buffer.begin());
        pending_ = pending_.subspan(size);
        return static_cast<std::ptrdiff_t>(size);
    }

    std::uint32_t seek(std::uint32_t frame) override
    {
        // Only the start of a record can be reached. With 1508 frames a record, frame 4000 lies in
        // record 2, and 3016 is returned. The predictors begin again from 0. A frame past the last
        // record leaves the place as it is.
        if (const std::uint32_t record = frame / framesPerRecord_; record < file_.recordCount()) {
            nextRecord_ = record;
            pending_ = {};
            channels_ = {};
        }
        return nextRecord_ * framesPerRecord_;
    }

    [[nodiscard]] std::uint32_t movieFrame() const override
    {
        // While sound is pending, nextRecord_ is already one past the record it came from.
        return pending_.empty() ? nextRecord_ : nextRecord_ - 1;
    }

private:
    bool decodeNextRecord()
    {
        const std::optional<AdpcmChunk> chunk = ReadSoundChunk(file_, nextRecord_);
        if (!chunk)
            return false;
        ++nextRecord_;
        // Only the step indices are taken from the record; the predictors carry on from the one
        // before.
        auto& [left, right] = channels_;
        left.stepIndex = chunk->stepIndices[0];
        right.stepIndex = chunk->stepIndices[1];

        // pending_ is a view of this buffer, so it may be resized only when nothing is pending,
        // which the loop in decode() sees to.
        decoded_.resize(chunk->codes.size() * kFormat.frameSize());
        std::uint8_t* frame = decoded_.data();
        for (const std::uint8_t codes : chunk->codes) {
            PutSample(frame, left.decode(codes / 16));
            PutSample(frame + kFormat.sampleSize, right.decode(codes % 16));
            frame += kFormat.frameSize();
        }
        pending_ = decoded_;
        return true;
    }

    DukFile file_;
    std::uint32_t framesPerRecord_; ///< Of the first record; seeking takes all to be alike.
    std::uint32_t nextRecord_ = 0;
    std::array<AdpcmChannel, 2> channels_{};
    std::vector<std::uint8_t> decoded_;
    ByteSpan pending_; ///< What has not been handed out of that.
};

} // namespace

CodecPtr duka_Open(const uio_DirHandle& dir, const std::string& name)
{
    std::optional<DukFile> file = DukFile::open(dir, name);
    if (!file || file->recordCount() == 0)
        return nullptr;
    const std::optional<AdpcmChunk> first = ReadSoundChunk(*file, 0);
    // seek() divides by this number of frames, so an empty first record cannot be accepted.
    if (!first || first->codes.empty())
        return nullptr;
    return std::make_unique<DukAudioCodec>(std::move(*file), first->codes.size());
}

} // namespace ovn
