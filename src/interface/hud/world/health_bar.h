#pragma once

#include "core/game.h"
#include "interface/hud/world/world_ui.h"
#include "interface/widgets/fades/fade_out_ui.h"

namespace engine {
class UiImage;
}  // namespace engine

namespace game {

class Creature;
class EffectHandler;

// A creature's hearts. They light up when it is hurt, and are only ever taken away.
class HealthBar : public WorldUi {
public:
    // The bar shows the creature's health: raised for each heart that goes, or at once when none has to.
    Event<> OnHealthBarReady;

    virtual void Initialize(Creature& creature, int maxHealth);
    virtual FadeOutUi::FadingMode Mode() const { return fadeUi->Mode(); }
    virtual void SetMode(FadeOutUi::FadingMode mode) { fadeUi->SetMode(mode); }
    bool IsReady() const { return isReady; }

protected:
    void Follow(Creature& creature, int maxHealth);
    virtual void Creature_OnHealthChanged(int health);

    Handle<Creature> followedCreature;
    int displayedHearts = 0;
    int maxHearts = 0;

private:
    UiImage& AddHeart(const UiImage& heartTemplate, Vector2 position);
    void RemoveLostHearts();

    float heartSize = 0.f;  // canvas units
    float distanceBetweenHearts = 0.f;
    bool isEffectEnabled = false;
    Handle<EffectHandler> destroyHeartEffect;
    Handle<UiImage> fullHeartTemplate;
    Handle<UiImage> emptyHeartTemplate;
    Handle<FadeOutUi> fadeUi;

    std::vector<Handle<UiImage>> fullHeartsImages;
    bool isReady = true;

    AUTHORED(HealthBar, WorldUi, heartSize, distanceBetweenHearts, isEffectEnabled, destroyHeartEffect,
             fullHeartTemplate, emptyHeartTemplate, fadeUi);
};

}  // namespace game
