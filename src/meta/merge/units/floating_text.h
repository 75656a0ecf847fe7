#pragma once

#include "core/game.h"
#include "core/math/min_max_vector3.h"

namespace engine {
class Label;
class UiImage;
class UiRect;
}  // namespace engine

namespace game {

// One message that drifts away, fades and destroys its object. Offsets are in its parent's space.
class FloatingText : public Component {
public:
    // Lowers its whole way, when need be, so that it never rises above that screen height (pixels from the bottom).
    // Call before it is launched.
    void KeepBelow(float screenHeight) { ceiling = screenHeight; }

    void Validate(Faults& faults) const override;

protected:
    void Launch(std::string_view message);
    virtual void SetAlpha(float alpha) const;

private:
    // How far along `offset`, as a share of it, the start must go back so that the end stays under the ceiling.
    float OvershootOfCeiling(Vector3 start) const;
    float ScreenTopAt(Vector3 localPosition, Vector3 scale) const;

    MinMaxVector3 minMaxSpawnOffset;
    Vector3 offset = ZERO;  // travelled over the whole animation
    float duration = 1.f;
    float startFade = 1.f;
    Curve fadeCurve = Curve::Linear(0.f, 1.f, 1.f, 0.f);
    Handle<Label> text;
    bool useScaleTween = false;
    Curve scaleCurve = Curve::Linear();
    Vector3 targetScale = ONE;
    Handle<SceneObject> scaleTransform;

    std::optional<float> ceiling;

    AUTHORED(FloatingText, Component, minMaxSpawnOffset, offset, duration, startFade, fadeCurve, text, useScaleTween,
             scaleCurve, targetScale, scaleTransform);
};

// Coins that were just earned.
class IdleRewardNotification : public FloatingText {
public:
    void Initialize(std::string_view count);
    // Any text, without the coin.
    void PlayText(std::string_view value);

private:
    void SetAlpha(float alpha) const override;
    void LaunchInRow(std::string_view message);

    Handle<UiImage> image;  // may be none
    Handle<UiRect> horizontalLayout;

    AUTHORED(IdleRewardNotification, FloatingText, image, horizontalLayout);
};

// Why a unit refuses to merge.
class AlertTextNotification : public FloatingText {
public:
    void Initialize(std::string_view localisationKey);

    AUTHORED(AlertTextNotification, FloatingText);
};

}  // namespace game
