/*
 * Keeps a creature's health and the bar that shows it. The bar is made on demand by SetHealth, and
 * ResetHealthBar removes it along with any damage taken; chunk components may replace the bar's
 * settings and the full health.
 */
#include "creatures/creature/creature.h"
#include "interface/hud/world/health_bar.h"
#include "interface/widgets/fades/fade_out_ui.h"
#include "world/chunks/components/new_health_bar_chunk_component.h"
#include "world/chunks/components/new_hunters_chunk_component.h"
#include "world/chunks/components/player_health_chunk_component.h"

namespace game {

void Creature::SetHealth(int value) {
    // The bar is made while currentHealth still holds the old value, so a change from 5 to 4
    // creates it at 5 and then announces 4.
    if (value > 0 && !healthBar) SetupHealthBar();
    currentHealth = value;
    OnHealthChanged.Raise(value);
}

void Creature::SetupHealthBar() {
    if (!hasHealthBar) return;
    DestroyOwner(healthBar);
    healthBar = Instantiate(*healthBarTemplate);
    healthBarLocationOffset.ApplyLocalLocationImmediately(healthBar->Owner(), UICenterTransform().Position());
    if (isHealthBarConstant) healthBar->SetMode(FadeOutUi::FadingMode::None);
    healthBar->Initialize(*this, currentHealth);
}

void Creature::ResetHealthBar() {
    currentHealth = health;
    DestroyOwner(healthBar);
    healthBar.Reset();
}

void Creature::ShowHealthBar(bool isShown) {
    if (healthBar) healthBar->Owner().SetActive(isShown);
}

void Creature::OverrideNewHealthBarComponent(const NewHealthBarChunkComponent& component) {
    TakeHealthBarSettings(component);
}

void Creature::OverrideHealthBarComponent(const NewHuntersChunkComponent& component) {
    TakeHealthBarSettings(component);
}

// Refills the creature to the new maximum without an event; a bar that already exists is not
// rebuilt here.
void Creature::TakeHealthBarSettings(const PlayerHealthChunkComponent& settings) {
    hasHealthBar = settings.hasHealthBar;
    healthBarTemplate = settings.healthBar;
    healthBarLocationOffset = settings.healthBarLocationOffset;
    health = currentHealth = settings.healthCount;
}

HealthBar* Creature::GetHealthBar() const {
    return healthBar;
}

HealthBar* Creature::HealthBarTemplate() const {
    return healthBarTemplate;
}

}  // namespace game
