/*
 * Keeps the list of enabled patches and turns each into a rounded strip in world x and z. Enabling
 * or disabling a patch can invalidate a span taken from All.
 */
#include "engine/render/ground/ground_patch.h"

#include "engine/scene/scene_object.h"

namespace engine {
namespace {

Global<std::vector<GroundPatch*>> enabledPatches;

}  // namespace

REGISTER(GroundPatch);

float PatchShape::DistanceTo(const Vector2& point) const {
    const Vector2 line = to - from;
    // The nearest place on the line, from 0 to 1. With both ends equal, the lower limit prevents 0
    // / 0 and leaves a plain disc.
    const float share = Clamp01(Dot(point - from, line) / std::max(SqrLength(line), 1e-6f));
    return Distance(point, from + line * share) - radius;
}

std::span<GroundPatch* const> GroundPatch::All() {
    return *enabledPatches;
}

PatchShape GroundPatch::Shape() const {
    const Vector3 from = Owner().TransformPoint(FORWARD * length * -0.5f);
    const Vector3 to = Owner().TransformPoint(FORWARD * length * 0.5f);
    return {kind, {from.x, from.z}, {to.x, to.z}, radius * std::abs(Owner().WorldScale().x)};
}

void GroundPatch::OnEnable() {
    enabledPatches->push_back(this);
}

void GroundPatch::OnDisable() {
    std::erase(*enabledPatches, this);
}

}  // namespace engine
