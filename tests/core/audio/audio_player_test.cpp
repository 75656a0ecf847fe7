/*
 * Plays units through an AudioPlayer on simulated time and checks what is audible and how many
 * pooled sources are idle. The fixture itself serves as the owner of the sounds, so
 * StopAudio(this) ends what Play started. Sounds fade in over 1 s and out over 3 s, and the waits
 * in the tests are chosen around these two lengths.
 */
#include "core/audio/audio_player.h"

#include "core/audio/audio_source_controller.h"
#include "engine/audio/audio_source.h"
#include "support/engine_test.h"

namespace game {

class AudioPlayerTest : public EngineTest {
protected:
    static AudioUnit Sound(std::string path, bool isLooping = false) {
        AudioUnit unit{.clipPath = std::move(path)};
        unit.audioInfo.maxVolume = 0.8f;
        unit.audioInfo.loop = isLooping;
        unit.LoadClips();
        return unit;
    }
    static auto Heard() { return std::ranges::count_if(Scenes::FindAll<AudioSource>(), &AudioSource::IsPlaying); }

    void Play(const AudioUnit& unit, bool isOnlyOne = false) { player.PlayAudio(unit, this, false, isOnlyOne); }

    AudioPlayer& player = Spawn<AudioPlayer>(R"({"AudioPlayer": {"defaultAudioAnimationInfo": {
        "enableAudioAnimationInfo": {"duration": 1}, "disableAudioAnimationInfo": {"duration": 3}}}})");
    AudioUnit music = Sound("music/fish", true);
};

TEST_F(AudioPlayerTest, FadesInAndOut) {
    Play(music);
    const Handle<AudioSourceController> source = player.PlayingObjects().at(this).front();
    // Half of the 1 s fade towards the maximum of 0.8 gives 0.4, as does half of the 3 s fade back
    // from it below.
    StepSeconds(0.5f);
    EXPECT_NEAR(source->Volume(), 0.4f, 0.02f);
    StepSeconds(1.f);
    player.StopAudio(this);
    StepSeconds(1.5f);
    EXPECT_NEAR(source->Volume(), 0.4f, 0.02f);
    StepSeconds(1.6f);
    EXPECT_EQ(Heard(), 0);
}

TEST_F(AudioPlayerTest, LocksRepeatsButNotTheSoundsThatComeAlong) {
    music.audioInfo.delayBetweenSameSounds = 0.5f;
    // The list is built from copies made before the assignment, so the two companions carry the
    // delay set above but have no companions of their own. A Play that is let through therefore
    // adds exactly three sources.
    music.additionalClipsToPlay = {music, music};
    Play(music);
    StepSeconds(0.3f);
    Play(music);
    EXPECT_EQ(Heard(), 3);
    StepSeconds(0.3f);
    Play(music);
    EXPECT_EQ(Heard(), 6);
}

TEST_F(AudioPlayerTest, ASecondStopLeavesTheFirstFadeToFinish) {
    Play(music, true);
    Play(music, true);
    EXPECT_EQ(Heard(), 1);
    player.StopAudio(this);
    Play(music, true);
    // A sound that is fading out is still heard, but it no longer blocks a new one that wants to
    // be the only one.
    EXPECT_EQ(Heard(), 2);
    StepSeconds(1.f);
    player.StopAudio(this);
    StepSeconds(3.1f);
    EXPECT_EQ(Heard(), 0);
    EXPECT_EQ(player.IdleSourceCount(), AudioPlayer::AUDIO_SOURCE_POOL_COUNT);
}

TEST_F(AudioPlayerTest, ASoundThatEndsInItsFadeReturnsOnceAndSparesItsSuccessor) {
    Play(Sound("effects/pop"));
    player.StopAudio(this);
    ASSERT_TRUE(StepUntil([&] { return player.IdleSourceCount() == AudioPlayer::AUDIO_SOURCE_POOL_COUNT; }, 2.f));

    // One sound more than the pool holds makes sure that the returned source is in use again.
    // Waiting 4 s outlasts the 3 s fade of the stopped pop, which would silence its successor if
    // it were still running.
    for (int i = 0; i < AudioPlayer::AUDIO_SOURCE_POOL_COUNT + 1; ++i) Play(music);
    StepSeconds(4.f);
    EXPECT_EQ(Heard(), AudioPlayer::AUDIO_SOURCE_POOL_COUNT + 1);
    EXPECT_EQ(player.IdleSourceCount(), 0);
}

TEST_F(AudioPlayerTest, ASoundStoppedInItsDelayIsNeverHeard) {
    music.audioInfo.delayToPlaySound = 1.f;
    Play(music);
    StepSeconds(0.5f);
    player.StopAudio(this);
    // Looks after each step rather than once at the end, so even a brief sound would be caught.
    EXPECT_FALSE(StepUntil([] { return Heard() > 0; }, 4.f));
    EXPECT_EQ(player.IdleSourceCount(), AudioPlayer::AUDIO_SOURCE_POOL_COUNT);
}

}  // namespace game
