#include "core/audio/audio_manager.h"

#include "core/audio/audio_player.h"
#include "core/audio/audio_settings.h"
#include "core/config/ab_test_controller.h"
#include "core/extensions/lists.h"
#include "engine/audio/audio_clip.h"
#include "engine/audio/audio_mixer.h"
#include "engine/loop/application.h"
#include "world/chunks/components/audio_stage_rewrite_chunk_component.h"

namespace game {

using Extensions::ValueOrNone;

namespace {

template <class Type>
void LoadAll(std::map<Type, AudioUnit>& units) {
    for (auto& [type, unit] : units) unit.LoadClips();
}

// A clip with a path is also let go, so that the next LoadClips fetches it again. A unit without a
// path keeps its handle, since nothing could find the clip a second time.
template <class Type>
void UnloadAll(std::map<Type, AudioUnit>& units) {
    for (auto& [type, unit] : units) {
        if (unit.clip) unit.clip->Unload();
        if (!unit.clipPath.empty()) unit.clip.Reset();
    }
}

void StopId(AudioId id) {
    if (AudioPlayer* player = AudioPlayer::Instance()) player->StopAudio(id);
}

const AudioClip* ClipPlayingUnder(AudioId id) {
    const AudioPlayer* player = AudioPlayer::Instance();
    return player ? player->PlayingClip(id) : nullptr;
}

}  // namespace

// A sound's id is the settings' own unit even while a chunk's stands in for it, so that stopping one stops the other.
struct AudioManager::State {
    StageSounds* SoundsOf(EvolutionState stage) const {
        return ValueOrNone(currentSettings->stageToAudioUnits, stage == EvolutionState::None ? currentStage : stage);
    }
    AudioUnit* OwnUnit(SoundType type, EvolutionState stage = EvolutionState::None) const {
        StageSounds* sounds = SoundsOf(stage);
        return sounds ? ValueOrNone(*sounds, type) : nullptr;
    }
    AudioUnit* UnitToPlay(SoundType type) {
        AudioUnit* rewritten = ValueOrNone(rewritedForStageInfo, type);
        return rewritten ? rewritten : OwnUnit(type);
    }
    bool IsAudible() const { return AbTestController::IsAudioAvailable() && currentStage != EvolutionState::None; }

