/*
 * Compresses and expands data through memory and files, and compares the coder with fixed bytes so
 * that its format cannot drift unnoticed. Sample makes repeatable input, and the two piecewise
 * helpers push it through a stream in chunks that do not line up with each other. Closing a stream
 * hands it over and returns a byte count, which the helpers pass on or check.
 */
#include "libs/compress/lz_stream.h"
#include "support/mounted_directory.h"

#include <gmock/gmock.h>
#include <zlib.h>

#include <random>

namespace ovn {
namespace {

using namespace std::string_view_literals;
using Bytes = std::vector<std::uint8_t>;

/// Noise, with repeats of every length from near and far.
Bytes Sample(std::size_t size)
{
    // A fixed seed gives the same bytes on every run and platform.
    std::mt19937 random(5);
    Bytes bytes;
    while (bytes.size() < size) {
        bytes.push_back(static_cast<std::uint8_t>(random()));
        const std::size_t distance = 1 + random() % std::min<std::size_t>(bytes.size(), 4200);
        for (auto length = random() % 8 == 0 ? random() % 20 : 0; length > 0; --length)
            bytes.push_back(bytes[bytes.size() - distance]);
    }
    bytes.resize(size);
    return bytes;
}

std::optional<std::size_t> WriteInPieces(ByteSpan bytes, LzStreamPtr stream)
{
    for (std::size_t at = 0; at < bytes.size(); at += 7)
        cwrite(bytes.subspan(at, std::min<std::size_t>(7, bytes.size() - at)), *stream);
    return cclose(std::move(stream));
}

Bytes ReadInPieces(LzStreamPtr stream)
{
    ByteWriter bytes;
    std::array<std::uint8_t, 11> piece{};
    while (const std::size_t count = cread(piece, *stream))
        bytes.bytes(ByteSpan(piece).first(count));
    EXPECT_EQ(cfilelength(*stream), bytes.size());
    EXPECT_EQ(cclose(std::move(stream)), bytes.size());
    return bytes.take();
}

TEST(LzStream, RoundTripsInOddPiecesThroughMemoryAndFiles)
{
    const MountedDirectory dir;
    for (const std::size_t size : {0, 1, 15, 16, 17, 150'000}) {
        const Bytes plain = Sample(size);
        ByteWriter memory;
        const auto written = WriteInPieces(plain, copen(memory));
        // The writer reports the compressed size, header included, but 0 when nothing was written.
        EXPECT_EQ(written, size == 0 ? 0 : memory.size());
        EXPECT_EQ(ReadInPieces(copen(memory.data())), plain) << size;

        const StreamPtr file = uio_fopen(dir.root(), "game", "w+b");
        uio_fputs("summary", *file);
        EXPECT_EQ(WriteInPieces(plain, copen(*file, LzMode::Write)), written);
        // A stream begins wherever the file stands, so the text written ahead of it has to be
        // skipped first. The size returned above does not include that text.
        uio_fseek(*file, std::ssize("summary"sv), SEEK_SET);
        EXPECT_EQ(ReadInPieces(copen(*file, LzMode::Read)), plain) << size;
    }
}

// The expected bytes here and below come from a second coder that shares no code with this one.
TEST(LzStream, LiteralsHaveTheCodesThatSavedGamesRelyOn)
{
    // The first four bytes are the plain length, lowest byte first, and the code for the letter
    // follows.
    EXPECT_THAT(LzCompress(AsBytes("A")), testing::ElementsAre(1, 0, 0, 0, 0x25));

    // Nothing repeats within the window, and the tree is rebuilt three times.
    ByteWriter plain;
    for (int i = 0; i < 24'000; ++i) {
        for (const int byte : {i % 100, 100 + i / 100 % 100, 200 + i % 7})
            plain.u8(static_cast<std::uint8_t>(byte));
    }
    const Bytes compressed = LzCompress(plain.data());
    EXPECT_EQ(crc32_z(0, compressed.data(), compressed.size()), 0xFFE4B5EEU);
}

TEST(LzStream, ReadsMatchesOfEveryDistanceClassAndRefusesACutStream)
{
    const Bytes compressed{0x2A, 0x00, 0x00, 0x00, 0xE4, 0xFF, 0xFD, 0x15, 0x1B,
                           0x90, 0x03, 0xE2, 0x51, 0xF6, 0x6E, 0x7D, 0xA7, 0x9F,
                           0xAC, 0xE7, 0xF2, 0xFB, 0x57, 0xDA, 0x10, 0x80};
    // The sv suffix keeps the leading zeros, at which an ordinary C string would end. The text is
    // 42 bytes long, the 0x2A of the header.
    EXPECT_EQ(AsText(LzExpand(compressed).value()),
              "\0\0\0ababababababababab                ababa"sv);
    // Every shorter prefix must be refused, from no bytes at all to all but the last.
    for (std::size_t size = 0; size < compressed.size(); ++size)
        EXPECT_FALSE(LzExpand(ByteSpan(compressed).first(size))) << size;
    EXPECT_FALSE(copen(Bytes(100, 0xFF)));
}

TEST(LzStream, SpacesAreMatchesFromTheFirstByte)
{
    // At most seven bytes, four of them the length, leave three for sixteen spaces.
    EXPECT_LT(LzCompress(Bytes(16, ' ')).size(), 8U);
}

} // namespace
} // namespace ovn
