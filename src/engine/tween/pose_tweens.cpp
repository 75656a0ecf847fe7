// The tweens of objects' and bodies' poses. Each captures its target as a pointer, which the tween's life keeps safe.

#include "engine/math/random.h"
#include "engine/physics/body.h"
#include "engine/scene/scene_object.h"
#include "engine/tween/tweens.h"

namespace engine {
namespace {

// Get and Set are member functions fixed at compile time, so the lambdas need to carry only the
// pointer.
template <auto Get, auto Set, class Target, class T>
Tween TweenOf(Handle<Target> handle, T to, float seconds) {
    Target* target = handle;
    return Tweens::Property(
        handle, [target] { return (target->*Get)(); }, [target](T value) { (target->*Set)(value); }, to, seconds);
}

Tween MoveAlongLocalAxis(Handle<SceneObject> handle, int axis, float to, float seconds) {
    SceneObject* target = handle;
    const auto set = [target, axis](float value) {
        // Reads the whole position afresh and changes one part, so that tweens of the other axes
        // can run at the same time.
        Vector3 position = target->LocalPosition();
        position[axis] = value;
        target->SetLocalPosition(position);
    };
    return Tweens::Property(
        handle, [target, axis] { return target->LocalPosition()[axis]; }, set, to, seconds);
}

// Euler offsets that begin and end with none.
std::vector<Vector3> DrawJolts(Vector3 degrees, int count, float randomness) {
    // The loop leaves the first and the last entry at ZERO, so the shake starts and ends at rest.
    std::vector<Vector3> jolts(count + 1, ZERO);
    float heading = Random::Range(0.f, 360.f);
    for (int i = 1; i < count; ++i) {
        // Half a turn, give or take `randomness`, so that jolts in a row swing to roughly opposite
        // sides when it is small.
        heading += 180 + Random::Range(-randomness, randomness);
        const Vector3 direction = FromEuler(0, Random::Range(-randomness, randomness), heading) * RIGHT;
        // The reach fades from jolt to jolt: with a count of 4, the three jolts get 1, 0.75 and
        // 0.5 of `degrees`.
        jolts[i] = direction * degrees * (1 - static_cast<float>(i - 1) / static_cast<float>(count));
    }
    return jolts;
}

}  // namespace

Tween Tweens::Move(Handle<SceneObject> target, Vector3 to, float seconds) {
    return TweenOf<&SceneObject::Position, &SceneObject::SetPosition>(target, to, seconds);
}

Tween Tweens::MoveLocal(Handle<SceneObject> target, Vector3 to, float seconds) {
    return TweenOf<&SceneObject::LocalPosition, &SceneObject::SetLocalPosition>(target, to, seconds);
}

Tween Tweens::MoveLocalX(Handle<SceneObject> target, float to, float seconds) {
    return MoveAlongLocalAxis(target, 0, to, seconds);
}

Tween Tweens::Rotate(Handle<SceneObject> target, Quaternion to, float seconds) {
    return TweenOf<&SceneObject::Rotation, &SceneObject::SetRotation>(target, to, seconds);
}

Tween Tweens::Rotate(Handle<SceneObject> target, Vector3 to, float seconds, Turn turn) {
    if (turn == Turn::ShortWay) return Rotate(target, FromEuler(to), seconds);
    // Blends the three angles as plain numbers, so going from 0 to 350 turns through all 350
    // degrees, where the short way goes back by 10.
    return TweenOf<&SceneObject::EulerAngles, &SceneObject::SetEulerAngles>(target, to, seconds);
}

Tween Tweens::RotateLocal(Handle<SceneObject> target, Quaternion to, float seconds) {
    return TweenOf<&SceneObject::LocalRotation, &SceneObject::SetLocalRotation>(target, to, seconds);
}

Tween Tweens::RotateLocal(Handle<SceneObject> target, Vector3 to, float seconds, Turn turn) {
    if (turn == Turn::ShortWay) return RotateLocal(target, FromEuler(to), seconds);
    return TweenOf<&SceneObject::LocalEulerAngles, &SceneObject::SetLocalEulerAngles>(target, to, seconds);
}

Tween Tweens::LookAt(Handle<SceneObject> target, Vector3 point, float seconds) {
    const Vector3 direction = Normalized(point - target->Position());
    // The end is fixed now, so later moves of the target do not change it. A ZERO direction gives
    // nothing to face, and the current rotation becomes the end.
    return Rotate(target, direction == ZERO ? target->Rotation() : LookRotation(direction), seconds);
}

Tween Tweens::Scale(Handle<SceneObject> target, Vector3 to, float seconds) {
    return TweenOf<&SceneObject::LocalScale, &SceneObject::SetLocalScale>(target, to, seconds);
}

Tween Tweens::Scale(Handle<SceneObject> target, float to, float seconds) {
    return Scale(target, Vector3(to), seconds);
}

// Each step takes back its last offset, so that other turns and shakes of the object go on beneath it.
Tween Tweens::ShakeRotation(Handle<SceneObject> target, Vector3 degrees, float seconds, int vibrato, float randomness) {
    // At least 2, or no jolt would lie between the two resting ends. A vibrato of 10 over 0.5
    // seconds gives 5.
    const int count = std::max(2, FloorToInt(static_cast<float>(vibrato) * seconds));
    auto shake = [target, count, jolts = DrawJolts(degrees, count, randomness),
                  applied = NO_ROTATION](float progress) mutable {
        // Clamped because a curve may overshoot and incremental loops go past 1. With a count of
        // 4, progress 0.625 gives place 2.5, between jolts 2 and 3. At progress 1, `jolt` is held
        // at 3 and `between` is 1, which lands on the resting last entry.
        const float place = Clamp01(progress) * static_cast<float>(count);
        const int jolt = std::min(static_cast<int>(place), count - 1);
        const float between = Ease(Easing::OutQuad, place - static_cast<float>(jolt));
        const Quaternion offset = FromEuler(Lerp(jolts[jolt], jolts[jolt + 1], between));
        // The inverse stands right after the rotation that ends in the last offset, so the two
        // cancel before the new one is added. Normalizing keeps rounding errors from piling up
        // over the steps.
        target->SetLocalRotation(glm::normalize(target->LocalRotation() * Inverse(applied) * offset));
        applied = offset;
    };
    // Without an id, calls by id pass the shake by. Linear gives each jolt the same time, where
    // the default OutQuad would crowd them into the beginning.
    return Value(target, 0.f, 1.f, seconds, std::move(shake)).Id(nullptr).Ease(Easing::Linear);
}

Tween Tweens::RotateBody(Handle<Body> target, Vector3 eulerAngles, float seconds) {
    return TweenOf<&Body::Rotation, &Body::MoveRotation>(target, FromEuler(eulerAngles), seconds);
}

}  // namespace engine
