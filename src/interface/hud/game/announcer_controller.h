#pragma once

#include "core/game.h"
#include "core/pools/simple_pool.h"
#include "interface/animation/base_animation.h"

namespace engine {
class Label;
class UiRect;
}  // namespace engine

namespace game {

class EnemyCreature;

// One "+1" that pops up and fades.
class AnnouncerElement : public Component {
public:
    // `callback` runs when it has gone again.
    void Play(int textCount, Vector2 anchoredPosition, Action callback);

private:
    AnimationList showHideAnimations;
    Handle<UiRect> announcerUiRect;
    Handle<Label> countText;
    int specialFontSize = 95;  // for more than one point

    std::optional<float> normalFontSize;

    AUTHORED(AnnouncerElement, Component, showHideAnimations, announcerUiRect, countText, specialFontSize);
};

// Shows the points of each creature where it was eaten.
class AnnouncerController : public Component {
    static constexpr int POOL_COUNT = 10;

    void OnCreate() override;
    void EnemyCreature_OnEnemyDestroyed(EnemyCreature& creature);

    Handle<AnnouncerElement> announcerElementTemplate;
    Vector2 announcerOffset;  // canvas units

    SimplePool<AnnouncerElement> pool;

    AUTHORED(AnnouncerController, Component, announcerElementTemplate, announcerOffset);
};

}  // namespace game
