/*
 * Answers casts and overlap questions by searching the world's boxes first and then testing each
 * candidate's own shape. Casts share NearestHit, which keeps the best hit so far, while the sphere
 * query gathers all that touch and sorts them. Both settle equal distances by the lower serial, so
 * the order of the search does not show in the results.
 */
#include "engine/physics/physics.h"

#include <algorithm>

#include "engine/physics/collider.h"
#include "engine/physics/simulation/physics_world.h"
#include "engine/time/time.h"

namespace engine {
namespace {

constexpr float LONGEST_CAST = 100'000;

// `cast` tries one volume, over the stretch of the way on which their boxes overlap.
template <class Cast>
std::optional<CastHit> NearestHit(const btDbvtVolume& start, Vector3 direction, float maxDistance, LayerMask layers,
                                  Triggers triggers, Cast cast) {
    if (direction == ZERO) return std::nullopt;
    std::optional<CastHit> nearest;
    std::uint64_t nearestSerial = 0;
    const auto stretchIn = [&](const btDbvtVolume& box) {
        // An unlimited cast arrives as infinity and is cut here to a finite length.
        return SweepBoxes(start, direction, std::min(maxDistance, LONGEST_CAST), box);
    };
    PhysicsWorld::Get().Query(stretchIn, layers, triggers, [&](const ColliderProxy& proxy) {
        // The search hands over only the proxy, so the stretch is worked out again for its box.
        const std::optional<Stretch> stretch = stretchIn(proxy.volume.Box());
        std::optional<CastHit> hit = stretch ? cast(proxy.volume, *stretch) : std::nullopt;
        if (!hit) return;
        // Distance counts first, then serial: of two hits at distance 3 with serials 7 and 4, the
        // one with 4 wins, whichever is met first.
        if (nearest && std::pair(nearest->distance, nearestSerial) < std::pair(hit->distance, proxy.serial)) return;
        hit->collider = &proxy.collider;
        nearest = hit;
        nearestSerial = proxy.serial;
    });
    return nearest;
}

}  // namespace

std::optional<CastHit> Physics::Raycast(const Ray& ray, float maxDistance, LayerMask layers, Triggers triggers) {
    const Vector3 direction = Normalized(ray.direction);
    // A ray sweeps a box of no extent, so it can share the search with the capsule.
    return NearestHit(
        btDbvtVolume::FromCR(ToBullet(ray.origin), 0), direction, maxDistance, layers, triggers,
        [&](const Volume& volume, Stretch stretch) { return volume.CastRay(ray.origin, direction, stretch); });
}

std::optional<CastHit> Physics::CapsuleCast(Vector3 cap1, Vector3 cap2, float radius, Vector3 direction,
                                            float maxDistance, LayerMask layers, Triggers triggers) {
    Volume capsule;
    capsule.SetCapsule(cap1, cap2, radius);
    direction = Normalized(direction);
    return NearestHit(capsule.Box(), direction, maxDistance, layers, triggers,
                      [&](const Volume& volume, Stretch stretch) { return volume.Cast(capsule, direction, stretch); });
}

int Physics::OverlapSphere(Vector3 center, float radius, std::span<Handle<Collider>> results, LayerMask layers,
                           Triggers triggers) {
    Volume sphere;
    sphere.SetSphere(center, radius);
    // The list belongs to the world and keeps its memory between queries.
    auto& found = PhysicsWorld::Get().overlapScratch;
    found.clear();
    PhysicsWorld::Get().Query(sphere.Box(), layers, triggers, [&](const ColliderProxy& proxy) {
        if (!proxy.volume.Touches(sphere)) return;
        // Colliders that contain the centre all have distance 0, and so are ordered by serial
        // alone.
        found.emplace_back(glm::distance(center, proxy.volume.ClosestPoint(center)), proxy.serial, &proxy.collider);
    });
    std::ranges::sort(found);
    // The cut comes after sorting: with five found and room for two, the two nearest are written
    // and 2 is returned.
    const std::size_t count = std::min(found.size(), results.size());
    for (std::size_t i = 0; i < count; ++i) results[i] = std::get<Collider*>(found[i]);
    return static_cast<int>(count);
}

void Physics::BeginStep() {
    PhysicsWorld::Get().BeginStep();
}

void Physics::Step() {
    PhysicsWorld::Get().Step(Time::FixedDelta());
}

void Physics::ShowBetweenSteps() {
    PhysicsWorld::Get().ShowBetweenSteps(Time::FixedStepProgress());
}

}  // namespace engine
