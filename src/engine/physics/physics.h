#pragma once

#include <limits>
#include <optional>
#include <span>

#include "engine/math/math.h"
#include "engine/object/handle.h"
#include "engine/scene/layers.h"

namespace engine {

class Collider;

enum class Triggers { Include, Ignore };

struct CastHit {
    Handle<Collider> collider;
    Vector3 point{0};
    Vector3 normal{0};
    float distance = 0;  // travelled along the direction
};

// Questions about the enabled colliders, as they stand at the moment of asking. Directions need not be normalised.
// A cast gives its nearest hit, and passes over a collider that it starts inside.
class Physics {
public:
    static constexpr float UNLIMITED = std::numeric_limits<float>::infinity();

    static std::optional<CastHit> Raycast(const Ray& ray, float maxDistance = UNLIMITED,
                                          LayerMask layers = LayerMask::All(), Triggers triggers = Triggers::Include);
    // The capsule is given by the centres of its two caps.
    static std::optional<CastHit> CapsuleCast(Vector3 cap1, Vector3 cap2, float radius, Vector3 direction,
                                              float maxDistance, LayerMask layers = LayerMask::All(),
                                              Triggers triggers = Triggers::Include);
    // Fills `results` with the colliders that touch the sphere, nearest first, and returns how many it wrote.
    static int OverlapSphere(Vector3 center, float radius, std::span<Handle<Collider>> results,
                             LayerMask layers = LayerMask::All(), Triggers triggers = Triggers::Include);

    // For the frame loop: the first two enclose the physics-step calls, and the third follows a frame's last step.
    static void BeginStep();
    static void Step();
    static void ShowBetweenSteps();
};

}  // namespace engine
