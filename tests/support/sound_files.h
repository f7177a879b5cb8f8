// Small sound files and movies, made up on the spot.

#pragma once

#include "libs/sound/pcm_format.h"
#include "support/temporary_directory.h"

#include <span>
#include <vector>

namespace ovn {

using Samples = std::vector<std::int16_t>;

std::string BytesOf(const Samples& samples);
Samples SamplesOf(std::span<const std::uint8_t> bytes);

std::string WaveFile(const PcmFormat& format, std::string_view data);

/// 16-bit sound that stays at one value.
std::string LevelWaveFile(const PcmFormat& format, std::int16_t value, double seconds);

/// An AIFF file of 44100 Hz, or with a `compression` an AIFC file.
std::string AiffFile(int channels, int bits, int frames, std::string_view data,
                     std::string_view compression = "");

/// A module of 4 or 8 channels, the last of which holds a sine for the whole song.
std::string ToneModule(int channels = 4);
inline constexpr double kToneModuleHz = 8363.0 / 16;
inline constexpr double kToneModuleSeconds = 0.96;

struct MovieRecord {
    std::string soundCodes;
    std::string picture;
    int stepIndex = 0;
};

/// A record's worth of sound frames, at the movie's speed.
inline constexpr std::size_t kMovieRecordFrames = 1508;

/// Writes the four files of a movie. Its brightness levels are 0, 2, 4, 10, 1, -2, 0, 0 and its
/// colour levels 0 to 7. Vector 8a + b, below 64, is the one pair of codes (a, b); vector 64 is
/// (1, 0) and then (0, 1); 65 has an odd count, 66 a code that is too high, and the rest are empty.
void WriteMovie(const TemporaryDirectory& dir, const std::string& baseName, int blocksWide,
                int blocksHigh, const std::vector<MovieRecord>& records);

enum class PictureMode { Block, Row };
std::string PictureChunk(PictureMode mode, const std::vector<int>& vectors);

} // namespace ovn