    Handle<AudioSettings> currentSettings;
    EvolutionState currentStage = EvolutionState::None;
    EvolutionState lastStage = EvolutionState::None;
    StageSounds rewritedForStageInfo;
    ConstantSounds rewritedForSatgeConstantSoundsInfo;
    // The id that the background was last asked for under. It stays set after a stop, as stopping
    // an id that no longer plays does nothing.
    AudioId backgroundId = nullptr;
};

AudioManager::State& AudioManager::Current() {
    static Global<State> state;
    if (state->currentSettings) return *state;

    // The settings are stored before anything else because the calls below come back through
    // Current(); the early return above then ends the recursion.
    state->currentSettings = AudioSettings::Instance();
    if (!state->currentSettings) Fail("the AudioSettings asset is missing");
    AudioPlayer::OnMusicEnableStateChange.Add(Application::Lifetime(),
                                              [](bool isOn) { SwitchChannel(InGameAudioType::Background, isOn); });
    AudioPlayer::OnSoundEnableStateChange.Add(Application::Lifetime(),
                                              [](bool isOn) { SwitchChannel(InGameAudioType::Sound, isOn); });
    UpdateAudioSetup();
    return *state;
}

EvolutionState AudioManager::CurrentStage() {
    return Current().currentStage;
}

EvolutionState AudioManager::LastStage() {
    return Current().lastStage;
}

AudioSettings& AudioManager::CurrentSettings() {
    return *Current().currentSettings;
}

void AudioManager::Play(SoundType type) {
    State& state = Current();
    AudioUnit* unit = state.UnitToPlay(type);
    if (!unit || !state.IsAudible()) return;

    const AudioId id = state.OwnUnit(type);
    const bool isBackground = type == SoundType::Background;
    // The clip has to be there before ReplaceBackground compares it, or an unloaded unit would
    // look like a different track and restart music that is already right.
    unit->LoadClips();
    if (isBackground) ReplaceBackground(id, unit->clip);
    Play(*unit, id, isBackground);
}

// The old track stays only if both its id and its clip are right. When clip A plays under the same
// id and B is wanted, A fades out and frees the id for B. When A is wanted, it plays on, and the
// only-one check in PlayAudio drops the new start.
void AudioManager::ReplaceBackground(AudioId id, const AudioClip* clip) {
    const AudioId playing = std::exchange(Current().backgroundId, id);
    if (playing != id || ClipPlayingUnder(playing) != clip) StopId(playing);
}

void AudioManager::Play(ConstantSoundType type) {
    AudioUnit* own = ValueOrNone(CurrentSettings().constantSoundToAudioUnits, type);
    AudioUnit* rewritten = ValueOrNone(Current().rewritedForSatgeConstantSoundsInfo, type);
    if (AudioUnit* unit = rewritten ? rewritten : own) Play(*unit, own);
}

// Interface sounds share one id, so that they share the repeat lock.
void AudioManager::Play(UiSoundType type) {
    AudioUnit* unit = ValueOrNone(CurrentSettings().uiSoundToAudionUnits, type);
    // The address of the current stage's sound set serves as the shared id, so it stays the same
    // until the stage changes.
    if (unit) Play(*unit, Current().SoundsOf(CurrentStage()));
}

void AudioManager::Play(SoundType type, ConstantSoundType fallback) {
    if (IsStageAudioExist(type)) return Play(type);
    Play(fallback);
}

void AudioManager::Play(AudioUnit& unit, AudioId id, bool isOnlyOneSountTypeLineThis) {
    AudioPlayer* player = AudioPlayer::Instance();
    if (!player || !Current().IsAudible()) return;
    // Clips and mixer groups have to be in place before PlayAudio, which skips a unit without a
    // clip and hands the source a copy.
    unit.LoadClips();
    unit.RouteThrough(CurrentSettings());
    player->PlayAudio(unit, id ? id : &unit, false, isOnlyOneSountTypeLineThis);
}

void AudioManager::Stop(SoundType type, EvolutionState state) {
    StopId(Current().OwnUnit(type, state));
}

void AudioManager::Stop(ConstantSoundType type) {
    if (Current().IsAudible()) StopId(ValueOrNone(CurrentSettings().constantSoundToAudioUnits, type));
}

bool AudioManager::IsStageAudioExist(SoundType type) {
    return Current().OwnUnit(type) != nullptr;
}

// A null clip is refused first, because an id under which nothing plays also reports null and
// would seem to match.
bool AudioManager::IsSameClips(SoundType type, EvolutionState state, const AudioClip* clip) {
    return AbTestController::IsAudioAvailable() && clip && ClipPlayingUnder(Current().OwnUnit(type, state)) == clip;
}

void AudioManager::Load(EvolutionState state) {
    if (!AbTestController::IsAudioAvailable()) return;
    StageSounds* sounds = ValueOrNone(CurrentSettings().stageToAudioUnits, state);
    // The stage that was current moves to lastStage. Going from a stage A to one without a set
    // leaves lastStage at A and currentStage at None, which StartStage relies on to stop A's
    // music.
    Current().lastStage = std::exchange(Current().currentStage, sounds ? state : EvolutionState::None);
    if (sounds) LoadAll(*sounds);
}

void AudioManager::Unload() {
    State& state = Current();
    if (!state.IsAudible()) return;
    // The set exists here: IsAudible has ruled out None, and Load makes another stage current only
    // when the settings have its set.
    UnloadAll(*state.SoundsOf(state.currentStage));
    UnloadAll(state.rewritedForStageInfo);
    UnloadAll(state.rewritedForSatgeConstantSoundsInfo);
}

// Both sets are copied, so the clips loaded into them do not touch the component's own units. Null
// empties them.
void AudioManager::RewriteStageUnits(const AudioStageRewriteChunkComponent* rewrite) {
    Current().rewritedForStageInfo = rewrite ? rewrite->rewriteAudioUnits : StageSounds();
    Current().rewritedForSatgeConstantSoundsInfo = rewrite ? rewrite->constantRewriteAudioUnits : ConstantSounds();
}

void AudioManager::StartStage(EvolutionState stage, const AudioStageRewriteChunkComponent* rewrite) {
    SetupMusicVolume();
    if (!AbTestController::IsAudioAvailable()) return;
    if (stage != CurrentStage()) {
        Unload();
        Load(stage);
    }
    RewriteStageUnits(rewrite);
    // A stage without a set has no background to push the old one out, so that is stopped here
    // through the stage it belongs to.
    if (CurrentStage() == EvolutionState::None) Stop(SoundType::Background, LastStage());
    Play(SoundType::Background);
}

void AudioManager::SetupMusicVolume() {
    // Here the track is faded out as well as muted, which frees its id. Flipping the switch during
    // a level reaches SwitchChannel through the event and changes only the volume.
    if (!AudioPlayer::IsMusicEnabled() || !AbTestController::IsAudioAvailable()) StopId(Current().backgroundId);
    SwitchChannel(InGameAudioType::Background, AudioPlayer::IsMusicEnabled());
    SwitchChannel(InGameAudioType::Sound, AudioPlayer::IsSoundEnabled());
}

void AudioManager::UpdateAudioSetup() {
    SetupMusicVolume();
    if (!AbTestController::IsAudioAvailable()) return;
    // Unload leaves these two sets alone, so what is loaded here stays for later stages.
    LoadAll(CurrentSettings().uiSoundToAudionUnits);
    LoadAll(CurrentSettings().constantSoundToAudioUnits);
}

// The remote flag outranks the player's switch: while it is off, a channel that is switched on is
// muted all the same.
void AudioManager::SwitchChannel(InGameAudioType channel, bool isOn) {
    if (isOn && AbTestController::IsAudioAvailable()) return UnMuteAllAudio(channel);
    MuteAllAudio(channel);
}

void AudioManager::MuteAllAudio(InGameAudioType channel) {
    CurrentSettings().SetVolume(channel, MIN_AUDIO_MIXER_VOLUME);
}

void AudioManager::UnMuteAllAudio(InGameAudioType channel) {
    const bool isMusic = channel == InGameAudioType::Background;
    CurrentSettings().SetVolume(channel, isMusic ? NORMAL_MUSIC_AUDIO_MIXER_VOLUME : NORMAL_SOUND_AUDIO_MIXER_VOLUME);
}

}  // namespace game
