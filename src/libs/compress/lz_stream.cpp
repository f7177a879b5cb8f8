/*
 * Packs bytes behind a four-byte plain length and unpacks them again, whole or through a stream.
 * One descriptor serves both directions: a stream with a decoder reads, one without gathers plain
 * bytes. Reading decodes on demand, pulling bytes from the source as they are asked for. Writing
 * does its work at the close, when the gathered bytes are encoded in one go and handed to the
 * sink. A written stream therefore has to go through cclose: destroying it only frees the memory.
 */
#include "libs/compress/lz_stream.h"

#include "libs/bytes/byte_reader.h"
#include "libs/compress/lz_code.h"

namespace ovn {

struct LZ_CODE_DESC {
    // While writing.
    std::function<bool(ByteSpan)> sink;
    ByteWriter plain;

    // While reading.
    std::optional<lz::Decoder> decoder;
    std::size_t length = 0;
    std::size_t delivered = 0;
};

namespace {

// A header with this value is refused like a missing one, so copen gives null for it.
constexpr std::uint32_t kNoLength = 0xFFFFFFFF;

LzStreamPtr OpenReader(lz::ByteSource source)
{
    std::array<std::uint8_t, sizeof(std::uint32_t)> header{};
    for (std::uint8_t& byte : header) {
        // Kept as an int, so that EOF stays distinct from a byte of 0xFF.
        const int next = source();
        if (next == EOF)
            return nullptr;
        byte = static_cast<std::uint8_t>(next);
    }
    const std::uint32_t length = ByteReader(header).u32();
    if (length == kNoLength)
        return nullptr;
    // The source has moved past the header by now, so the decoder starts at the first byte of
    // code.
    return LzStreamPtr(new LZ_CODE_DESC{
        .plain = ByteWriter(), .decoder = lz::Decoder(std::move(source)), .length = length});
}

LzStreamPtr OpenWriter(std::function<bool(ByteSpan)> sink)
{
    return LzStreamPtr(new LZ_CODE_DESC{.sink = std::move(sink), .plain = ByteWriter()});
}

} // namespace

std::vector<std::uint8_t> LzCompress(ByteSpan plain)
{
    ByteWriter out;
    out.u32(static_cast<std::uint32_t>(plain.size()));
    lz::Encode(plain, out);
    return out.take();
}

std::optional<std::vector<std::uint8_t>> LzExpand(ByteSpan compressed)
{
    LzStreamPtr stream = copen(compressed);
    if (!stream)
        return std::nullopt;
    // The stated length is not to be trusted with an allocation.
    ByteWriter plain;
    std::array<std::uint8_t, lz::kWindowSize> piece{};
    while (const std::size_t count = cread(piece, *stream))
        plain.bytes(ByteSpan(piece).first(count));
    // The loop ends alike at the stated length and at a cut; cclose tells the two apart.
    return cclose(std::move(stream)) ? std::optional(plain.take()) : std::nullopt;
}

void LzStreamDeleter::operator()(LZ_CODE_DESC* stream) const
{
    delete stream;
}

LzStreamPtr copen(uio_Stream& file, LzMode mode)
{
    if (mode == LzMode::Read)
        return OpenReader([&file] { return uio_fgetc(file); });
    return OpenWriter([&file](ByteSpan bytes) { return uio_fwrite(bytes, file) == bytes.size(); });
}

LzStreamPtr copen(ByteSpan source)
{
    return OpenReader(
        [in = ByteReader(source)]() mutable { return in.remaining() > 0 ? in.u8() : EOF; });
}

LzStreamPtr copen(ByteWriter& target)
{
    return OpenWriter([&target](ByteSpan bytes) {
        target.bytes(bytes);
        return true;
    });
}

void cwrite(ByteSpan bytes, LZ_CODE_DESC& stream)
{
    stream.plain.bytes(bytes);
}

std::size_t cread(std::span<std::uint8_t> buffer, LZ_CODE_DESC& stream)
{
    std::size_t count = 0;
    for (; stream.decoder && count < buffer.size() && stream.delivered < stream.length; ++count) {
        const std::uint8_t byte = stream.decoder->next();
        // Asked after the attempt, so that a byte from exhausted input is neither stored nor
        // counted.
        if (stream.decoder->ranDry())
            break;
        buffer[count] = byte;
        ++stream.delivered;
    }
    return count;
}

std::size_t cfilelength(const LZ_CODE_DESC& stream)
{
    return stream.decoder ? stream.length : stream.plain.size();
}

std::optional<std::size_t> cclose(LzStreamPtr stream)
{
    if (stream->decoder)
        return stream->decoder->ranDry() ? std::nullopt : std::optional(stream->delivered);
    const std::vector<std::uint8_t> compressed = LzCompress(stream->plain.data());
    if (!stream->sink(compressed))
        return std::nullopt;
    // The sink gets the header even for an empty stream, though 0 is reported.
    return stream->plain.size() == 0 ? 0 : compressed.size();
}

} // namespace ovn
