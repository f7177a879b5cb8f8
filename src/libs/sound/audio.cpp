/*
 * Starts and stops the sound system and runs the background task that feeds the music and speech
 * streams. Start opens the driver first, because the mixer is set up from the configuration it
 * returns, and starts the device only after the decoders, the stream task and the volumes are in
 * place. unInitAudio ends the task before it stops the streams and closes the driver. The task and
 * the calls here that touch a stream hold that source's mutex.
 */
#include "libs/sound/audio.h"

#include "libs/log/log.h"
#include "libs/resource/resource.h"
#include "libs/sound/audio_driver.h"
#include "libs/sound/effects.h"
#include "libs/sound/music.h"
#include "libs/sound/stream.h"
#include "libs/task/task.h"

#include <algorithm>

namespace ovn {
namespace {

/// How long the stream task rests. A device takes its buffer only every 78 ticks or so, and the
/// shortest queue holds twice that.
constexpr TimeCount kStreamingInterval = kOneSecond / 60;
// With nothing streaming the task looks only ten times a second, so a stream begun meanwhile can
// wait about that long for its first service here.
constexpr TimeCount kIdleInterval = kOneSecond / 10;

struct AudioState {
    // Set once Start has succeeded, so null means that there is nothing to shut down.
    std::atomic<const audio_Driver*> driver = nullptr;
    Task* decoderTask = nullptr;
};

// Initialised at compile time, so it does not depend on the order in which other files' globals
// are built.
constinit AudioState audio;

void StreamDecoderTaskFunc(Task& task)
{
    while (!task.shouldExit()) {
        StepMusicFade();
        bool isStreaming = false;
        for (SoundSource* source : {&MusicSource(), &SpeechSource()}) {
            // Held for one source at a time and released before the sleep, so other threads are
            // not kept out while the task rests.
            const std::scoped_lock lock(source->mutex);
            // ServiceStream runs for both sources whatever the first returned; a short-circuiting
            // || could leave speech unserved while music plays.
            isStreaming |= ServiceStream(*source);
        }
        SleepThread(isStreaming ? kStreamingInterval : kIdleInterval);
    }
}

bool InitStreamDecoder()
{
    audio.decoderTask = AssignTask(StreamDecoderTaskFunc, "audio stream decoder");
    if (audio.decoderTask == nullptr)
        log_add(LogLevel::Error, "Stream decoder initialization failed.");
    return audio.decoderTask != nullptr;
}

bool InitMixerAndDecoders(const MixerConfig& config, AudioQuality quality)
{
    log_add(LogLevel::Info, "Initializing mixer.");
    mixer_Init(config);
    log_add(LogLevel::Info, "Mixer initialized.");

    log_add(LogLevel::Info, "Initializing sound decoders.");
    if (!SoundDecoder_Init(quality)) {
        log_add(LogLevel::Error, "Sound decoders initialization failed.");
        return false;
    }
    log_add(LogLevel::Info, "Sound decoders initialized.");
    return true;
}

bool Start(const audio_Driver& driver, AudioQuality quality)
{
    const std::optional<MixerConfig> config = driver.open(quality);
    if (!config)
        return false;
    if (!InitMixerAndDecoders(*config, quality) || !InitStreamDecoder()) {
        driver.close();
        return false;
    }
    // The gains go in after mixer_Init and before the device starts, so the first sound already
    // has the chosen volume.
    SetSFXVolume(sfxVolumeScale);
    SetSpeechVolume(speechVolumeScale);
    SetMusicVolume(GetMusicVolume());
    driver.start();
    audio.driver = &driver;
    return true;
}

bool IsPlaying(SoundSource& source)
{
    const std::scoped_lock lock(source.mutex);
    // For a source with a decoder the streaming flag decides, not the mixer's state; other sources
    // are judged by that state.
    if (source.sample != nullptr && source.sample->decoder != nullptr)
        return source.streaming;
    return source.state() == SourceState::Playing;
}

} // namespace

void initAudio(AudioDriver driver, AudioQuality quality)
{
    if (driver == AudioDriver::OpenAl)
        log_add(LogLevel::Warning, "OpenAL driver not compiled in, so using MixSDL");
    if (!Start(driver == AudioDriver::NoSound ? noSound_Driver : mixSDL_Driver, quality)) {
        log_fatal("Sound driver initialization failed.\n"
                  "This may happen when a soundcard is not present or not available.\n"
                  "NOTICE: Try running OVN with '--sound=none' option");
    }
}

void unInitAudio()
{
    // The exchange lets just one caller go on, so a second call, or one without a successful
    // start, does nothing.
    const audio_Driver* driver = audio.driver.exchange(nullptr);
    if (driver == nullptr)
        return;
    // The task must end first, or it could go on servicing streams that are being stopped below.
    ConcludeTask(std::exchange(audio.decoderTask, nullptr));
    for (SoundSource& source : SoundSources()) {
        const std::scoped_lock lock(source.mutex);
        StopStream(source);
    }
    driver->close();
    SoundDecoder_Uninit();
}

// Call this before loading an index with SNDRES or MUSICRES keys; defined earlier, they would be
// kept as unknown text and never load.
void InstallAudioResTypes()
{
    InstallResTypeVectors("SNDRES", LoadSoundFile);
    InstallResTypeVectors("MUSICRES", LoadMusicFile);
}

// Changes the gains of the effect channels only and does not store the volume in sfxVolumeScale,
// which is what Start applies.
void SetSFXVolume(float volume)
{
    for (SoundSource& channel : EffectSources())
        mixer_SetSourceGain(channel.source, volume);
}

void SetSpeechVolume(float volume)
{
    mixer_SetSourceGain(SpeechSource().source, volume);
}

bool SoundPlaying()
{
    // Sources are locked one after another, not together, so the answer may be out of date by the
    // time it is used.
    return std::ranges::any_of(SoundSources(), IsPlaying);
}

void WaitForSoundEnd()
{
    WaitWhilePlaying(SoundPlaying);
}

} // namespace ovn
