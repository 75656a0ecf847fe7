/*
 * Rebuilds the row of marks from nothing at each call and sets the two portraits beside it.
 */
#include "meta/merge/windows/merge_progress_bar.h"

#include "core/extensions/lists.h"
#include "engine/ui/ui.h"

namespace game {

REGISTER(MergeProgressBar);

void MergeProgressBar::SetProgressBar(EvolutionState current, EvolutionState next, int currentIndex,
                                      int chunksInState) {
    SetIcon(*currentUnitIcon, current);
    SetIcon(*nextUnitIcon, next);

    for (SceneObject* mark : std::exchange(states, {})) {
        // Hidden first, so that an old mark cannot show among the new ones if its destruction
        // takes effect later.
        mark->SetActive(false);
        Destroy(mark);
    }
    // Index 2 of 5 chunks gives three completed marks and two open ones.
    for (int i = 0; i < std::max(chunksInState, currentIndex + 1); ++i) {
        states.push_back(Instantiate(i <= currentIndex ? *completedState : *inCompletedState, statesRoot));
    }
}

void MergeProgressBar::SetIcon(UiImage& image, EvolutionState state) const {
    const std::string* path = Extensions::ValueOrNone(evolutionIcons, state);
    Sprite* icon = path ? Resources::Load<Sprite>(*path) : nullptr;
    image.SetSprite(icon);
    // Without a path or a sprite the portrait is switched off.
    image.SetEnabled(icon != nullptr);
}

}  // namespace game
