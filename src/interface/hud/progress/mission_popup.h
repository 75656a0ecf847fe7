#pragma once

#include "core/game.h"
#include "core/modes/missions/mission.h"
#include "interface/animation/base_animation.h"

namespace engine {
class Button;
class Label;
class UiImage;
}  // namespace engine

namespace game {

// The card of a level's mission. It slides in, folds up to its icon after a while, and unfolds at a tap.
class MissionPopup : public Component {
public:
    static constexpr std::string_view COMPLETED_MISSION_DESCRIPTION_KEY = "complete_mission_description";

    // `callback` runs when a completion has been shown.
    void Show(const Mission::ViewModel& view, const Mission& selectedMission, Action callback = {});

private:
    void OnCreate() override;
    void ShowReward(const Mission& mission);
    void ShowCompletion(const Mission::ViewModel& view, Action callback);
    void OpenForAWhile();
    void AfterAWhile(Action action);
    void ToggleShow(bool isShow);
    void ToggleOpen(bool isOpen);

    Handle<UiImage> icon;
    Handle<SceneObject> dnaIcon;
    Handle<SceneObject> coinsIcon;
    Handle<SceneObject> normalGroup;
    Handle<Label> description;
    Handle<Label> dnaAmountText;
    Handle<Label> coinsAmountText;
    Handle<SceneObject> completeGroup;
    Handle<Label> completeDescription;
    Handle<Button> openPopupButton;
    AnimationList showAnimations;
    AnimationList openAnimations;
    float durationOfShowPopup = 0.f;  // seconds

    AUTHORED(MissionPopup, Component, icon, dnaIcon, coinsIcon, normalGroup, description, dnaAmountText,
             coinsAmountText, completeGroup, completeDescription, openPopupButton, showAnimations, openAnimations,
             durationOfShowPopup);
};

}  // namespace game
