#pragma once

#include "core/evolution/evolution_state.h"
#include "core/game.h"

namespace engine {
class UiImage;
class UiRect;
}  // namespace engine

namespace game {

// The main unit's way through its state: a mark for each chunk, between the portraits of this state and the next.
class MergeProgressBar : public Component {
public:
    void SetProgressBar(EvolutionState current, EvolutionState next, int currentIndex, int chunksInState);

private:
    void SetIcon(UiImage& image, EvolutionState state) const;

    Handle<SceneObject> completedState;  // the two marks' templates
    Handle<SceneObject> inCompletedState;
    Handle<UiImage> currentUnitIcon;
    Handle<UiImage> nextUnitIcon;
    // Paths of sprites, so that only the two portraits that are shown get drawn.
    std::map<EvolutionState, std::string> evolutionIcons;
    Handle<SceneObject> statesRoot;

    std::vector<Handle<SceneObject>> states;

    AUTHORED(MergeProgressBar, Component, completedState, inCompletedState, currentUnitIcon, nextUnitIcon,
             evolutionIcons, statesRoot);
};

}  // namespace game
