#pragma once

#include "core/game.h"
#include "interface/animation/base_animation.h"

namespace engine {
class Label;
class UiImage;
}  // namespace engine

namespace game {

// A card that shows the player's coins against a goal, with icons that lead to web pages.
class VisitCard : public Component {
public:
    bool IsShow() const { return !animatioins.empty() && animatioins.front()->IsShow(); }
    void Show();
    void Hide(bool destroyOnHide, bool isImmediatly);
    void ClickIcons(std::string_view url);

    void Validate(Faults& faults) const override { faults.Require(maxCoinsCount > 0, "maxCoinsCount must be above 0"); }

private:
    AnimationList animatioins;
    Handle<UiImage> coinsBar;
    Handle<Label> coinsText;
    int maxCoinsCount = 1;

    AUTHORED(VisitCard, Component, animatioins, coinsBar, coinsText, maxCoinsCount);
};

}  // namespace game
