/*
 * Tweens the image's alpha to 1 or 0, first ending its own earlier fade so that two never compete.
 */
#include "interface/widgets/fades/sprite_fade_component.h"

#include "engine/ui/ui.h"

namespace game {

REGISTER(SpriteFadeComponent);

void SpriteFadeComponent::SetSpriteEnabled(bool isOn, bool isInstant) {
    Tweens::Kill(this);
    const float alpha = isOn ? 1.f : 0.f;
    if (isInstant) return image->SetAlpha(alpha);
    UiTweens::Fade(*image, alpha, duration).Ease(Easing::Linear).Id(this);
}

}  // namespace game
