#pragma once

#include "core/game.h"
#include "interface/windows/base_window.h"

namespace engine {
class Button;
}

namespace game {

struct PreviewStateWindowInfo : BaseWindowInfo {
    std::string previewSceneName;
    bool isNeedUnloadSceneAfterHide = false;
};

// Shows a preview scene by its name, until the player continues.
class PreviewStateWindow : public BaseWindow {
public:
    static inline Event<> OnContinue;

    void Show(std::shared_ptr<BaseWindowInfo> screenInfo) override;

protected:
    void OnCreate() override;
    void Close();

private:
    Handle<Button> continueButton;

    AUTHORED(PreviewStateWindow, BaseWindow, continueButton);
};

}  // namespace game
