// The asset kind `sounds`: a bank of effects, each synthesised from its recipe into a WAV file.

#include "audio/recipe.h"
#include "core/job.h"
#include "libs/bytes/byte_writer.h"

namespace ovn::content {
namespace {

constexpr std::uint32_t kSampleRate = 22050;

// Writes a header of 44 bytes followed by the samples. Samples of two bytes make the data size
// even, so the chunk needs no padding.
std::vector<std::uint8_t> EncodeWave(const std::vector<std::int16_t>& samples)
{
    constexpr std::uint16_t kPcm = 1;
    constexpr std::uint16_t kMono = 1;
    constexpr std::uint16_t kSampleBytes = 2;
    constexpr std::uint32_t kFormatSize = 16;
    const auto dataSize = static_cast<std::uint32_t>(samples.size() * kSampleBytes);

    ByteWriter out;
    out.bytes(AsBytes("RIFF"));
    // The size counts what follows this field: 4 bytes for "WAVE", two chunk headers of 8, the
    // format and the data. 100 samples give 236, in a file of 244 bytes.
    out.u32(20 + kFormatSize + dataSize);
    out.bytes(AsBytes("WAVEfmt "));
    out.u32(kFormatSize);
    out.u16(kPcm);
    out.u16(kMono);
    out.u32(kSampleRate);
    out.u32(kSampleRate * kSampleBytes);
    out.u16(kSampleBytes);
    out.u16(8 * kSampleBytes);
    out.bytes(AsBytes("data"));
    out.u32(dataSize);
    for (const std::int16_t sample : samples)
        out.s16(sample);
    return out.take();
}

// Writes one WAV file per sound, named after the bank and the sound, and then a single resource
// that lists the file names in the order of the recipes.
void BuildSoundBank(Job& job)
{
    job.asset().allowBody({"sound"});
    const std::string stem = job.pathOf(job.name());
    std::string listing;
    for (const Statement& sound : job.asset().body) {
        sound.allowOptions({"echo", "reverb", "gain"});
        // With a base frequency of 1, an effect's pitches are in hertz.
        const Patch patch = ParseRecipe(sound, {.pitch = {{440}}});
        const Samples samples = Synthesize(patch, 1, kSampleRate);

        const std::string path = stem + "-" + sound.word(0) + ".wav";
        job.addFile(path, AsText(EncodeWave(ToPcm16(samples))));
        // Keeps only the part after the last slash. Without a slash, npos + 1 wraps to 0 and the
        // whole path stays.
        listing += path.substr(path.rfind('/') + 1) + "\n";
    }
    job.addResource("SNDRES", ".snd", listing);
}

const AssetKind kSounds("sounds", BuildSoundBank);

} // namespace
} // namespace ovn::content
