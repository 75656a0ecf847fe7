#pragma once

#include "interface/animation/base_animation.h"

namespace engine {
class UiRect;
}

namespace game {

// Slides the element in from an offset to where it was authored, and back. An immediate hide runs no callback.
class LocalMoveAnimation : public BaseAnimation {
public:
    Vector2 EndPosition() const { return endPosition; }
    void SetEndPosition(Vector2 position) { endPosition = position; }
    // For an element that has been moved: with `setInBegin` it will slide to where it stands now, otherwise from there.
    void ReCalculatePositions();
    // How far Play() will have carried the element from where it was placed before ReCalculatePositions(), `seconds`
    // after it began; the fixed delays count, and the curves may overshoot.
    Vector2 PlayedShiftAt(float seconds) const;

protected:
    void OnCreate() override;
    // Takes the element's place as the shown position, with both positions scaled by `factor`.
    void MeasurePositions(float factor);

    Handle<UiRect> uiRect;

private:
    void PlayShow(const AnimationInfo& info, Action callback) override;
    void PlayHide(const AnimationInfo& info, bool isImmediately, Action callback) override;

    bool setInBegin = false;  // starts out hidden
    Vector2 offset;

    Vector2 beginPosition;
    Vector2 endPosition;

    AUTHORED(LocalMoveAnimation, BaseAnimation, setInBegin, offset);
};

// The same, with positions that were authored for a 9:16 parent and stretch with the parent's shape.
class LocalMoveRelativeParentSizeUIAnimation : public LocalMoveAnimation {
    static constexpr float DEFAULT_DESOLUTION = 1.7777778f;

    void OnCreate() override;

    AUTHORED(LocalMoveRelativeParentSizeUIAnimation, LocalMoveAnimation);
};

}  // namespace game
