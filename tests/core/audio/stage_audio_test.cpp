/*
 * Opens levels and checks which clips are playing and how loud the channels of the mixer are. A
 * change of stage goes through PlayStage, which stores the new evolution state and then rebuilds
 * the level, so the music follows from the level's own start. Old music fades out while new music
 * begins, which is why many checks come only after a second.
 */
#include "core/audio/audio_manager.h"
#include "core/audio/audio_player.h"
#include "core/progress/progress_manager.h"
#include "engine/audio/audio_clip.h"
#include "engine/audio/audio_mixer.h"
#include "engine/audio/audio_source.h"
#include "game_support/level_test.h"

namespace game {

using testing::ElementsAre;

class StageAudio : public LevelTest {
protected:
    static std::vector<std::string> Playing(std::string_view folder) {
        std::vector<std::string> paths;
        for (const AudioSource* source : Scenes::FindAll<AudioSource>()) {
            // IsPlaying is asked first, so Clip() is used only on a playing source. A clip that
            // plays on two sources is listed twice, and ElementsAre then fails.
            if (source->IsPlaying() && source->Clip()->Path().starts_with(folder))
                paths.push_back(source->Clip()->Path());
        }
        return paths;
    }
    static float Volume(std::string_view name) { return Resources::Load<AudioMixer>("mixer")->GetVolume(name); }
    static void PlayStage(EvolutionState stage) {
        // The state has to be set before the level is rebuilt, or the new level would start in the
        // old stage.
        ProgressManager::SetEvolutionStateInBranch(stage);
        LevelManager::Instance().DestroyAndCreateLevel();
    }
};

TEST_F(StageAudio, MusicPlaysOnWithinAStageAndCrossesOverIntoTheNext) {
    OpenLevel();
    PlayStage(EvolutionState::Bacteria);
    EXPECT_THAT(Playing("music"), ElementsAre("music/bacteria"));
    PlayStage(EvolutionState::Fish);
    // No time has passed since the change, so both pieces are still playing in the middle of the
    // crossover.
    EXPECT_THAT(Playing("music"), testing::UnorderedElementsAre("music/bacteria", "music/fish"));
    StepSeconds(1.f);
    EXPECT_THAT(Playing("music"), ElementsAre("music/fish"));
}

TEST_F(StageAudio, AChunksOwnMusicIsTheOnlyOneAndStopsAsTheStages) {
    OpenLevel(
        R"("AudioStageRewriteChunkComponent": {"rewriteAudioUnits": {"Background": ["music/menu", {"maxVolume": 1, "loop": true}]}})");
    EXPECT_THAT(Playing("music"), ElementsAre("music/menu"));
    // Called directly with null, StartStage brings the stage's own music in place of the chunk's.
    // Rebuilding the level below brings the chunk's music back.
    AudioManager::StartStage(EvolutionState::Bacteria, nullptr);
    StepSeconds(1.f);
    EXPECT_THAT(Playing("music"), ElementsAre("music/bacteria"));

    PlayStage(EvolutionState::Bacteria);
    StepSeconds(1.f);
    EXPECT_THAT(Playing("music"), ElementsAre("music/menu"));
    AudioManager::Stop(SoundType::Background);
    StepSeconds(1.f);
    EXPECT_THAT(Playing("music"), testing::IsEmpty());
}

TEST_F(StageAudio, TheSwitchesMuteTheirOwnChannelsAndAreRemembered) {
    OpenLevel();
    AudioPlayer::SetIsMusicEnabled(false);
    EXPECT_EQ(Volume("MusicVolume"), -80.f);
    EXPECT_EQ(Volume("SoundVolume"), 0.f);
    AudioPlayer::SetIsMusicEnabled(true);
    AudioPlayer::SetIsSoundEnabled(false);
    // Opening the level again shows that the switches outlive it. Music that is switched on
    // returns to -2.5 dB, not to 0.
    OpenLevel();
    EXPECT_EQ(Volume("MusicVolume"), -2.5f);
    EXPECT_EQ(Volume("SoundVolume"), -80.f);
}

TEST_F(StageAudio, InterfaceSoundsLockEachOtherOut) {
    OpenLevel();
    AudioManager::Play(UiSoundType::NormalButtonPress);
    AudioManager::Play(UiSoundType::CloseButtonPress);
    // The two sounds differ, so the lock belongs to interface sounds as a group and not to a
    // single clip; the first one wins.
    EXPECT_THAT(Playing("ui"), ElementsAre("ui/normal_button_press"));
}

TEST_F(StageAudio, NothingPlaysWhileTheRemoteFlagIsOff) {
    // Set before the level opens, so that the flag also holds back the music that starts with it.
    Configure("is_audio_available", 0);
    OpenLevel();
    AudioManager::Play(ConstantSoundType::TakeKey);
    EXPECT_THAT(Playing(""), testing::IsEmpty());
    EXPECT_EQ(Volume("MusicVolume"), -80.f);
}

TEST_F(StageAudio, RequestersPlayAllTheirSoundsAndFadeTheMasterVolume) {
    OpenLevel();
    Spawn(R"({"BasicAudioRequester": {"playOnAwake": true, "soundType": "Shake", "constantSoundType": "TakeKey",
                                      "clipToPlay": "effects/pop", "audioUnit": {"audioInfo": {"maxVolume": 1}}}})");
    SceneObject& changer = Spawn(R"({"AudioChanger": {"mixer": "mixer", "globalVolume": -20, "playOnDestroy": true}})");
    Step();
    // One requester names its sounds in three ways, by two kinds of type and by a clip, and all
    // three play together.
    EXPECT_THAT(Playing("effects"), testing::UnorderedElementsAre("effects/shake", "effects/take_key", "effects/pop"));
    Destroy(changer);
    // The object that asked for the fade is already destroyed, so the volume must reach its goal
    // without it.
    StepSeconds(0.5f);
    EXPECT_EQ(Volume("MasterGlobalVolume"), -20.f);
}

}  // namespace game
