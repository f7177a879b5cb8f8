// Short sounds: the banks that hold them, decoded whole, and the five channels that play them. All
// of this is for the game thread.

#pragma once

#include <atomic>
#include <cstddef>
#include <memory>
#include <string_view>
#include <vector>

namespace ovn {

struct ZEB_SoundSample;

/// One effect, valid for as long as its bank lives. Null is silence.
using SOUND = ZEB_SoundSample*;

/// Owns a bank of effects. Destroying it stops those that are playing.
class SOUND_REF {
public:
    SOUND_REF();
    explicit SOUND_REF(std::vector<std::unique_ptr<ZEB_SoundSample>> sounds);
    SOUND_REF(SOUND_REF&& other) noexcept;
    SOUND_REF& operator=(SOUND_REF&& other) noexcept;
    ~SOUND_REF();

    /// The index wraps round, as a string table's does. An empty bank gives null.
    SOUND operator[](std::size_t index) const;

    [[nodiscard]] std::size_t size() const { return sounds_.size(); }
    explicit operator bool() const { return !sounds_.empty(); }

private:
    std::vector<std::unique_ptr<ZEB_SoundSample>> sounds_;
};

/// The bank with this resource key, which is empty when nothing could be loaded.
SOUND_REF LoadSoundInstance(std::string_view key);

/// The same for a file of the content directory.
SOUND_REF LoadSoundFile(std::string_view path);

inline constexpr int kEffectChannelCount = 5;
inline constexpr int kMaxChannelVolume = 255;

/// Where a sound comes from, in pixels from the listener.
struct SoundPosition {
    bool positional = false;
    int x = 0;
    int y = 0;
};

/// The setting "positional sound effects".
inline std::atomic<bool> optStereoSFX = false;

/// Replaces whatever the channel plays. `object` is only kept for GetPositionalObject. A sound that
/// is still playing on another channel is not started a second time.
void PlayChannel(int channel, SOUND sound, SoundPosition position = {}, void* object = nullptr);

void StopChannel(int channel);

/// Stops every effect channel.
void StopSound();

bool ChannelPlaying(int channel);

/// Returns when the channel has fallen silent, or when the player has closed the window.
void WaitForSoundEnd(int channel);

void SetChannelVolume(int channel, int volume);
void UpdateSoundPosition(int channel, SoundPosition position);

/// The game object whose sound the channel plays, or null.
void* GetPositionalObject(int channel);
void SetPositionalObject(int channel, void* object);

} // namespace ovn
