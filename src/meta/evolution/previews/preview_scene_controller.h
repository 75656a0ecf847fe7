#pragma once

#include "core/evolution/evolution_state.h"
#include "core/fog/fog_info.h"
#include "core/game.h"

namespace engine {
class Camera;
class RenderTexture;
class TimelinePlayer;
}  // namespace engine

namespace game {

// Stands in a preview scene: films it into a texture, in its own fog, and tells those who wait that it is there.
class PreviewSceneController : public Component {
public:
    // Of the state's preview that was created last; none when no preview of it is running.
    static PreviewSceneController* Find(EvolutionState state);
    // Runs once, when the next preview of the state is created.
    static void AddOnLoadedCallback(EvolutionState state, Action callback);

    // Seconds.
    void SetPlayableDirectorToTime(float seconds);
    double GetPlayableDirectorTime() const;
    void ChangeRenderTexture(RenderTexture& texture);
    // For a copy of the scene under the inactive `holder`: draws one picture, without counting as a running preview.
    void TakeStill(SceneObject& holder, RenderTexture& texture);

private:
    void OnCreate() override;
    void Film();
    void OnLateUpdate() override { Film(); }

    static inline Global<std::map<EvolutionState, Handle<PreviewSceneController>>> SceneControllers;
    static inline Global<std::map<EvolutionState, std::vector<Action>>> OnPreviewSceneLoadedCallback;

    EvolutionState sceneEvolutionState = EvolutionState::None;
    Handle<TimelinePlayer> playableDirector;
    Handle<Camera> renderCamera;
    FogInfo fog;

    bool isStill = false;

    AUTHORED(PreviewSceneController, Component, sceneEvolutionState, playableDirector, renderCamera, fog);
};

}  // namespace game
