#pragma once

#include "core/game.h"
#include "engine/ui/ui_rect.h"

namespace engine {
class Button;
class Label;
class LayoutGroup;
}  // namespace engine

namespace game {

class BaseAnimation;

// What the merge window gains once the whole road has been played: the museum, the restart and the restarts' bonus.
class EndgameButtons : public Component {
public:
    static constexpr std::string_view COIN_BONUS_KEY = "mergewindow_bonus";
    static constexpr std::string_view RESTART_BUTTON_KEY = "restart_button";
    static constexpr int MUSEUM_PLACE_IN_COLUMN = 4;

    // Shows those that the player has earned.
    void Show();
    void Hide();

private:
    void OnCreate() override;
    void ShowRestart();
    void ShowMuseum(bool isOpen) const;
    void ShowBonus() const;

    Handle<LayoutGroup> verticalLayout;  // the side column
    Margins withoutMuseumPadding;
    Margins withMuseumPadding;
    float withoutMuseumScale = 1.f;
    float withMuseumScale = 1.f;
    Handle<Button> museumButton;
    Handle<SceneObject> museumGroup;
    Handle<BaseAnimation> museumAnimation;
    Handle<Button> restartButton;
    Handle<BaseAnimation> restartAnimation;
    float restartScale = 1.f;  // the top of the button's pulse
    float restartAnimationDuration = 1.f;
    float restartAnimationDelay = 0.f;
    Curve restartAnimationCurve = Curve::Linear();
    Handle<BaseAnimation> bonusCoinsAnimation;
    Handle<Label> bonusText;

    AUTHORED(EndgameButtons, Component, verticalLayout, withoutMuseumPadding, withMuseumPadding, withoutMuseumScale,
             withMuseumScale, museumButton, museumGroup, museumAnimation, restartButton, restartAnimation, restartScale,
             restartAnimationDuration, restartAnimationDelay, restartAnimationCurve, bonusCoinsAnimation, bonusText);
};

}  // namespace game
