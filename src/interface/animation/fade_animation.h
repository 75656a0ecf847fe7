#pragma once

#include "interface/animation/base_animation.h"

namespace engine {
class Graphic;
}

namespace game {

// Fades graphics in to show them and out to hide them.
class FadeAnimation : public BaseAnimation {
public:
    // The authored ones, or else the graphic of this object.
    const std::vector<Handle<Graphic>>& Graphics();

private:
    void OnCreate() override;
    void PlayShow(const AnimationInfo& info, Action callback) override;
    void PlayHide(const AnimationInfo& info, bool isImmediately, Action callback) override;

    bool setInBegin = false;  // starts out hidden
    float beginAlpha = 0.f;
    float endAlpha = 1.f;
    bool isNeedEnableComponent = true;  // hidden graphics are disabled
    std::vector<Handle<Graphic>> graphics;

    AUTHORED(FadeAnimation, BaseAnimation, setInBegin, beginAlpha, endAlpha, isNeedEnableComponent, graphics);
};

}  // namespace game
