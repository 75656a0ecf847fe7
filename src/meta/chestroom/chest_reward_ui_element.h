#pragma once

#include "core/game.h"
#include "meta/chestroom/chest_prizes.h"

namespace engine {
class Label;
class Sprite;
class UiImage;
class UiRect;
}  // namespace engine

namespace game {

class BaseAnimation;
class Chest;

// Shows an opened chest's prize above it, stores the prize, and counts down as it flies to its bar.
class ChestRewardUIElement : public Component {
public:
    Event<ChestRewardUIElement&> OnRewardAnimationEnd;

    void Initialize(Chest& chest);
    Chest* CurrentChest() const;
    void Show(Vector2 chestScreenPoint);
    void Hide(bool isImmediately);
    void MoveCoinsToBar();
    void MoveDNAToBar();

private:
    void OnCreate() override { Hide(true); }
    void ShowAmount(float amount);
    void FlyToBar(int barIndex, float amount, float shownCount);

    Handle<UiImage> icon;
    Handle<Sprite> coinSprite;
    Handle<Sprite> dnaSprite;
    Handle<UiRect> spawnPoint;
    Handle<Label> coinCountText;
    Handle<BaseAnimation> coinUIElementAnimation;
    Vector2 offset{0.f};  // from the chest, in canvas units

    Handle<Chest> currentChest;
    ChestRewardInfo rewardInfo;
    float amountLeft = 0.f;

    AUTHORED(ChestRewardUIElement, Component, icon, coinSprite, dnaSprite, spawnPoint, coinCountText,
             coinUIElementAnimation, offset);
};

}  // namespace game
