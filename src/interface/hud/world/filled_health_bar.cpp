/*
 * Draws health as a fill and a number, redrawn whenever the followed creature's health changes. At
 * zero it stops listening and switches its object off, so a later rise is not shown.
 */
#include "interface/hud/world/filled_health_bar.h"

#include "creatures/creature/creature.h"
#include "engine/ui/ui.h"

namespace game {

REGISTER(FilledHealthBar);

void FilledHealthBar::Initialize(Creature& creature, int maxHealth) {
    Follow(creature, maxHealth);
    UpdateVisual();
}

void FilledHealthBar::Creature_OnHealthChanged(int health) {
    displayedHearts = Clamp(health, 0, maxHearts);
    UpdateVisual();
    if (displayedHearts > 0) return;
    followedCreature->OnHealthChanged.Remove(this);
    Owner().SetActive(false);
}

void FilledHealthBar::UpdateVisual() {
    // The fill is the share of full health: 30 of 120 gives 0.25.
    fillImage->SetFillAmount(InverseLerp(0.f, static_cast<float>(maxHearts), static_cast<float>(displayedHearts)));
    text->SetText(std::to_string(displayedHearts));
}

}  // namespace game
