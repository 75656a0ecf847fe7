#pragma once

#include "core/game.h"
#include "interface/hud/world/health_bar.h"

namespace engine {
class Label;
}  // namespace engine

namespace game {

// Health as a bar with a number, for creatures that have too much of it for hearts. It never fades, and is always
// ready.
class FilledHealthBar : public HealthBar {
public:
    void Initialize(Creature& creature, int maxHealth) override;
    FadeOutUi::FadingMode Mode() const override { return FadeOutUi::FadingMode::None; }
    void SetMode(FadeOutUi::FadingMode) override {}

private:
    void Creature_OnHealthChanged(int health) override;
    void UpdateVisual();

    Handle<UiImage> fillImage;
    Handle<Label> text;

    AUTHORED(FilledHealthBar, HealthBar, fillImage, text);
};

}  // namespace game
