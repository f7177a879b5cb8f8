/*
 * Plays one piece on the music source and one on the speech source, and remembers both, so that a
 * call for an earlier piece cannot disturb its successor. PLRPlaySong makes a piece current, and
 * the other PLR calls reach the source through IfCurrent, which does nothing for any other piece.
 * A fade is only recorded by FadeMusic; StepMusicFade must then be called repeatedly to move the
 * volume along.
 */
#include "libs/sound/music.h"

#include "libs/file/directories.h"
#include "libs/input/input.h"
#include "libs/log/log.h"
#include "libs/resource/resource.h"
#include "libs/sound/music_sample.h"
#include "libs/sound/stream.h"

#include <algorithm>

namespace ovn {
namespace {

struct Fade {
    TimeCount startTime = 0;
    int ticks = 0;
    int startVolume = 0;
    int target = 0;
};

struct MusicState {
    Music* current = nullptr;
    Music* currentSpeech = nullptr;
    std::atomic<int> volume = kNormalMusicVolume;

    // Guards `fade`. The volume is atomic instead, so GetMusicVolume can read it without this
    // mutex.
    Mutex fadeMutex{"Stream fade mutex", SyncClass::Audio};
    std::optional<Fade> fade;
};

constinit MusicState state;

/// Runs `action` on the music source, with its mutex held, if `music` is the current piece.
template <typename Action>
void IfCurrent(const Music* music, Action action)
{
    if (music == nullptr || music != state.current)
        return;
    const std::scoped_lock lock(MusicSource().mutex);
    action(MusicSource());
}

} // namespace

void DestroyMusic::operator()(Music* music) const
{
    // Only the pointers are cleared here. Deleting the piece destroys its sample first, and the
    // sample's destructor stops every source that still plays it.
    if (music == state.current)
        state.current = nullptr;
    if (music == state.currentSpeech)
        state.currentSpeech = nullptr;
    delete music;
}

MUSIC_REF LoadMusicInstance(std::string_view key)
{
    return res_LoadInstance<MUSIC_REF>(key);
}

MUSIC_REF LoadMusicFile(std::string_view path)
{
    const std::string name(path);
    if (!fileExists2(contentDir, name)) {
        log_add(LogLevel::Warning, "Requested track '%s' not found.", name.c_str());
        return nullptr;
    }
    log_add(LogLevel::Info, "_GetMusicData(): loading %s", name.c_str());
    std::unique_ptr<SoundDecoder> decoder = SoundDecoder_Load(contentDir, name);
    if (!decoder) {
        log_add(LogLevel::Warning, "_GetMusicData(): couldn't load %s", name.c_str());
        return nullptr;
    }
    log_add(LogLevel::Info, "    %s", decoder->description().c_str());
    return MUSIC_REF(new Music(std::move(decoder)));
}

void PLRPlaySong(Music* music, bool continuous)
{
    if (music == nullptr)
        return;
    const std::scoped_lock lock(MusicSource().mutex);
    PlayStream(music->sample, MusicSource(), {.looping = continuous, .scope = true});
    state.current = music;
}

Music* CurrentMusic()
{
    return state.current;
}

void PLRStop(const Music* music)
{
    IfCurrent(music, [](SoundSource& source) {
        StopStream(source);
        state.current = nullptr;
    });
}

void PLRPause(const Music* music)
{
    IfCurrent(music, PauseStream);
}

void PLRResume(const Music* music)
{
    IfCurrent(music, ResumeStream);
}

void PLRSeek(const Music* music, std::uint32_t positionMs)
{
    IfCurrent(music, [positionMs](SoundSource& source) { SeekStream(source, positionMs); });
}

bool PLRPlaying(const Music* music)
{
    bool isPlaying = false;
    // For null or a piece that is not current the lambda never runs, and the answer stays false.
    IfCurrent(music, [&](const SoundSource& source) { isPlaying = source.streaming; });
    return isPlaying;
}

void snd_PlaySpeech(Music* speech)
{
    if (speech == nullptr)
        return;
    const std::scoped_lock lock(SpeechSource().mutex);
    PlayStream(speech->sample, SpeechSource(), {});
    state.currentSpeech = speech;
}

void snd_StopSpeech()
{
    // A second call finds null here and leaves the source alone.
    if (std::exchange(state.currentSpeech, nullptr) == nullptr)
        return;
    const std::scoped_lock lock(SpeechSource().mutex);
    StopStream(SpeechSource());
}

int GetMusicVolume()
{
    return state.volume;
}

void SetMusicVolume(int volume)
{
    // The stored volume leaves out musicVolumeScale, so fades and GetMusicVolume work on the plain
    // scale. With a scale of 1, volume 160 gives a gain of 160 / 255, about 0.63.
    state.volume = volume;
    mixer_SetSourceGain(MusicSource().source,
                        static_cast<float>(volume) / kMaxMusicVolume * musicVolumeScale);
}

TimeCount FadeMusic(int target, int ticks)
{
    const std::scoped_lock lock(state.fadeMutex);
    const TimeCount now = GetTimeCounter();
    // Besides ending the fade at once, this keeps a tick count of 0 from StepMusicFade, which
    // divides by it.
    if (ticks <= 0 || QuitPosted) {
        state.fade.reset();
        SetMusicVolume(target);
        return now;
    }
    // Starting from the volume reached so far lets a new fade replace a running one without a
    // jump.
    state.fade =
        Fade{.startTime = now, .ticks = ticks, .startVolume = state.volume, .target = target};
    return now + ticks + 1;
}

void StepMusicFade()
{
    const std::scoped_lock lock(state.fadeMutex);
    if (!state.fade)
        return;
    const Fade fade = *state.fade;
    const int elapsed = std::min(static_cast<int>(GetTimeCounter() - fade.startTime), fade.ticks);
    // Multiplying first keeps the integer steps fine: from 160 to 0 over 100 ticks, 25 ticks in
    // gives 160 + 25 * -160 / 100 = 120. As `elapsed` is capped at `ticks`, the last step lands
    // exactly on the target.
    SetMusicVolume(fade.startVolume + elapsed * (fade.target - fade.startVolume) / fade.ticks);
    if (elapsed == fade.ticks)
        state.fade.reset();
}

} // namespace ovn
