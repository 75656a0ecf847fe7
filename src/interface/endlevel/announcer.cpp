/*
 * Picks a random entry, shows it with one of its sprites, and hides it by a tween.
 */
#include "interface/endlevel/announcer.h"

#include "core/extensions/lists.h"
#include "engine/ui/ui.h"

namespace game {

REGISTER(Announcer);

void Announcer::Show() {
    if (announcers.empty()) return;
    const AnnouncerInfo chosen = Extensions::RandomValue(announcers);
    // The show times add up: animations of 0.2 and 0.3 put off hiding by 0.5.
    float showTime = 0.f;
    for (const auto& animation : chosen.showHideAnimations) showTime += animation->ShowTime();
    BaseAnimationExtensions::Show(chosen.showHideAnimations);
    chosen.image->SetSprite(Extensions::RandomValue(chosen.announcerSprites));
    Tweens::Sequence(this).Interval(showTime).Call(
        [chosen] { BaseAnimationExtensions::Hide(chosen.showHideAnimations); });
}

}  // namespace game
