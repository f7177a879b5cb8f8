// Plays the input as a WAV file, an AIFF file and the sound track of a movie. The movie's list of
// records is the input's last eight bytes.

#include "content_directory.h"
#include "libs/sound/decoders/decoder.h"
#include "libs/sound/mixer.h"

#include <array>

namespace ovn {
namespace {

void Mix(ByteSpan piece, const PcmFormat& format)
{
    mixer_Buffer buffer;
    mixer_Source source;
    mixer_BufferData(buffer, piece, format);
    mixer_SourceQueueBuffer(source, buffer);
    mixer_SourcePlay(source);
    std::array<std::int16_t, 256> output{};
    mixer_MixChannels(output);
    mixer_SourceStop(source);
}

void Play(const char* name)
{
    const auto decoder = SoundDecoder_Load(contentDir, name, {.bufferSize = 64});
    if (!decoder)
        return;
    Mix(decoder->decode(), decoder->format());
    decoder->seek(1);
    decoder->setLooping(true);
    decoder->decode();
    decoder->setLooping(false);
    decoder->decodeAll();
    decoder->seek(1);
    decoder->decode();
}

} // namespace
} // namespace ovn

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    using namespace ovn;
    static const ContentDirectory content;
    mixer_Init({.quality = AudioQuality::High});
    const std::string_view input = AsText({data, size});
    content.write("input.frm", input.substr(size - std::min<std::size_t>(size, 8)));
    for (const char* name : {"input.wav", "input.aif", "input.duk"}) {
        content.write(name, input);
        Play(name);
    }
    return 0;
}
