/*
 * Plays the card's animations and fills in the coin count anew at each Show.
 */
#include "interface/widgets/visit_card.h"

#include "core/progress/progress_manager.h"
#include "engine/net/browser.h"
#include "engine/ui/ui.h"

namespace game {

REGISTER(VisitCard);

void VisitCard::Show() {
    BaseAnimationExtensions::Show(animatioins);
    // As a float, so that the bar gets a fraction: 50 coins of 200 fill 0.25 of it.
    const float coins = ProgressManager::CoinsCount();
    coinsBar->SetFillAmount(coins / static_cast<float>(maxCoinsCount));
    coinsText->SetText(Format("{0}/{1}", coins, maxCoinsCount));
}

void VisitCard::Hide(bool destroyOnHide, bool isImmediatly) {
    BaseAnimationExtensions::Hide(animatioins, isImmediatly, this, [this, destroyOnHide] {
        // The destruction waits in the callback given to the hide.
        if (destroyOnHide) DestroyOwner(this);
    });
}

void VisitCard::ClickIcons(std::string_view url) {
    Browser::Open(url);
}

}  // namespace game
