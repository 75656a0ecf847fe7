/*
 * Plays a half-second hum through audio sources and checks when it ends, how loud it is and what
 * it outlives. The fixture builds the wave in memory and adds it as content; a test then asks for
 * a device, opens the loopback output or leaves audio unopened. With the loopback, Step and then
 * Audio::Capture let Hear measure what the game's changes did to the mix. The last test steps time
 * through a haptic pattern.
 */
#include "engine/audio/audio.h"

#include <cmath>

#include "bake/sounds/signal.h"
#include "engine/audio/audio_source.h"
#include "engine/audio/haptics.h"
#include "support/engine_test.h"

namespace engine {
namespace {

class Sound : public EngineTest {
protected:
    Sound() {
        // The half second matters: the frame counts and waits in the tests below are worked out
        // from it.
        bake::Signal hum(bake::SampleCount(0.5f));
        for (std::size_t i = 0; i < hum.size(); ++i) hum[i] = 0.5f * std::sin(0.1f * static_cast<float>(i));
        wave = bake::EncodeWave(std::array{hum});
        AddContent("sounds/hum.wav", wave);
    }

    AudioSource& PlayHum() {
        return Spawn<AudioSource>(R"({"AudioSource": {"clip": "hum", "group": "music", "playOnEnable": true}})");
    }

    // The peak of the mix, once a change of volume has settled.
    float Hear() {
        Step();
        // This capture is thrown away, since it may still hold the louder sound from before a
        // change and would spoil the peak.
        Audio::Capture(0.05f);
        return bake::Peak(Audio::Capture(0.05f));
    }

    std::string wave;
};

TEST_F(Sound, WithoutADeviceEndsByTheFrameClock) {
    AudioSource& source = PlayHum();
    // With game time at a standstill the clip must still run out, so its end can't hang on scaled
    // time.
    Time::SetScale(0.0f);
    // Half a second at 60 frames a second is 30 frames; double pitch halves that to 15 and half
    // pitch doubles it to 60. Each clip is checked one frame before its end and one frame after.
    for (const auto& [pitch, frames] : {std::pair{1.0f, 30}, {2.0f, 15}, {0.5f, 60}}) {
        source.SetPitch(pitch);
        source.Play();
        Step(frames - 1);
        EXPECT_TRUE(source.IsPlaying()) << pitch;
        Step(2);
        EXPECT_FALSE(source.IsPlaying()) << pitch;
    }
}

// The sound library reads its back ends once, when it is first used; ctest runs each test in a process of its own.
TEST_F(Sound, AMissingDeviceIsOneWarningAndTheGamePlaysOnInSilence) {
    setenv("ALSOFT_DRIVERS", "none", 1);
    std::vector<std::string> warnings;
    Log::OnMessage.Add(this, [&](LogLevel level, const std::string& message) {
        if (level == LogLevel::Warning) warnings.push_back(message);
    });
    Audio::Open(AudioOutput::Device);
    unsetenv("ALSOFT_DRIVERS");
    EXPECT_THAT(warnings, testing::ElementsAre(testing::HasSubstr("No sound device")));
    AudioSource& source = PlayHum();
    Step();
    EXPECT_TRUE(source.IsPlaying());
    StepSeconds(0.6f);
    EXPECT_FALSE(source.IsPlaying());
}

TEST_F(Sound, IsAsLoudAsItsVolumeAndItsGroupSay) {
    Audio::Open(AudioOutput::Loopback);
    AudioSource& source = PlayHum();
    source.SetLooping(true);
    const float full = Hear();
    EXPECT_GT(full, 0.2f);

    source.SetVolume(0.5f);
    EXPECT_NEAR(Hear() / full, 0.5f, 0.01f);
    AudioMixer& mixer = *source.Group()->Mixer();
    // The hum is in the music group, so silencing the sound group must not change what is heard.
    mixer.SetVolume("SoundVolume", AudioMixer::SILENCE);
    mixer.SetVolume("MusicVolume", -6.0f);
    mixer.SetVolume("MasterGlobalVolume", -14.0f);
    // Decibels add up along the groups: -6 and -14 make -20, a factor of 0.1, and the source's own
    // 0.5 brings it to 0.05.
    EXPECT_NEAR(Hear() / full, 0.05f, 0.002f);
    mixer.SetVolume("MusicVolume", AudioMixer::SILENCE);
    EXPECT_LT(Hear(), 1e-5f);
    EXPECT_TRUE(source.IsPlaying());
}

TEST_F(Sound, WaitsOutAPauseAndOutlivesTheUnloadingOfItsClip) {
    Audio::Open(AudioOutput::Loopback);
    AudioSource& source = PlayHum();
    Audio::SetPaused(true);
    // Ten calls capture a full second, twice the clip's length, so a hum that ran on during the
    // pause would be over by the time it ends.
    for (int i = 0; i < 10; ++i) EXPECT_EQ(Hear(), 0.0f);
    Audio::SetPaused(false);
    source.Clip()->Unload();
    EXPECT_GT(Hear(), 0.2f);

    // Together with the 0.1 seconds that Hear took, this passes the clip's end; the source learns
    // of it in the next step.
    Audio::Capture(0.5f);
    Step();
    EXPECT_FALSE(source.IsPlaying());
    source.Play();
    EXPECT_GT(Hear(), 0.2f);
    Destroy(source.Owner());
    EXPECT_LT(Hear(), 1e-5f);
}

TEST_F(Sound, ABadFileIsOneClearError) {
    AddContent("sounds/cut.wav", wave.substr(0, 100));
    EXPECT_EQ(Resources::Load<AudioClip>("cut"), nullptr);
    EXPECT_THAT(TakeErrors(), testing::ElementsAre(testing::HasSubstr("WAV")));
}

using Vibration = EngineTest;

TEST_F(Vibration, RunsItsPatternOnlyWhileSwitchedOn) {
    Haptics::Play(HapticPreset::Failure);
    StepSeconds(0.3f);
    EXPECT_EQ(Haptics::Playing(), HapticPreset::Failure);
    StepSeconds(0.15f);
    EXPECT_EQ(Haptics::Playing(), HapticPreset::None);

    Haptics::Play(HapticPreset::None);
    Haptics::SetEnabled(false);
    // Neither None nor a preset played while switched off is counted, which leaves the Failure
    // above as the one play.
    Haptics::Play(HapticPreset::Selection);
    EXPECT_EQ(Haptics::PlayCount(), 1);
}

}  // namespace
}  // namespace engine
