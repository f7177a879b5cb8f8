#include "audio/tracker_module.h"

#include "libs/bytes/byte_writer.h"

#include <algorithm>
#include <span>

namespace ovn::content {
namespace {

constexpr int kTicksPerBeat = 24;
constexpr std::size_t kRowsPerPattern = 16 * kRowsPerBeat;
constexpr std::size_t kOrderTableSize = 256;
constexpr std::size_t kEnvelopeBytes = 48;
constexpr int kMiddleC = 48;

// A packed cell starts with a byte that says which fields follow.
constexpr std::uint8_t kPacked = 0x80;
constexpr std::uint8_t kHasNote = 0x01;
constexpr std::uint8_t kHasEffect = 0x18;
constexpr std::uint8_t kKeyOff = 97;
constexpr std::uint8_t kSetVolume = 0x10;
constexpr std::uint8_t kEffectSlide = 3;
constexpr std::uint8_t kEffectPan = 8;
constexpr std::uint8_t kSlideSpeed = 14;

std::uint8_t Byte(auto value)
{
    return static_cast<std::uint8_t>(value);
}

std::uint16_t Word(auto value)
{
    return static_cast<std::uint16_t>(value);
}

void WriteHeader(ByteWriter& out, const TrackerModule& module, std::size_t patternCount)
{
    constexpr std::uint16_t kFormatVersion = 0x0104;
    constexpr std::uint16_t kLinearFrequencies = 1;
    out.text("Extended Module: ", 17);
    out.text(module.title, 20);
    out.u8(0x1A);
    out.text("Orvanta", 20);
    out.u16(kFormatVersion);
    out.u32(20 + kOrderTableSize); // the size of the rest of the header
    out.u16(Word(patternCount));   // the song's length
    out.u16(0);                    // where it restarts
    out.u16(kModuleChannels);
    out.u16(Word(patternCount));
    out.u16(Word(module.instruments.size()));
    out.u16(kLinearFrequencies);
    out.u16(kTicksPerBeat / kRowsPerBeat);
    out.u16(Word(module.tempo));
    for (std::size_t order = 0; order < kOrderTableSize; ++order)
        out.u8(Byte(order < patternCount ? order : 0));
}

void WriteCell(ByteWriter& out, const ModuleCell& cell)
{
    switch (cell.kind) {
    case ModuleCell::Kind::Empty:
        return out.u8(kPacked);
    case ModuleCell::Kind::Release:
        return out.bytes(std::array{Byte(kPacked | kHasNote), kKeyOff});
    case ModuleCell::Kind::Slide:
        return out.bytes(std::array{Byte(kPacked | kHasNote | kHasEffect), Byte(cell.pitch + 1),
                                    kEffectSlide, kSlideSpeed});
    case ModuleCell::Kind::Note:
        return out.bytes(std::array{Byte(cell.pitch + 1), Byte(cell.instrument + 1),
                                    Byte(kSetVolume + cell.volume), kEffectPan,
                                    Byte(128 + cell.pan * 127 / 100)});
    }
}

void WritePattern(ByteWriter& out, std::span<const ModuleRow> rows)
{
    ByteWriter cells;
    for (const ModuleRow& row : rows)
        for (const ModuleCell& cell : row)
            WriteCell(cells, cell);

    out.u32(9); // the size of this header
    out.u8(0);  // the only kind of packing
    out.u16(Word(rows.size()));
    out.u16(Word(cells.size()));
    out.bytes(cells.data());
}

// Full volume while the note is held, then a fall that is quick at first.
void WriteEnvelopes(ByteWriter& out, double releaseTicks)
{
    constexpr std::uint8_t kOnWithSustain = 0x03;
    const int ticks = std::max(static_cast<int>(releaseTicks), 3);
    const struct {
        int tick, volume;
    } points[] = {
        {0, kFullVolume}, {1, kFullVolume}, {1 + ticks / 3, kFullVolume / 3}, {1 + ticks, 0}};

    for (const auto& [tick, volume] : points) {
        out.u16(Word(tick));
        out.u16(Word(volume));
    }
    out.zeros(2 * kEnvelopeBytes - 4 * std::size(points)); // and none for the panning
    out.u8(Byte(std::size(points)));
    out.u8(0);
    out.u8(1);    // the sustain point
    out.zeros(5); // no loops
    out.u8(kOnWithSustain);
    out.u8(0);
}

void WriteVibrato(ByteWriter& out, double semitones, double ticksPerSecond)
{
    constexpr double kSecondsToSetIn = 0.5;
    constexpr double kHertz = 5.3;
    out.u8(0); // a sine
    out.u8(Byte(kSecondsToSetIn * ticksPerSecond));
    out.u8(Byte(std::min(semitones * 64, 15.0)));
    out.u8(Byte(std::min(256 * kHertz / ticksPerSecond, 63.0)));
}

void WriteSample(ByteWriter& out, const ModuleInstrument& instrument)
{
    constexpr std::uint8_t kLoops = 0x01;
    constexpr std::uint8_t kSixteenBits = 0x10;
    const auto inBytes = [](std::size_t count) { return static_cast<std::uint32_t>(2 * count); };
    const bool loops = instrument.loopLength > 0;

    out.u32(inBytes(instrument.samples.size()));
    out.u32(loops ? inBytes(instrument.samples.size() - instrument.loopLength) : 0);
    out.u32(inBytes(instrument.loopLength));
    out.u8(kFullVolume);
    out.u8(0); // fine tuning
    out.u8(Byte(kSixteenBits | (loops ? kLoops : 0)));
    out.u8(128); // centred
    out.u8(Byte(kInstrumentTuning + kMiddleC - instrument.rootPitch));
    out.u8(0);
    out.text(instrument.name, 22);

    int previous = 0;
    for (const std::int16_t sample : instrument.samples)
        out.u16(Word(sample - std::exchange(previous, sample)));
}

void WriteInstrument(ByteWriter& out, const ModuleInstrument& instrument, double ticksPerSecond)
{
    constexpr std::uint32_t kHeaderSize = 263;
    constexpr std::uint32_t kSampleHeaderSize = 40;
    const std::size_t start = out.size();
    out.u32(kHeaderSize);
    out.text(instrument.name, 22);
    out.u8(0);
    out.u16(1); // one sample,
    out.u32(kSampleHeaderSize);
    out.zeros(kPitchCount); // for every pitch
    WriteEnvelopes(out, instrument.release * ticksPerSecond);
    WriteVibrato(out, instrument.vibrato, ticksPerSecond);
    out.zeros(start + kHeaderSize - out.size());
    WriteSample(out, instrument);
}

} // namespace

std::vector<std::uint8_t> EncodeModule(const TrackerModule& module)
{
    ByteWriter out;
    WriteHeader(out, module, (module.rows.size() + kRowsPerPattern - 1) / kRowsPerPattern);
    for (std::span rows(module.rows); !rows.empty();) {
        const std::size_t count = std::min(rows.size(), kRowsPerPattern);
        WritePattern(out, rows.first(count));
        rows = rows.subspan(count);
    }
    for (const ModuleInstrument& instrument : module.instruments)
        WriteInstrument(out, instrument, module.tempo * kTicksPerBeat / 60.0);
    return out.take();
}

} // namespace ovn::content
