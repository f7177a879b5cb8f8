// The driver that is heard: SDL's audio thread calls the mixer for each buffer of the device.

#include "libs/log/log.h"
#include "libs/sound/audio_driver.h"

#include <SDL.h>

#include <array>

namespace ovn {
namespace {

// SDL gives the size in bytes, while the mixer takes a count of samples over all channels: 16384
// bytes are 8192 samples, or 4096 stereo frames.
void FillDeviceBuffer(void* /*userData*/, Uint8* stream, int size)
{
    mixer_MixChannels({reinterpret_cast<std::int16_t*>(stream), size / sizeof(std::int16_t)});
}

// Both qualities ask for a buffer of about 93 ms, since 2048 / 22050 and 4096 / 44100 are equal.
SDL_AudioSpec WantedDevice(AudioQuality quality)
{
    const bool isLow = quality == AudioQuality::Low;
    SDL_AudioSpec wanted{};
    wanted.freq = isLow ? 22050 : 44100;
    wanted.samples = isLow ? 2048 : 4096;
    wanted.format = AUDIO_S16SYS;
    wanted.channels = 2;
    wanted.callback = FillDeviceBuffer;
    return wanted;
}

void LogDevice(const SDL_AudioSpec& device)
{
    // Zeroed, so that the log gets an empty name if SDL has none to give.
    std::array<char, 256> name{};
    SDL_AudioDriverName(name.data(), name.size());
    log_add(LogLevel::Info, "    using %s at %d Hz 16 bit %s, %d samples audio buffer", name.data(),
            device.freq, device.channels == 1 ? "mono" : "stereo", device.samples);
}

void Close()
{
    // The device goes before the subsystem it belongs to, and its callback no longer runs after
    // this.
    SDL_CloseAudio();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

std::optional<MixerConfig> Open(AudioQuality quality)
{
    log_add(LogLevel::Info, "Initializing SDL audio subsystem.");
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
        log_add(LogLevel::Error, "Couldn't initialize audio subsystem: %s", SDL_GetError());
        return std::nullopt;
    }
    log_add(LogLevel::Info, "SDL audio subsystem initialized.");

    log_add(LogLevel::Info, "Opening SDL audio device.");
    SDL_AudioSpec wanted = WantedDevice(quality);
    SDL_AudioSpec device{};
    // Passing `device` lets SDL open with values other than those wanted, without converting, so
    // what it obtained must be checked below.
    if (SDL_OpenAudio(&wanted, &device) != 0) {
        log_add(LogLevel::Error, "Unable to open audio device: %s", SDL_GetError());
        // No device is open yet, so only the subsystem is undone; the later failure needs the full
        // Close.
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return std::nullopt;
    }
    // The callback treats the buffer as 16-bit samples in the machine's order, so another format
    // cannot be used. A different rate or a mono device is accepted.
    if (device.format != wanted.format || (device.channels != 1 && device.channels != 2)) {
        log_add(LogLevel::Error, "Unable to obtain desired audio format.");
        Close();
        return std::nullopt;
    }
    LogDevice(device);
    // The rate and channels are the obtained ones, so that the mixer resamples for the real
    // device.
    return MixerConfig{.rate = static_cast<std::uint32_t>(device.freq),
                       .channels = device.channels,
                       .quality = quality};
}

void Start()
{
    // SDL opens a device paused, so no buffer is asked for until this call.
    SDL_PauseAudio(0);
}

} // namespace

const audio_Driver mixSDL_Driver{.open = Open, .start = Start, .close = Close};

} // namespace ovn
