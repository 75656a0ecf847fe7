/*
 * Plays wave files through OpenAL, with one source for each voice, on a real device or on a
 * loopback device whose mix Capture fetches. Start gives voices only after Open has made a
 * context; until then the voice calls fall through their checks. Voices of the same path share a
 * buffer: `loaded` keeps it with a count of its voices, which Start raises and Stop lowers.
 * FreeUnwanted drops the buffer once Forget has cleared its mark and that count is down to zero.
 */
#include "engine/audio/sound_output.h"

#define AL_ALEXT_PROTOTYPES
#include <AL/al.h>
#include <AL/alc.h>
#include <AL/alext.h>

#include <array>

#include "engine/diagnostics/log.h"
#include "engine/object/global.h"

namespace engine {
namespace {

Global<SoundOutput> soundOutput;

// Pairs of attribute and value, ended by the 0. Capture relies on them when it sizes its vector:
// two floats a frame at CAPTURE_RATE.
constexpr std::array<ALCint, 7> LOOPBACK_FORMAT = {ALC_FORMAT_CHANNELS_SOFT,
                                                   ALC_STEREO_SOFT,
                                                   ALC_FORMAT_TYPE_SOFT,
                                                   ALC_FLOAT_SOFT,
                                                   ALC_FREQUENCY,
                                                   Audio::CAPTURE_RATE,
                                                   0};

// The resamplers are listed from the plainest on; the default one dulls the highs.
constexpr ALint CUBIC_RESAMPLER = 2;

ALuint UploadWave(const WaveFile& wave) {
    const std::vector<std::int16_t> samples = wave.ReadSamples();
    ALuint buffer = 0;
    alGenBuffers(1, &buffer);
    alBufferData(buffer, wave.channels == 1 ? AL_FORMAT_MONO16 : AL_FORMAT_STEREO16, samples.data(),
                 static_cast<ALsizei>(samples.size() * sizeof(std::int16_t)), wave.sampleRate);
    return buffer;
}

ALint VoiceProperty(ALuint voice, ALenum property) {
    ALint value = 0;
    alGetSourcei(voice, property, &value);
    return value;
}

}  // namespace

SoundOutput& SoundOutput::Current() {
    return *soundOutput;
}

void SoundOutput::Open(AudioOutput output) {
    Close();
    if (output == AudioOutput::None) return;
    isLoopback = output == AudioOutput::Loopback;
    ALCdevice* opened = isLoopback ? alcLoopbackOpenDeviceSOFT(nullptr) : alcOpenDevice(nullptr);
    device = opened;
    if (opened) context = alcCreateContext(opened, isLoopback ? LOOPBACK_FORMAT.data() : nullptr);
    if (context && alcMakeContextCurrent(static_cast<ALCcontext*>(context))) return;
    // Reached when the device or the context could not be had. Close copes with a half-made pair
    // and resets isLoopback, so that Capture does not render from a null device.
    Close();
    Log::Warning("No sound device was found, so the game will be silent.");
}

void SoundOutput::Close() {
    // The order matters: a context may not be current when it is destroyed, and it has to go
    // before its device.
    if (context) {
        alcMakeContextCurrent(nullptr);
        alcDestroyContext(static_cast<ALCcontext*>(context));
    }
    if (device) alcCloseDevice(static_cast<ALCdevice*>(device));
    context = nullptr;
    device = nullptr;
    isLoopback = false;
    loaded.clear();
}

void SoundOutput::SetPaused(bool paused) {
    isPaused = paused;
    // A loopback device has no playback to halt. Capture looks at isPaused itself and renders
    // nothing, so the voices stay where they are.
    if (!device || isLoopback) return;
    (paused ? alcDevicePauseSOFT : alcDeviceResumeSOFT)(static_cast<ALCdevice*>(device));
}

std::vector<float> SoundOutput::Capture(float seconds) {
    const auto frames = static_cast<std::size_t>(seconds * Audio::CAPTURE_RATE);
    // Zeroed at the start, so a paused or real device gives silence of the length asked for.
    std::vector<float> samples(2 * frames);
    if (isLoopback && !isPaused) {
        alcRenderSamplesSOFT(static_cast<ALCdevice*>(device), samples.data(), static_cast<ALCsizei>(frames));
    }
    return samples;
}

SoundOutput::Voice SoundOutput::Start(const WaveFile& wave, const Levels& levels) {
    Voice voice = 0;
    if (context) alGenSources(1, &voice);
    // A failed alGenSources leaves the 0 in place, so this covers both a missing context and a
    // lack of sources, before any count is raised.
    if (voice == 0) return 0;

    // A new path gets an entry with buffer 0, the sign that its samples are still to be uploaded.
    // Setting isWanted again undoes a Forget that came while older voices kept the buffer alive.
    Samples& samples = loaded[wave.path];
    if (samples.buffer == 0) samples.buffer = UploadWave(wave);
    samples.isWanted = true;
    ++samples.voices;

    alSourcei(voice, AL_BUFFER, static_cast<ALint>(samples.buffer));
    alSourcei(voice, AL_DIRECT_CHANNELS_SOFT, AL_TRUE);
    alSourcei(voice, AL_SOURCE_RESAMPLER_SOFT, CUBIC_RESAMPLER);
    Adjust(voice, levels);
    alSourcePlay(voice);
    return voice;
}

void SoundOutput::Adjust(Voice voice, const Levels& levels) {
    if (voice == 0 || !context) return;
    alSourcef(voice, AL_GAIN, levels.gain);
    alSourcef(voice, AL_PITCH, levels.pitch);
    alSourcei(voice, AL_LOOPING, levels.loop);
}

bool SoundOutput::IsSounding(Voice voice) const {
    // A voice that has played to its end gives false, but holds its source and its place in the
    // count until Stop.
    return voice != 0 && context && VoiceProperty(voice, AL_SOURCE_STATE) == AL_PLAYING;
}

void SoundOutput::Stop(Voice voice) {
    if (voice == 0 || !context) return;
    // Asked before the source is deleted, since the buffer is the only link from a voice to its
    // entry. The source must in turn go before FreeUnwanted, because OpenAL refuses to delete a
    // buffer that is still attached.
    const auto buffer = static_cast<ALuint>(VoiceProperty(voice, AL_BUFFER));
    alDeleteSources(1, &voice);
    for (auto& [path, samples] : loaded) {
        if (samples.buffer == buffer) --samples.voices;
    }
    FreeUnwanted();
}

void SoundOutput::Forget(const WaveFile& wave) {
    if (const auto found = loaded.find(wave.path); found != loaded.end()) found->second.isWanted = false;
    FreeUnwanted();
}

void SoundOutput::FreeUnwanted() {
    std::erase_if(loaded, [](const auto& entry) {
        const Samples& samples = entry.second;
        if (samples.isWanted || samples.voices > 0) return false;
        alDeleteBuffers(1, &samples.buffer);
        return true;
    });
}

}  // namespace engine
