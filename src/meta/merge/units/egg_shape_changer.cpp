/*
 * Brings an egg to the look of a stage through blend shapes, switched objects, scales and
 * rotations, and starts its endless idle swings. The tweens of a change carry changeId, so the
 * next change can end them without stopping the swings, which belong to the component itself. A
 * part with no value for the stage stays as it is.
 */
#include "meta/merge/units/egg_shape_changer.h"

#include "core/extensions/lists.h"
#include "engine/render/model_renderer.h"

namespace game {

REGISTER(EggShapeChanger);

namespace {

template <class T>
const T* ValueAtStage(const std::vector<T>& values, int stage) {
    // Null for a negative stage or one past the end, as the lists may differ in length.
    return stage >= 0 && stage < std::ssize(values) ? &values[stage] : nullptr;
}

// `move` makes the tween of one way.
void SwingForEver(Object& owner, const EggShapeChanger::AnimationSettings& swing, const auto& move) {
    // The object must already stand at the start value, because the first move goes to the end.
    // Each round finishes where the next begins, so the loop does not jump.
    Tweens::Sequence(owner)
        .Append(move(swing.end).Ease(swing.curve))
        .Append(move(swing.start).Ease(swing.curve))
        .Loops(Tween::ENDLESS);
}

}  // namespace

void EggShapeChanger::ChangeShape(int eggStage, bool isInstant, float time) {
    // Must come first, or tweens of the previous stage would go on pulling the same values towards
    // the old look.
    Tweens::Kill(&changeId);
    ChangeBlendShapes(eggStage, isInstant, time);
    if (const ObjectsStatus* statuses = Extensions::ValueOrNone(objectsStatuses, eggStage)) {
        for (const auto& [object, isActive] : statuses->objectsStatuses) object->SetActive(isActive);
    }
    if (shouldScale) ChangeScales(eggStage, isInstant, time);
    if (shouldRotate) ChangeRotations(eggStage, isInstant, time);
}

void EggShapeChanger::OnStart() {
    if (const AnimationSettings& swing = rotationSettings; isIdleRotationEnabled) {
        // Sets the pose from which SwingForEver expects to begin.
        swing.transform->SetLocalEulerAngles(swing.start);
        SwingForEver(*this, swing,
                     [&](Vector3 to) { return Tweens::RotateLocal(swing.transform, to, swing.duration); });
    }
    if (const AnimationSettings& swing = scaleSettings; isIdleScaleEnabled) {
        swing.transform->SetLocalScale(swing.start);
        SwingForEver(*this, swing, [&](Vector3 to) { return Tweens::Scale(swing.transform, to, swing.duration); });
    }
}

void EggShapeChanger::ChangeBlendShapes(int stage, bool isInstant, float time) {
    for (const BlendShapeParameters& shape : meshRendererParameters) {
        const float* weight = ValueAtStage(shape.blendShapeValues, stage);
        if (!weight) continue;
        // Renderer and index are copied because the tween calls this long after the loop has moved
        // on. Activity is checked at each call, as the object may be switched off midway.
        const auto setWeight = [renderer = shape.meshRenderer, index = shape.blendShapeIndex](float value) {
            if (renderer->Owner().IsActiveInHierarchy()) renderer->SetBlendShapeWeight(index, value);
        };
        if (isInstant) {
            setWeight(*weight);
        } else {
            // Starting from the present weight lets an interrupted change go on smoothly. From 40
            // to 100 over 2 seconds, the weight is 70 after one second.
            const float from = shape.meshRenderer->GetBlendShapeWeight(shape.blendShapeIndex);
            Tweens::Value(&changeId, from, *weight, time, setWeight).Ease(Easing::Linear);
        }
    }
}

void EggShapeChanger::ChangeScales(int stage, bool isInstant, float time) {
    for (const auto& [target, values] : eggScaleParameters) {
        const Vector3* scale = ValueAtStage(values, stage);
        if (!scale) continue;
        const Tween change = Tweens::Scale(target, *scale, time).Ease(Easing::Linear).Id(&changeId);
        // The tween is made in either case, and an instant change jumps to its end.
        if (isInstant) change.Complete();
    }
}

void EggShapeChanger::ChangeRotations(int stage, bool isInstant, float time) {
    for (const auto& [target, values] : eggRotationParameters) {
        const Vector3* angles = ValueAtStage(values, stage);
        if (!angles) continue;
        const Tween change = Tweens::RotateLocal(target, *angles, time).Ease(Easing::Linear).Id(&changeId);
        // As with the scales, completing the tween applies the final angles now.
        if (isInstant) change.Complete();
    }
}

}  // namespace game
