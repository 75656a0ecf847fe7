#pragma once

#include "core/game.h"

namespace game {

// The SDK's canvas, above all of the game's. It lasts through every scene.
class QuorKitUI : public Component {
public:
    // None until the SDK has started.
    static QuorKitUI* Instance() { return instance; }

    // Whether a dialog or an ad of the native part covers the game.
    bool IsPopupShowed() const { return isPopupShowed; }
    void SetIsPopupShowed(bool isShowed) { isPopupShowed = isShowed; }

private:
    void OnCreate() override;

    static inline Handle<QuorKitUI> instance;
    bool isPopupShowed = false;

    AUTHORED(QuorKitUI, Component);
};

}  // namespace game
