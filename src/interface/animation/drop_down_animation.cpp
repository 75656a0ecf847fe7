/*
 * Builds one tween sequence that slides elements one by one from a start point to their places, or
 * back in reverse order. Hiding works on the elements kept from the last ShowAnimation, and
 * switches them off only once all are back.
 */
#include "interface/animation/drop_down_animation.h"

#include "engine/ui/ui.h"

namespace game {

REGISTER(DropDownAnimation);

void DropDownAnimation::ShowAnimation(std::vector<Handle<UiRect>> animationObjects, Action onComplete) {
    Tweens::Kill(this);
    lastAnimatedObjects = std::move(animationObjects);
    const TweenSequence sequence = Tweens::Sequence(this);
    for (size_t i = 0; i < lastAnimatedObjects.size(); ++i) {
        lastAnimatedObjects[i]->SetAnchoredPosition(startPosition->AnchoredPosition());
        lastAnimatedObjects[i]->Owner().SetActive(true);
        // With a start at 0 and an offset of -50, three elements stop at -50, -100 and -150.
        AppendSlide(sequence, i, startPosition->AnchoredY() + yOffset * static_cast<float>(i + 1));
    }
    sequence.OnComplete(std::move(onComplete));
}

void DropDownAnimation::HideAnimation() {
    Tweens::Kill(this);
    const TweenSequence sequence = Tweens::Sequence(this);
    for (size_t i = lastAnimatedObjects.size(); i-- > 0;) AppendSlide(sequence, i, startPosition->AnchoredY());
    sequence.OnComplete([this] {
        for (const auto& element : lastAnimatedObjects) element->Owner().SetActive(false);
    });
}

void DropDownAnimation::AppendSlide(const TweenSequence& sequence, size_t index, float y) const {
    // The first element has no wait before it, so showing begins at once.
    if (index > 0) sequence.Interval(animationDelay);
    sequence.Append(UiTweens::MoveY(*lastAnimatedObjects[index], y, animationInfo.duration).Ease(animationInfo.curve));
}

}  // namespace game
