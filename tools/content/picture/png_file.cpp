/*
 * Builds PNG files chunk by chunk, with zlib for the checksums and the packing, and reads them
 * through libpng's simplified interface. Both encoders take the same path: BeginPng writes the
 * signature and header, the encoder adds its own chunk if it has one, and EndPng packs the samples
 * and closes the file. That order matters, as a palette has to stand before the image data.
 * Failures to pack or to read are thrown as ContentError.
 */
#include "picture/png_file.h"

#include "core/files.h"
#include "libs/bytes/byte_writer.h"

#include <png.h>
#include <zlib.h>

namespace ovn::content {

namespace {

// The length counts the data alone, while the checksum covers the type and the data. That is why
// `start` is taken between the length and the type.
void WriteChunk(ByteWriter& file, std::string_view type, ByteSpan data)
{
    file.u32(static_cast<std::uint32_t>(data.size()));
    const std::size_t start = file.size();
    file.bytes(AsBytes(type));
    file.bytes(data);
    const ByteSpan checked = file.data().subspan(start);
    file.u32(static_cast<std::uint32_t>(crc32_z(0, checked.data(), checked.size())));
}

// The header has 13 bytes: two sizes of four, then the depth, the colour type and three zeros.
ByteWriter BeginPng(EXTENT size, std::uint8_t colourType)
{
    ByteWriter header(ByteOrder::Big);
    header.s32(size.width);
    header.s32(size.height);
    header.u8(8); // Bits a channel.
    header.u8(colourType);
    header.zeros(3); // Deflated, standard filters, not interlaced.
    ByteWriter file(ByteOrder::Big);
    file.bytes(AsBytes("\x89PNG\r\n\x1A\n"));
    WriteChunk(file, "IHDR", header.data());
    return file;
}

// The row length follows from the sample count, so one function serves all colour types: 10 by 4
// pixels with alpha are 160 bytes, or 40 a row. `rowCount` must not be zero.
std::string EndPng(ByteWriter& file, ByteSpan samples, int rowCount)
{
    const std::size_t pitch = samples.size() / rowCount;
    ByteWriter rows;
    for (int y = 0; y < rowCount; ++y) {
        // Each row starts with a byte that names its filter, which makes the rows above 41 bytes
        // long.
        rows.u8(PNG_FILTER_VALUE_NONE);
        rows.bytes(samples.subspan(y * pitch, pitch));
    }
    // This is an upper bound; `compress` then sets `size` to the bytes it really used, and only
    // those go into the chunk.
    uLongf size = compressBound(rows.size());
    std::vector<std::uint8_t> packed(size);
    if (compress(packed.data(), &size, rows.data().data(), rows.size()) != Z_OK)
        throw ContentError("cannot compress a picture");
    WriteChunk(file, "IDAT", {packed.data(), size});
    WriteChunk(file, "IEND", {});
    return std::string(AsText(file.data()));
}

std::vector<std::uint8_t> Samples(std::span<const COLOR> colours, bool withAlpha)
{
    std::vector<std::uint8_t> samples;
    for (const COLOR given : colours) {
        // Clear pixels may hide different colours. Giving them all the same one makes images that
        // look alike encode alike.
        const COLOR colour = given.a == 0 ? kTransparent : given;
        samples.insert(samples.end(), {colour.r, colour.g, colour.b});
        if (withAlpha)
            samples.push_back(colour.a);
    }
    return samples;
}

} // namespace

std::string EncodePng(const Image& image, std::string_view comment)
{
    const bool withAlpha = std::any_of(image.pixels().begin(), image.pixels().end(),
                                       [](COLOR pixel) { return pixel.a != kFull; });
    ByteWriter file =
        BeginPng(image.box().extent(), withAlpha ? PNG_COLOR_TYPE_RGBA : PNG_COLOR_TYPE_RGB);
    // The nul separates the keyword from the text. It is added as a character because it would end
    // a string literal.
    if (!comment.empty())
        WriteChunk(file, "tEXt", AsBytes((std::string("Comment") + '\0').append(comment)));
    return EndPng(file, Samples(image.pixels(), withAlpha), image.box().height);
}

std::string EncodePalettedPng(EXTENT size, const std::vector<std::uint8_t>& indexes,
                              const Palette& palette)
{
    ByteWriter file = BeginPng(size, PNG_COLOR_TYPE_PALETTE);
    WriteChunk(file, "PLTE", Samples(palette, false));
    return EndPng(file, indexes, size.height);
}

Image DecodePng(std::string_view bytes)
{
    png_image png{.version = PNG_IMAGE_VERSION};
    if (!png_image_begin_read_from_memory(&png, bytes.data(), bytes.size()))
        throw ContentError(std::string("not a PNG file: ") + png.message);
    // Set between the two calls, so that libpng converts whatever the file holds to four bytes a
    // pixel, the layout of the image it fills.
    png.format = PNG_FORMAT_RGBA;
    Image image({0, 0, static_cast<int>(png.width), static_cast<int>(png.height)});
    static_assert(sizeof(COLOR) == 4);
    if (!png_image_finish_read(&png, nullptr, image.pixels().data(), 0, nullptr))
        throw ContentError(std::string("damaged PNG file: ") + png.message);
    return image;
}

} // namespace ovn::content
