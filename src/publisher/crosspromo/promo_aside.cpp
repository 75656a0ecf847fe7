#include "publisher/crosspromo/promo_aside.h"

#include "publisher/crosspromo/quor_promo_wrapper.h"

namespace game {

REGISTER(PromoAside);

void PromoAside::OnCreate() {
    homePosition = Owner().LocalPosition();
    homeScale = Owner().LocalScale();
}

void PromoAside::OnUpdate() {
    const QuorPromoWrapper* wrapper = QuorPromoWrapper::Instance();
    const bool isShown = wrapper && wrapper->IsShowingPromotion();
    if (isShown != isAside) Place(isShown);
}

// A scale of 1 leaves the scale alone, so that the animations that scale an interface element keep it.
void PromoAside::Place(bool aside) {
    isAside = aside;
    Owner().SetLocalPosition(aside ? position : homePosition);
    if (scale != 1.f) Owner().SetLocalScale(aside ? homeScale * scale : homeScale);
}

}  // namespace game
