/*
 * Moves one icon from its appearance to its landing. Initialize starts the scatter and the growth,
 * StartAnimation replaces the scatter with a curve through three points, and OnUpdate follows that
 * curve until the callback receives the icon's share. Movement changes only the point; Place turns
 * it into a real position in the late update, through the camera's frame if there is one.
 */
#include "interface/hud/flights/coin_animation.h"

#include "core/math/bezier_curve_helper.h"
#include "engine/input/input.h"
#include "engine/render/camera.h"
#include "engine/ui/ui.h"

namespace game {

REGISTER(CoinAnimation);

namespace {

float ViewHeightAt(const Camera& camera, float depth) {
    return Distance(camera.ViewportToWorldPoint({0.f, 0.f, depth}), camera.ViewportToWorldPoint({0.f, 1.f, depth}));
}

}  // namespace

void CoinAnimation::Initialize(Vector3 position, const CoinAnimationInfo& settings, float coinCount, Camera* camera,
                               float tapSpeed) {
    constexpr float SEED_SCALE = 0.001f;
    Tweens::Kill(this);
    info = settings;
    coinsCount = coinCount;
    relativeCamera = camera;
    speedUpMultiply = tapSpeed;
    currentMultiply = 1.f;
    currentTime = 0.f;
    isMoveAvailable = false;
    // The position is in the camera's frame, so its z is the depth. Where the view is 10 high, an
    // authored offset of 0.2 becomes 2 world units.
    unit = camera ? ViewHeightAt(*camera, position.z) : 1.f;
    point = StartPoint(position + minMaxPositionOffset.RandomValue() * unit);
    Owner().SetLocalScale(Vector3(SEED_SCALE));
    if (picture) picture->SetLocalScale(SafeDivide(ONE, Owner().Parent()->LocalScale()));
    Place();

    const AnimationInfo& scatter = info.startMoveAnimationInfo;
    moveTween = Tweens::Value(this, point, GetRandomPosition(point), scatter.duration, [this](Vector3 at) {
                    point = at;
                }).Ease(scatter.curve);
    scaleTween = Tweens::Scale(Owner(), info.normalScale * (picture ? 1.f : unit), scaleAnimationInfo.duration)
                     .Ease(scaleAnimationInfo.curve)
                     .Id(this);
}

// The rect does the conversion: it is moved to the anchored position, and the resulting position
// is read back.
Vector3 CoinAnimation::StartPoint(Vector3 position) {
    if (relativeCamera || !uiRect) return position;
    uiRect->SetAnchoredPosition(Vector2(position));
    return Owner().Position();
}

Vector3 CoinAnimation::GetRandomPosition(Vector3 startPosition) const {
    if (endPositionType == RandomEndPositionType::Normal) return startPosition + minMaxOffset.RandomValue() * unit;
    Vector2 offset = Random::InsideUnitCircle() * radius;
    // An offset inside the hole is pushed outwards along its own direction. With radius 3 and
    // innerRadius 2, a length of 1 becomes a random one from 2 to 3.
    if (Length(offset) < innerRadius) offset = Normalized(offset) * Random::Range(innerRadius, radius);
    const bool isUpright = endPositionType == RandomEndPositionType::CircleY;
    return startPosition + (isUpright ? Vector3(offset, 0.f) : Vector3(offset.x, 0.f, offset.y)) * unit;
}

void CoinAnimation::StartAnimation(Vector3 endPosition, const ShareAction& onStartFly, ShareAction onEndFly) {
    // The scatter may still be running; the curve starts from wherever it has got to.
    moveTween.Kill();
    const Vector3 bend = MinMaxVector3{info.minBezieOffset, info.maxBezieOffset}.RandomValue();
    points = {point, (point + endPosition) / 2.f + bend * unit, endPosition};
    endMoveCallback = std::move(onEndFly);
    isMoveAvailable = true;
    if (onStartFly) onStartFly(coinsCount);
}

void CoinAnimation::SpeedUp() {
    // This also counts before the curve has begun, so a tap during the wait shortens the later
    // flight: a factor of 4 turns 0.8 seconds into 0.2.
    currentMultiply = speedUpMultiply;
    moveTween.TimeScale(speedUpMultiply);
    scaleTween.TimeScale(speedUpMultiply);
}

void CoinAnimation::OnUpdate() {
    if (Input::WasPointerPressed()) SpeedUp();
    if (isMoveAvailable) Advance();
}

void CoinAnimation::Advance() {
    const AnimationInfo& move = info.moveAnimationInfo;
    currentTime += Time::Delta() * currentMultiply;
    const bool hasArrived = currentTime >= move.duration;
    const float bezierTime = move.curve.Evaluate(hasArrived ? 1.f : currentTime / move.duration);
    point = BezierCurveHelper::GetBezierPositionForTime(bezierTime, points);
    if (!hasArrived) return;
    isMoveAvailable = false;
    // The callback is taken out before it is called, because the call may put this icon back into
    // its pool.
    if (const ShareAction arrived = std::exchange(endMoveCallback, {})) arrived(coinsCount);
}

void CoinAnimation::Place() {
    if (!relativeCamera) return Owner().SetPosition(point);
    const SceneObject& frame = relativeCamera->Owner();
    Owner().SetPosition(frame.Position() + frame.Rotation() * point);
    if (picture) {
        picture->SetPosition({Vector2(relativeCamera->WorldToScreenPoint(Owner().Position())), 0.f});
    } else {
        Owner().SetRotation(frame.Rotation());
    }
}

}  // namespace game
