// Decodes the input as a movie: its header, a list of two records, four vectors that are repeated
// to fill the table, and then the records.

#include "content_directory.h"
#include "libs/video/video_decoder.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    using namespace ovn;
    static const ContentDirectory content;
    ByteReader in({data, size});
    content.write("input.hdr", AsText(in.bytes(48)));
    content.write("input.frm", AsText(in.bytes(8)));
    const std::string_view vectors = AsText(in.bytes(64));
    std::string table;
    for (int copy = 0; copy < 64; ++copy)
        table += vectors;
    content.write("input.tbl", table);
    content.write("input.duk", AsText(in.bytes(in.remaining())));

    std::optional<VideoDecoder> decoder = VideoDecoder_Load(contentDir, "input.duk");
    while (decoder && decoder->decode() == DecodeStatus::Ok) {
        const OwnedCanvas canvas = ZEB_DrawCanvas_New_TrueColor(decoder->picture().extent(), false);
        decoder->picture().paint(canvas.get());
    }
    return 0;
}
