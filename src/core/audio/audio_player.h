#pragma once

#include <deque>
#include <unordered_map>

#include "core/audio/audio_unit.h"
#include "core/game.h"
#include "core/progress/stored_values.h"

namespace game {

class AudioSourceController;

// Plays units on pooled sources, and keeps the player's music and sound switches. The first one outlives every scene.
class AudioPlayer : public Component {
public:
    using Sources = std::vector<Handle<AudioSourceController>>;

    static constexpr int CALL_ORDER = -300;
    static constexpr int AUDIO_SOURCE_POOL_COUNT = 20;

    static inline Event<bool> OnMusicEnableStateChange;
    static inline Event<bool> OnSoundEnableStateChange;

    // None before the first one is created.
    static AudioPlayer* Instance() { return instance; }

    static bool IsMusicEnabled() { return IS_MUSIC_ENABLED_SAVE_KEY.Get(); }
    static void SetIsMusicEnabled(bool isEnabled);
    static bool IsSoundEnabled() { return IS_SOUND_ENABLED_SAVE_KEY.Get(); }
    static void SetIsSoundEnabled(bool isEnabled);

    // `force` passes the repeat lock. A unit without a clip is skipped.
    void PlayAudio(const AudioUnit& unit, AudioId id, bool force, bool isOnlyOneSoundLikeThis);
    // Fades out all that plays under the id, by default as the first of those sounds would. The id is free at once.
    void StopAudio(AudioId id, const AnimationInfo* fade = nullptr);
    // Whether the id started a sound too recently for this unit. Passing starts the wait anew.
    bool IsLockedByDelay(const AudioUnit& unit, AudioId id);
    const AudioAnimationInfos& GetAudioAnimationInfo(const AudioUnit& unit) const;

    // What plays or waits under each id, in order of start.
    const std::unordered_map<AudioId, Sources>& PlayingObjects() const { return playingObjects; }
    // The clip of the first of them, or none.
    const AudioClip* PlayingClip(AudioId id) const;
    int IdleSourceCount() const { return static_cast<int>(audioPool.size()); }

    // For a source that has finished.
    void StopPlayingAudioSourceController(AudioSourceController& source);

private:
    static constexpr StoredFlag IS_MUSIC_ENABLED_SAVE_KEY{"is_music_enabled", true};
    static constexpr StoredFlag IS_SOUND_ENABLED_SAVE_KEY{"is_sound_enabled", true};

    void OnCreate() override;
    void OnUpdate() override;
    void AddSource();
    AudioSourceController& TakeSource();

    static inline Handle<AudioPlayer> instance;

    AudioAnimationInfos defaultAudioAnimationInfo;

    std::deque<Handle<AudioSourceController>> audioPool;
    std::unordered_map<AudioId, float> currentIdToDelay;  // seconds since each id last started a sound
    std::unordered_map<AudioId, Sources> playingObjects;

    AUTHORED(AudioPlayer, Component, defaultAudioAnimationInfo);
};

}  // namespace game
