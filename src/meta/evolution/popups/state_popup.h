#pragma once

#include "core/evolution/evolution_state.h"
#include "core/game.h"
#include "interface/windows/base_window.h"

namespace game {

// A popup that asks for one decision in front of a state's live preview.
// Its buttons lock when it starts to hide, and the preview is unloaded when it has gone.
class StatePopup : public BaseWindow {
public:
    void Hide(Action onComplete = {}, bool isNeedDestroy = true) override;

protected:
    void LoadPreview(EvolutionState state);
    static void UnloadAllPreviews();

private:
    std::string previewSceneName;

    AUTHORED(StatePopup, BaseWindow);
};

}  // namespace game
