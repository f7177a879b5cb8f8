// What the file system adds to reading from archives. archive_read is to stay within 1.15 times
// bare_inflate, and archive_mount_and_open within twice its time a member from 1,000 to 20,000.

#include "libs/vfs/file.h"
#include "support/mounted_directory.h"
#include "support/zip_builder.h"

#include <benchmark/benchmark.h>
#include <fcntl.h>
#include <zlib.h>

#include <random>

namespace ovn {
namespace {

/// A megabyte that deflates to about half, as sampled sound does.
ZipEntry SampleMember()
{
    // A fixed seed gives bare_inflate and archive_read identical bytes, without which their ratio
    // would mean nothing.
    std::mt19937 random(1);
    std::string contents(1 << 20, '\0');
    // Sixteen equally likely values carry 4 bits in each 8-bit byte, so 1,048,576 bytes deflate to
    // roughly 524,288.
    for (char& byte : contents)
        byte = static_cast<char>(random() % 16);
    return DeflatedEntry("member", contents);
}

void bare_inflate(benchmark::State& state)
{
    ZipEntry member = SampleMember();
    std::vector<std::uint8_t> contents(member.size.value());
    for ([[maybe_unused]] auto pass : state) {
        // Inflating moves the pointers and uses up the counts, so every pass needs a fresh stream.
        z_stream stream{.next_in = reinterpret_cast<Bytef*>(member.data.data()),
                        .avail_in = static_cast<uInt>(member.data.size()),
                        .next_out = contents.data(),
                        .avail_out = static_cast<uInt>(contents.size())};
        // Negative window bits select raw deflate data, without zlib's header and checksum, which
        // is how a zip archive holds its members.
        inflateInit2(&stream, -MAX_WBITS);
        // The output has room for the whole member, so a single call must reach the end of the
        // stream.
        if (inflate(&stream, Z_FINISH) != Z_STREAM_END)
            state.SkipWithError("Cannot inflate the member");
        inflateEnd(&stream);
    }
}
BENCHMARK(bare_inflate);

void archive_read(benchmark::State& state)
{
    const MountedDirectory dir;
    dir.write("pack.zip", BuildZip({SampleMember()}));
    dir.mountArchive("pack.zip");
    for ([[maybe_unused]] auto pass : state) {
        // The archive is mounted once, before the loop, so mounting is no part of this figure.
        if (!uio_readFile(dir.root(), "member"))
            state.SkipWithError("Cannot read the member");
    }
}
BENCHMARK(archive_read);

void archive_mount_and_open(benchmark::State& state)
{
    std::vector<ZipEntry> members;
    // The contents are tiny, so the time goes on handling the members and hardly on inflating
    // them.
    for (std::int64_t i = 0; i < state.range(); ++i)
        members.push_back(DeflatedEntry("pictures/frame-" + std::to_string(i), "pixels"));
    const MountedDirectory dir;
    dir.write("pack.zip", BuildZip(members));

    for ([[maybe_unused]] auto pass : state) {
        // The mount lasts for one pass, so each pass mounts the archive afresh.
        const ScopedMount mount(dir.mountArchive("pack.zip"));
        for (const ZipEntry& member : members) {
            if (!uio_open(dir.root(), member.name, O_RDONLY))
                state.SkipWithError("Cannot open a member");
        }
    }
    // Counting members, not passes, makes the rates for 1,000 and 20,000 directly comparable.
    state.SetItemsProcessed(state.iterations() * state.range());
}
BENCHMARK(archive_mount_and_open)->Arg(1'000)->Arg(20'000);

} // namespace
} // namespace ovn
