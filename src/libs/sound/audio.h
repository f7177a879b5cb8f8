// Starting and stopping the sound library, and the player's three volume settings. What can be
// played is in effects.h, music.h and track_player.h.

#pragma once

#include <atomic>

namespace ovn {

enum class AudioDriver {
    MixSdl,  ///< Our own mixer, through SDL's audio device.
    NoSound, ///< No device. Sounds still run their course, at half speed, on the game's clock.
    OpenAl,  ///< Accepted in old configurations, and served by MixSdl.
};

enum class AudioQuality { Low, Medium, High };

/// The volume settings, from 0 to 1. A change is heard once SetSFXVolume, SetMusicVolume or
/// SetSpeechVolume has been called.
inline std::atomic<float> sfxVolumeScale = 1.0F;
inline std::atomic<float> musicVolumeScale = 1.0F;
inline std::atomic<float> speechVolumeScale = 1.0F;

/// Starts the driver and its tasks, so it is not for the main thread. Failure ends the program.
void initAudio(AudioDriver driver, AudioQuality quality);

/// Does nothing unless audio is running. Banks and music may still be destroyed afterwards.
void unInitAudio();

/// Registers the resource types "SNDRES" and "MUSICRES".
void InstallAudioResTypes();

void SetSFXVolume(float volume);
void SetSpeechVolume(float volume);

/// Whether any effect, music or speech is playing.
bool SoundPlaying();

/// Returns when nothing plays any more, or when the player has closed the window.
void WaitForSoundEnd();

} // namespace ovn
