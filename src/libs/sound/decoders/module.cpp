// Tracker modules, through libmikmod. The library thinks that it plays to a device; ours is a
// driver that renders into the decoder's buffer.

#include "libs/log/log.h"
#include "libs/sound/decoders/codec.h"
#include "libs/threads/locks.h"
#include "libs/vfs/stream.h"

#include <mikmod.h>

#include <utility>

namespace ovn {
namespace {

constexpr int kMaxVoices = 8;
constexpr UBYTE kStereoSeparation = 64;

/// All of libmikmod's state is global, and one module may load while another plays.
struct Library {
    Mutex mutex{"MikMod mutex", SyncClass::Audio};
    bool isRegistered = false;
    int users = 0; ///< The open modules, and the audio library while it runs.
    std::span<std::uint8_t> output;
    std::size_t written = 0;
};

constinit Library library;

int InitDriver()
{
    md_mode |= DMODE_SOFT_SNDFX | DMODE_SOFT_MUSIC;
    return VC_Init();
}

void Render()
{
    library.written = VC_WriteBytes(reinterpret_cast<SBYTE*>(library.output.data()),
                                    static_cast<ULONG>(library.output.size()));
}

constinit MDRIVER memoryDriver{
    .Name = "Mem Buffer",
    .Version = "Mem Buffer driver v1.1",
    .HardVoiceLimit = 0,
    .SoftVoiceLimit = 255,
    .Alias = "membuf",
    .IsPresent = []() -> BOOL { return 1; },
    .SampleLoad = VC_SampleLoad,
    .SampleUnload = VC_SampleUnload,
    .FreeSampleSpace = VC_SampleSpace,
    .RealSampleLength = VC_SampleLength,
    .Init = InitDriver,
    .Exit = VC_Exit,
    .Reset = [] { return 0; },
    .SetNumVoices = VC_SetNumVoices,
    .PlayStart = VC_PlayStart,
    .PlayStop = VC_PlayStop,
    .Update = Render,
    .VoiceSetVolume = VC_VoiceSetVolume,
    .VoiceGetVolume = VC_VoiceGetVolume,
    .VoiceSetFrequency = VC_VoiceSetFrequency,
    .VoiceGetFrequency = VC_VoiceGetFrequency,
    .VoiceSetPanning = VC_VoiceSetPanning,
    .VoiceGetPanning = VC_VoiceGetPanning,
    .VoicePlay = VC_VoicePlay,
    .VoiceStop = VC_VoiceStop,
    .VoiceStopped = VC_VoiceStopped,
    .VoiceGetPosition = VC_VoiceGetPosition,
    .VoiceRealVolume = VC_VoiceRealVolume,
};

void SetQuality(AudioQuality quality)
{
    md_mode = DMODE_16BITS | DMODE_STEREO;
    if (quality != AudioQuality::Low)
        md_mode |= DMODE_INTERP;
    if (quality == AudioQuality::High)
        md_mode |= DMODE_HQMIXER | DMODE_SURROUND;
    md_mixfreq = quality == AudioQuality::Low ? 22050 : 44100;
    md_reverb = quality == AudioQuality::High ? 1 : 0;
    md_pansep = kStereoSeparation;
}

void ReleaseLibrary()
{
    if (--library.users == 0)
        MikMod_Exit();
}

/// The library hands the reader back to each of its functions, which is how they find the stream.
struct StreamReader : MREADER {
    explicit StreamReader(uio_Stream& file) : MREADER{}, stream(file)
    {
        Seek = [](MREADER* self, long offset, int whence) {
            return uio_fseek(of(self), offset, whence) ? 0 : -1;
        };
        Tell = [](MREADER* self) -> long { return uio_ftell(of(self)); };
        Read = [](MREADER* self, void* buffer, std::size_t size) {
            return static_cast<BOOL>(uio_fread(buffer, size, 1, of(self)));
        };
        Get = [](MREADER* self) { return uio_fgetc(of(self)); };
        Eof = [](MREADER* self) { return static_cast<BOOL>(uio_feof(of(self))); };
    }

    static uio_Stream& of(MREADER* self) { return static_cast<StreamReader*>(self)->stream; }

    uio_Stream& stream;
};

class ModuleCodec final : public SoundCodec {
public:
    /// The caller holds the library's mutex.
    explicit ModuleCodec(MODULE* song) : song_(song)
    {
        ++library.users;
        song->extspd = 1;
        song->panflag = 1;
        song->loop = 1; // Follow the song's own jumps back,
        song->wrap = 0; // but leave it to the decoder to start again at its end.
        format = {.rate = md_mixfreq, .channels = 2, .sampleSize = 2};
    }

    ~ModuleCodec() override
    {
        const std::scoped_lock lock(library.mutex);
        Player_Free(song_);
        ReleaseLibrary();
    }

    std::ptrdiff_t decode(std::span<std::uint8_t> buffer) override
    {
        const std::scoped_lock lock(library.mutex);
        Player_Start(song_);
        if (Player_Active() == 0)
            return 0;
        library.output = buffer;
        library.written = 0;
        MikMod_Update();
        return static_cast<std::ptrdiff_t>(library.written);
    }

    std::uint32_t seek(std::uint32_t frame) override
    {
        if (frame != 0)
            log_add(LogLevel::Debug, "moda_Seek(): non-zero seek positions not supported for mod");
        const std::scoped_lock lock(library.mutex);
        Player_Start(song_);
        Player_SetPosition(0);
        return 0;
    }

private:
    MODULE* song_;
};

} // namespace

bool moda_InitModule(AudioQuality quality)
{
    const std::scoped_lock lock(library.mutex);
    if (!std::exchange(library.isRegistered, true)) {
        MikMod_RegisterDriver(&memoryDriver);
        MikMod_RegisterAllLoaders();
    }
    if (library.users == 0) {
        SetQuality(quality);
        if (MikMod_Init("") != 0) {
            log_add(LogLevel::Error, "MikMod_Init() failed, %s", MikMod_strerror(MikMod_errno));
            return false;
        }
    }
    ++library.users;
    return true;
}

void moda_TermModule()
{
    const std::scoped_lock lock(library.mutex);
    ReleaseLibrary();
}

CodecPtr moda_Open(const uio_DirHandle& dir, const std::string& name)
{
    const StreamPtr stream = uio_fopen(dir, name, "rb");
    const std::scoped_lock lock(library.mutex);
    if (!stream || library.users == 0)
        return nullptr;
    StreamReader reader(*stream);
    MODULE* song = Player_LoadGeneric(&reader, kMaxVoices, 0);
    // Loading leaves the mixer only the voices that this module needs, and a module loaded earlier
    // would lose the rest of its channels.
    MikMod_SetNumVoices(kMaxVoices, -1);
    if (song == nullptr) {
        log_add(LogLevel::Warning, "moda_Open(): could not load %s", name.c_str());
        return nullptr;
    }
    return std::make_unique<ModuleCodec>(song);
}

} // namespace ovn
