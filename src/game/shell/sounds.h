// How game code plays effects and music: it names no channels, and the settings of the game in
// progress can silence either.

#pragma once

#include "libs/sound/effects.h"
#include "libs/sound/music.h"

namespace ovn {

struct ELEMENT;

/// The entries of MenuSounds.
enum class MenuSound { Move, Select, Error, Invoke };

inline constexpr int kMenuSoundChannel = 0;

void PlayMenuSound(MenuSound sound);

/// Plays on a given channel, unless effects are switched off.
void PlaySoundEffect(SOUND sound, int channel, SoundPosition position = {},
                     ELEMENT* source = nullptr);

/// Plays at once, on the channel that can best be spared.
void PlaySound(SOUND sound, SoundPosition position = {}, ELEMENT* source = nullptr);

/// Queues a sound for this frame's FlushSounds(), to come from `source` if there is one. A frame
/// has room for eight.
void ProcessSound(SOUND sound, ELEMENT* source = nullptr);

/// Drops what is queued, and whatever else is queued before the next flush.
void MuteFrameSounds();

void FlushSounds();

/// Where an element shows, from the middle of the flight view.
SoundPosition CalcSoundPosition(const ELEMENT* source);

/// Makes the playing sounds follow their sources.
void UpdateSoundPositions();

/// Forgets an element that is about to go. Its sounds play on.
void RemoveSoundsForObject(const ELEMENT* source);

enum class Repeat : bool { No, Yes };

/// Switching the music off and on does not touch a piece of high priority.
enum class MusicPriority { Normal, High };

/// The piece is borrowed until StopMusic() or the next PlayMusic().
void PlayMusic(Music* music, Repeat repeat, MusicPriority priority = MusicPriority::Normal);

inline void PlayMusic(const MUSIC_REF& music, Repeat repeat,
                      MusicPriority priority = MusicPriority::Normal)
{
    PlayMusic(music.get(), repeat, priority);
}

void StopMusic();
void PauseMusic();
void ResumeMusic();

// These flip the settings of the game in progress.
void ToggleMusic();
void ToggleSoundEffect();

} // namespace ovn
