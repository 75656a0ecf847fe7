#pragma once

#include "core/audio/audio_unit.h"
#include "core/evolution/evolution_state.h"
#include "core/game.h"

namespace game {

class AudioSettings;
class AudioStageRewriteChunkComponent;

// Plays sounds by name. Nothing is heard while the remote audio flag is off, or before the first stage is loaded.
class AudioManager {
public:
    static constexpr float MIN_AUDIO_MIXER_VOLUME = -80.f;  // dB
    static constexpr float NORMAL_MUSIC_AUDIO_MIXER_VOLUME = -2.5f;
    static constexpr float NORMAL_SOUND_AUDIO_MIXER_VOLUME = 0.f;

    // A type that the settings lack is skipped. A stage's background replaces any other that is playing.
    static void Play(SoundType type);
    static void Play(ConstantSoundType type);
    static void Play(UiSoundType type);
    // The stage's own sound where it has one, and otherwise the constant one.
    static void Play(SoundType type, ConstantSoundType fallback);
    // Without an id the unit is its own.
    static void Play(AudioUnit& unit, AudioId id = nullptr, bool isOnlyOneSountTypeLineThis = false);

    // Fades the sound out. The state None means the current stage.
    static void Stop(SoundType type, EvolutionState state = EvolutionState::None);
    static void Stop(ConstantSoundType type);

    static bool IsStageAudioExist(SoundType type);
    // Whether that stage's sound is playing, with this clip.
    static bool IsSameClips(SoundType type, EvolutionState state, const AudioClip* clip);

    // Makes a stage the current one; one without a sound set makes it None.
    static void Load(EvolutionState state);
    static void Unload();
    // Lets a chunk's sounds stand in for the settings' own, until the next call.
    static void RewriteStageUnits(const AudioStageRewriteChunkComponent* rewrite);
    // All of the above for a new level. Music that is right for it plays on without a restart.
    static void StartStage(EvolutionState stage, const AudioStageRewriteChunkComponent* rewrite);

    // Applies the player's two switches and the remote flag to the mixer.
    static void SetupMusicVolume();
    // The same, and loads the sounds that belong to no stage.
    static void UpdateAudioSetup();
    static void MuteAllAudio(InGameAudioType channel);
    static void UnMuteAllAudio(InGameAudioType channel);

    static EvolutionState CurrentStage();
    static EvolutionState LastStage();
    static AudioSettings& CurrentSettings();

private:
    struct State;

    // Sets the manager up on its first use.
    static State& Current();
    static void SwitchChannel(InGameAudioType channel, bool isOn);
    static void ReplaceBackground(AudioId id, const AudioClip* clip);
};

}  // namespace game
