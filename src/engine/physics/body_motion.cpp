/*
 * Blends a body's pose between physics steps and notices when something else moves the object. It
 * writes poses to the object and reads them back into shown, so a later difference from shown
 * means an outside write.
 */
#include "engine/physics/body_motion.h"

#include "engine/scene/component.h"
#include "engine/scene/scene_object.h"

namespace engine {

void BodyMotion::StartFromObject() {
    ReadBack();
    previous = current = asked = shown;
}

bool BodyMotion::AdoptObjectPose() {
    if (!isObjectChanged) return false;
    const Pose expected = shown;
    ReadBack();
    // Position and rotation are adopted separately, so writing one leaves the other's glide
    // intact.
    if (shown.position != expected.position) previous.position = current.position = asked.position = shown.position;
    if (shown.rotation != expected.rotation) previous.rotation = current.rotation = asked.rotation = shown.rotation;
    return shown != expected;
}

void BodyMotion::SetPosition(Vector3 position, bool glide) {
    current.position = asked.position = position;
    // Without a glide both ends of the blend meet, and Show has nothing to smooth.
    if (!glide) previous.position = position;
    body.Owner().SetPosition(position);
    ReadBack();
}

void BodyMotion::SetRotation(Quaternion rotation, bool glide) {
    current.rotation = asked.rotation = rotation;
    if (!glide) previous.rotation = rotation;
    body.Owner().SetRotation(rotation);
    ReadBack();
}

void BodyMotion::Show(float fraction) {
    Pose pose = current;
    if (fraction < 1 && !IsStill()) {
        // From 2 to 4 at a fraction of 0.25 gives 2.5.
        pose.position = previous.position + (current.position - previous.position) * fraction;
        pose.rotation = glm::slerp(previous.rotation, current.rotation, fraction);
    }
    if (pose == asked && !isObjectChanged) return;
    asked = pose;
    body.Owner().SetPositionAndRotation(pose.position, pose.rotation);
    ReadBack();
}

void BodyMotion::ReadBack() {
    shown = {body.Owner().Position(), body.Owner().Rotation()};
    // Cleared after the body's own write, so that it does not count as an outside one.
    isObjectChanged = false;
}

}  // namespace engine
