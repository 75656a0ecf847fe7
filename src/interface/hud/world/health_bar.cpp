/*
 * Lays out a centred row of empty hearts with full ones at the same places, and takes full ones
 * away as health falls. Initialize follows the creature and builds the row. A loss lowers
 * displayedHearts at once, but the hearts go in the callback of the fade, and isReady is false in
 * between.
 */
#include "interface/hud/world/health_bar.h"

#include "creatures/creature/creature.h"
#include "creatures/effects/effect_handler.h"
#include "engine/ui/ui.h"

namespace game {

REGISTER(HealthBar);

void HealthBar::Initialize(Creature& creature, int maxHealth) {
    Follow(creature, maxHealth);
    const float step = heartSize + distanceBetweenHearts;
    // Centres the row: 3 hearts with a step of 20 stand at -20, 0 and 20.
    Vector2 position(-step * static_cast<float>(maxHearts - 1) / 2.f, uiRect->AnchoredY());
    for (int i = 0; i < maxHearts; ++i, position.x += step) {
        AddHeart(*emptyHeartTemplate, position);
        fullHeartsImages.emplace_back(AddHeart(*fullHeartTemplate, position));
    }
    fadeUi->Hide(true);
    fadeUi->Show();
}

void HealthBar::Follow(Creature& creature, int maxHealth) {
    followedCreature = creature;
    maxHearts = std::max(maxHealth, 0);
    displayedHearts = maxHearts;
    SetTransformToFollow(&creature.UICenterTransform());
    creature.OnHealthChanged.Add(this, &HealthBar::Creature_OnHealthChanged);
}

UiImage& HealthBar::AddHeart(const UiImage& heartTemplate, Vector2 position) {
    UiImage& heart = Instantiate(heartTemplate, &uiRect->Owner());
    heart.GetRect().SetSize(Vector2(heartSize));
    heart.GetRect().SetAnchoredPosition(position);
    fadeUi->Add(heart);
    return heart;
}

void HealthBar::Creature_OnHealthChanged(int health) {
    // The upper bound is the count already shown, so healing adds nothing: with 2 hearts, a health
    // of 5 clamps to 2 and the bar reports ready at once.
    const int hearts = Clamp(health, 0, displayedHearts);
    if (hearts == displayedHearts) return OnHealthBarReady.Raise();
    displayedHearts = hearts;
    isReady = false;
    fadeUi->Show(WhileAlive([this] { RemoveLostHearts(); }));
}

void HealthBar::RemoveLostHearts() {
    // Compares with the latest count, so one call catches up on several hits and a later one finds
    // nothing to remove.
    while (std::ssize(fullHeartsImages) > displayedHearts) {
        UiImage& heart = *fullHeartsImages.back();
        fullHeartsImages.pop_back();
        heart.SetEnabled(false);
        if (isEffectEnabled)
            Instantiate(*destroyHeartEffect, heart.Owner().Position(), NO_ROTATION, &Owner()).PlayEffect(true);
        isReady = true;
        OnHealthBarReady.Raise();
    }
}

}  // namespace game
