/*
 * Builds sound files, a tracker module and movie data as byte strings, laid out field by field in
 * a ByteWriter and taken out through TextOf. Chunk wraps the parts of both WaveFile and AiffFile,
 * which differ in byte order. WriteMovie is the one function here that touches the disk, and the
 * vector numbers that PictureChunk packs refer to the table from MovieTable that it writes.
 */
#include "support/sound_files.h"

#include "libs/bytes/byte_writer.h"

#include <cmath>
#include <numbers>

namespace ovn {
namespace {

std::string TextOf(const ByteWriter& out)
{
    return std::string(AsText(out.data()));
}

// The size field counts the body alone, though an odd body is followed by a padding byte: 3 bytes
// of body give a size of 3 and take up 4.
std::string Chunk(std::string_view id, std::string_view body, ByteOrder order)
{
    ByteWriter out(order);
    out.text(id, 4);
    out.u32(static_cast<std::uint32_t>(body.size()));
    out.text(body, body.size() + body.size() % 2);
    return TextOf(out);
}

std::string MovieTable()
{
    constexpr std::size_t kVectorSize = 16;
    ByteWriter out;
    // The first byte of a vector counts the codes after it. Vector 19 is 2, 2, 3, because 19 = 8 *
    // 2 + 3.
    for (char vector = 0; vector < 64; ++vector)
        out.text(std::string{2, static_cast<char>(vector / 8), static_cast<char>(vector % 8)}, 16);
    out.text(std::string{4, 1, 0, 0, 1}, kVectorSize);
    out.text(std::string{1, 0}, kVectorSize);
    out.text(std::string{2, 8, 0}, kVectorSize);
    // The 67 vectors so far take 1072 of the 4096 bytes. The zeros give vectors 67 to 255 a count
    // of 0.
    out.zeros(256 * kVectorSize - out.size());
    return TextOf(out);
}

} // namespace

std::string BytesOf(const Samples& samples)
{
    ByteWriter out;
    for (const std::int16_t sample : samples)
        out.s16(sample);
    return TextOf(out);
}

// An odd byte at the end is dropped: 5 bytes give 2 samples.
Samples SamplesOf(std::span<const std::uint8_t> bytes)
{
    Samples samples(bytes.size() / 2);
    for (std::size_t i = 0; i < samples.size(); ++i)
        samples[i] = static_cast<std::int16_t>(SampleAt(&bytes[2 * i], PcmFormat()));
    return samples;
}

std::string WaveFile(const PcmFormat& format, std::string_view data)
{
    constexpr ByteOrder kOrder = ByteOrder::Little;
    ByteWriter out(kOrder);
    // Format tag 1 is uncompressed PCM.
    out.u16(1);
    out.u16(static_cast<std::uint16_t>(format.channels));
    out.u32(format.rate);
    out.u32(static_cast<std::uint32_t>(format.rate * format.frameSize()));
    out.u16(static_cast<std::uint16_t>(format.frameSize()));
    // `sampleSize` is in bytes and this field in bits, so 2 becomes 16.
    out.u16(static_cast<std::uint16_t>(format.sampleSize * 8));
    return Chunk("RIFF", "WAVE" + Chunk("fmt ", TextOf(out), kOrder) + Chunk("data", data, kOrder),
                 kOrder);
}

// The format has to be one of 16-bit samples, since BytesOf writes two bytes for each. Part of a
// frame is cut off: half a second at 11025 Hz is 5512 frames.
std::string LevelWaveFile(const PcmFormat& format, std::int16_t value, double seconds)
{
    const auto frames = static_cast<std::size_t>(seconds * format.rate);
    return WaveFile(format, BytesOf(Samples(frames * format.channels, value)));
}

std::string AiffFile(int channels, int bits, int frames, std::string_view data,
                     std::string_view compression)
{
    constexpr ByteOrder kOrder = ByteOrder::Big;
    ByteWriter out(kOrder);
    out.u16(static_cast<std::uint16_t>(channels));
    out.u32(frames);
    out.u16(static_cast<std::uint16_t>(bits));
    // The rate is an 80-bit float: the exponent 0x400E - 0x3FFF is 15, and the mantissa begins
    // with 0xAC44, which is 44100.
    out.text("\x40\x0E\xAC\x44", 10);
    out.bytes(AsBytes(compression));
    // The eight zeros before the sound are the offset and block size that open every SSND chunk.
    return Chunk("FORM",
                 (compression.empty() ? "AIFF" : "AIFC") + Chunk("COMM", TextOf(out), kOrder) +
                     Chunk("SSND", std::string(8, '\0').append(data), kOrder),
                 kOrder);
}

std::string ToneModule(int channels)
{
    constexpr int kCycleBytes = 16;
    constexpr int kSampleBytes = 2 * kCycleBytes;
    constexpr std::size_t kCellSize = 4;
    ByteWriter out(ByteOrder::Big);
    out.text("tone", 20);
    out.text("sine", 22);
    // Lengths are in words of two bytes: the 32 bytes of the sample are 16.
    out.u16(kSampleBytes / 2);
    out.u16(64); // Full volume.
    out.u16(0);
    out.u16(kSampleBytes / 2); // All of it loops.
    out.zeros(std::size_t{30} * 30);
    out.text("\x01", 130); // One pattern.
    out.text(channels == 4 ? "M.K." : "8CHN", 4);

    // A pattern has 64 rows, so four channels make 1024 bytes.
    const std::size_t patternEnd = out.size() + kCellSize * channels * 64;
    // Skips to the last channel of the first row.
    out.zeros(kCellSize * (channels - 1));
    out.u32(0x01AC1000); // The sample at its own rate.
    // Rows two to seven stay empty, which puts the next cell in the first channel of row eight.
    out.zeros(kCellSize * channels * 6);
    out.u32(0x00000D00); // The eighth row is the last.
    out.zeros(patternEnd - out.size());
    for (int i = 0; i < kSampleBytes; ++i)
        out.s8(static_cast<std::int8_t>(100 * std::sin(2 * std::numbers::pi * i / kCycleBytes)));
    return TextOf(out);
}

void WriteMovie(const TemporaryDirectory& dir, const std::string& baseName, int blocksWide,
                int blocksHigh, const std::vector<MovieRecord>& records)
{
    ByteWriter data(ByteOrder::Big);
    ByteWriter offsets(ByteOrder::Big);
    for (const MovieRecord& record : records) {
        // Taken before the record is written, so that it is where the record starts.
        offsets.u32(static_cast<std::uint32_t>(data.size()));
        const auto frames = static_cast<int>(record.soundCodes.size());
        // This size covers the five 16-bit fields and the sound codes, but not the picture: 1508
        // codes give 1518.
        data.u32(10 + frames);
        data.u32(static_cast<std::uint32_t>(record.picture.size()));
        for (const int field : {0xF77F, frames, 0, record.stepIndex, record.stepIndex})
            data.u16(static_cast<std::uint16_t>(field));
        data.bytes(AsBytes(record.soundCodes + record.picture));
    }
    ByteWriter header(ByteOrder::Big);
    header.zeros(12);
    for (const int field :
         {blocksWide, blocksHigh, 0, 2, 4, 10, 1, -2, 0, 0, 0, 1, 2, 3, 4, 5, 6, 7})
        header.s16(static_cast<std::int16_t>(field));

    dir.write(baseName + ".duk", TextOf(data));
    dir.write(baseName + ".frm", TextOf(offsets));
    dir.write(baseName + ".hdr", TextOf(header));
    dir.write(baseName + ".tbl", MovieTable());
}

std::string PictureChunk(PictureMode mode, const std::vector<int>& vectors)
{
    ByteWriter out;
    out.text(mode == PictureMode::Row ? "\x03" : "", 16);
    for (const int vector : vectors)
        out.u8(static_cast<std::uint8_t>(vector));
    return TextOf(out);
}

} // namespace ovn
