/*
 * Drives a SoundManger with three sources on one object and writes their state as a string of
 * marks, one for each channel in the order of the components. Time has to be stepped between Play
 * and the check, because the chosen entry starts after a delay of 0.5 s.
 */
#include "core/audio/sound_manger.h"

#include "engine/audio/audio_source.h"
#include "support/engine_test.h"

namespace game {

using TwoChannelSound = EngineTest;

TEST_F(TwoChannelSound, PlaysTheLastEntryOfATypeOnItsChannelAfterItsDelay) {
    auto& sounds = Spawn<SoundManger>(R"({
        "AudioSource": {}, "AudioSource#2": {}, "AudioSource#3": {"clip": "music/frog"},
        "SoundManger": {"audioSource1": ".", "audioSource2": ".#2", "audioSourceButton": ".#3", "soundList": [
            {"soundType": "ButtonPress", "audioClip": "music/fish"},
            {"soundType": "ButtonPress", "audioClip": "music/fish", "isSecondChenal": true, "delay": 0.5, "volume": 0.3}]}})");
    const auto channels = sounds.Owner().GetComponentsInChildren<AudioSource>();
    const auto heard = [&] {
        std::string marks;
        for (const AudioSource* channel : channels) marks += channel->IsPlaying() ? 'x' : '-';
        return marks;
    };

    sounds.Play(GameSoundType::None);
    sounds.Play(GameSoundType::ButtonPress);
    StepSeconds(0.4f);
    // The first ButtonPress entry has no delay, so silence at 0.4 s shows that the later entry has
    // replaced it.
    EXPECT_EQ(heard(), "---");
    StepSeconds(0.2f);
    EXPECT_EQ(heard(), "-x-");
    EXPECT_FLOAT_EQ(channels[1]->Volume(), 0.3f);

    sounds.Stop(true);
    sounds.PlayButton();
    sounds.isSoundOn = false;
    sounds.Play(GameSoundType::ButtonPress);
    // Longer than the delay of 0.5 s, so a sound requested while the switch was off would have
    // started by now.
    StepSeconds(0.6f);
    EXPECT_EQ(heard(), "--x");
}

}  // namespace game
