// Music, streamed from its file: one piece at a time, with a volume that can be faded.

#pragma once

#include "libs/time/clock.h"

#include <memory>
#include <string_view>

namespace ovn {

struct Music;

/// Frees a piece, and stops it first if it is playing.
struct DestroyMusic {
    void operator()(Music* music) const;
};

/// Owns a piece of music. The functions below borrow it, and all of them accept null.
using MUSIC_REF = std::unique_ptr<Music, DestroyMusic>;

/// The piece with this resource key, or null.
MUSIC_REF LoadMusicInstance(std::string_view key);

/// The piece in this file of the content directory, or null.
MUSIC_REF LoadMusicFile(std::string_view path);

/// Plays `music` from its start, in place of the current piece.
void PLRPlaySong(Music* music, bool continuous);

/// The piece last started and not stopped since, or null. PLRStop(CurrentMusic()) stops whatever
/// is playing.
Music* CurrentMusic();

// These act only when `music` is the current piece.
void PLRStop(const Music* music);
void PLRPause(const Music* music);
void PLRResume(const Music* music);
void PLRSeek(const Music* music, std::uint32_t positionMs);
bool PLRPlaying(const Music* music);

/// Plays a piece once in the place of conversation speech, beside the music.
void snd_PlaySpeech(Music* speech);
void snd_StopSpeech();

inline constexpr int kNormalMusicVolume = 160;
inline constexpr int kMaxMusicVolume = 255;

int GetMusicVolume();
void SetMusicVolume(int volume);

/// Moves the volume to `target` over `ticks`, and returns the time by which it has arrived.
TimeCount FadeMusic(int target, int ticks);

/// For the stream task: sets the volume that a running fade has reached.
void StepMusicFade();

} // namespace ovn
