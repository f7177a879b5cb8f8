#include "game/shell/sounds.h"

#include "game/battle/element.h"
#include "game/shell/channel_chooser.h"
#include "game/shell/kernel.h"
#include "game/state/glob_data.h"

namespace ovn {
namespace {

constexpr int kEffectVolume = kMaxChannelVolume / 2;

struct QueuedSound {
    SOUND sound = nullptr;
    ELEMENT* source = nullptr;
};

struct FrameSounds {
    static constexpr int kCapacity = 8;

    std::array<QueuedSound, kCapacity> queued{};
    int count = 0;
};

struct LastMusic {
    Music* music = nullptr;
    Repeat repeat = Repeat::No;
    MusicPriority priority = MusicPriority::Normal;
};

ChannelChooser channels;
FrameSounds frameSounds;
LastMusic lastMusic;

void StartLastMusic()
{
    if (!GlobData.options.music_off)
        PLRPlaySong(lastMusic.music, lastMusic.repeat == Repeat::Yes);
}

} // namespace

void PlayMenuSound(MenuSound sound)
{
    if (MenuSounds)
        PlaySoundEffect(MenuSounds[static_cast<std::size_t>(sound)], kMenuSoundChannel);
}

void PlaySoundEffect(SOUND sound, int channel, SoundPosition position, ELEMENT* source)
{
    if (GlobData.options.sound_off)
        return;
    SetChannelVolume(channel, kEffectVolume);
    PlayChannel(channel, sound, position, source);
}

void PlaySound(SOUND sound, SoundPosition position, ELEMENT* source)
{
    if (sound)
        PlaySoundEffect(sound, channels.choose(sound, ChannelPlaying), position, source);
}

void ProcessSound(SOUND sound, ELEMENT* source)
{
    if (frameSounds.count < FrameSounds::kCapacity)
        frameSounds.queued[frameSounds.count++] = {sound, source};
}

void MuteFrameSounds()
{
    frameSounds = {.count = FrameSounds::kCapacity};
}

void FlushSounds()
{
    for (const auto& [sound, source] : frameSounds.queued)
        PlaySound(sound, CalcSoundPosition(source), source);
    frameSounds = {};
}

SoundPosition CalcSoundPosition(const ELEMENT* source)
{
    if (!source)
        return {};
    const POINT offset = source->primitive.origin - POINT{kSpaceWidth / 2, kSpaceHeight / 2};
    return {true, offset.x, offset.y};
}

void UpdateSoundPositions()
{
    for (int channel = 0; channel < kEffectChannelCount; ++channel) {
        const auto* const source = static_cast<const ELEMENT*>(GetPositionalObject(channel));
        if (source && ChannelPlaying(channel))
            UpdateSoundPosition(channel, CalcSoundPosition(source));
    }
}

void RemoveSoundsForObject(const ELEMENT* source)
{
    for (int channel = 0; channel < kEffectChannelCount; ++channel) {
        if (GetPositionalObject(channel) == source)
            SetPositionalObject(channel, nullptr);
    }
    for (QueuedSound& queued : frameSounds.queued) {
        if (queued.source == source)
            queued.source = nullptr;
    }
}

void PlayMusic(Music* music, Repeat repeat, MusicPriority priority)
{
    lastMusic = {music, repeat, priority};
    StartLastMusic();
}

void StopMusic()
{
    PLRStop(lastMusic.music);
    lastMusic.music = nullptr;
}

void PauseMusic()
{
    PLRPause(lastMusic.music);
}

void ResumeMusic()
{
    PLRResume(lastMusic.music);
}

void ToggleMusic()
{
    GlobData.options.music_off = !GlobData.options.music_off;
    if (lastMusic.priority == MusicPriority::High || !lastMusic.music)
        return;
    PLRStop(lastMusic.music);
    StartLastMusic();
}

void ToggleSoundEffect()
{
    GlobData.options.sound_off = !GlobData.options.sound_off;
}

} // namespace ovn
