// The driver without a device. Its task moves the sources on by the game's clock, so that whatever
// waits for music, speech or a movie still comes to an end.

#include "libs/log/log.h"
#include "libs/sound/audio_driver.h"
#include "libs/task/task.h"
#include "libs/time/clock.h"

#include <utility>

namespace ovn {
namespace {

constexpr std::uint32_t kRate = 22050;
constexpr std::size_t kFramesPerPass = 1024;

/// Twice as long as those frames last: without sound, subtitles stay up for longer.
constexpr TimeCount kPassInterval = 78;

Task* playbackTask = nullptr;

void PlaybackTaskFunc(Task& task)
{
    while (!task.shouldExit()) {
        const TimeCount nextPass = GetTimeCounter() + kPassInterval;
        mixer_MixFake(kFramesPerPass);
        SleepThreadUntil(nextPass);
    }
}

std::optional<MixerConfig> Open(AudioQuality /*quality*/)
{
    log_add(LogLevel::Info, "Using nosound audio driver.");
    return MixerConfig{.rate = kRate, .quality = AudioQuality::Low, .fakeData = true};
}

void Start()
{
    playbackTask = AssignTask(PlaybackTaskFunc, "nosound audio playback");
}

void Close()
{
    ConcludeTask(std::exchange(playbackTask, nullptr));
}

} // namespace

const audio_Driver noSound_Driver{.open = Open, .start = Start, .close = Close};

} // namespace ovn
