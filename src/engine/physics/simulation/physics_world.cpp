/*
 * Keeps colliders paired with their neighbours and runs a step from adopted poses to delivered
 * reports. Changed colliders queue in `stale`; syncing them renews their volume, tree box and
 * neighbours, and moves them on to `moved`, which the trigger tests empty once a step. BeginStep
 * comes first, then Step, and ShowBetweenSteps shows poses in between. Both queues and the
 * neighbour lists hold plain pointers, so Remove must clear a proxy out of all of them.
 */
#include "engine/physics/simulation/physics_world.h"

#include <algorithm>

#include "engine/object/global.h"
#include "engine/physics/body.h"
#include "engine/physics/collider.h"
#include "engine/scene/scene_object.h"

namespace engine {
namespace {

constexpr float BOX_MARGIN = 0.15f;
constexpr float STEPS_OF_ROOM_AHEAD = 16;
constexpr float MOST_ROOM_AHEAD = 1;

Global<PhysicsWorld> physicsWorld;

int DepthOf(const SceneObject& object) {
    return object.Parent() ? DepthOf(*object.Parent()) + 1 : 0;
}

}  // namespace

PhysicsWorld& PhysicsWorld::Get() {
    return *physicsWorld;
}

std::uint64_t PhysicsWorld::SerialOf(Handle<Collider> collider) {
    return collider ? collider->proxy->serial : 0;
}

Handle<Body> PhysicsWorld::BodyOf(const Collider& collider) {
    return collider.proxy->body;
}

void PhysicsWorld::LoadRules() {
    if (!std::exchange(hasRules, true)) rules.Load();
}

Dynamics& PhysicsWorld::GetDynamics() {
    LoadRules();
    if (!dynamics) dynamics = std::make_unique<Dynamics>(rules, reports);
    return *dynamics;
}

void PhysicsWorld::Add(ColliderProxy& proxy) {
    LoadRules();
    // The serial has to be set before MarkStale, which ignores a proxy whose serial is 0.
    proxy.serial = ++lastSerial;
    proxy.isRoleStale = true;
    MarkStale(proxy);
}

void PhysicsWorld::Remove(ColliderProxy& proxy) {
    proxy.serial = 0;
    proxy.WakeWhatItHolds();
    // Neighbour lists are mutual, so each neighbour must drop its entry too or be left with a
    // dangling pointer.
    for (const ColliderProxy::Neighbour& neighbour : proxy.neighbours) neighbour.proxy->Forget(proxy);
    proxy.neighbours.clear();
    if (proxy.leaf) tree.remove(std::exchange(proxy.leaf, nullptr));
    if (proxy.partOf) proxy.partOf->RemovePart(proxy);
    if (dynamics) dynamics->RemoveObstacle(proxy);
    if (std::exchange(proxy.isStale, false)) std::erase(stale, &proxy);
    if (std::exchange(proxy.awaitsTriggerTest, false)) std::erase(moved, &proxy);
}

void PhysicsWorld::MarkStale(ColliderProxy& proxy) {
    if (proxy.serial != 0 && !std::exchange(proxy.isStale, true)) stale.push_back(&proxy);
}

void PhysicsWorld::SyncColliders() {
    for (ColliderProxy* proxy : stale) Sync(*proxy);
    stale.clear();
}

void PhysicsWorld::Sync(ColliderProxy& proxy) {
    proxy.isStale = false;
    const bool hasNewRole = proxy.isRoleStale;
    if (hasNewRole) {
        // This comes before ReadRole, while the proxy still has its old role.
        proxy.WakeWhatItHolds();
        proxy.ReadRole();
    }
    const btVector3 before = proxy.volume.Pose().getOrigin();
    proxy.ReadVolume();

    const bool hasLeftBox = !proxy.leaf || !proxy.leaf->volume.Contain(proxy.volume.Box());
    // The neighbour list is still that of the old place here. After a new search the call is
    // repeated with the new list, so that a move is answered at both ends.
    if (!proxy.partOf) proxy.WakeWhatItHolds();
    if (hasLeftBox) Refit(proxy, proxy.volume.Pose().getOrigin() - before);
    if (hasLeftBox || hasNewRole) FindNeighbours(proxy);
    if (hasLeftBox && !proxy.partOf) proxy.WakeWhatItHolds();
    if (!std::exchange(proxy.awaitsTriggerTest, true)) moved.push_back(&proxy);
}

void PhysicsWorld::Refit(ColliderProxy& proxy, const btVector3& travel) {
    btDbvtVolume box = proxy.volume.Box();
    box.Expand(ToBullet(Vector3(BOX_MARGIN)));
    if (!proxy.leaf) {
        proxy.leaf = tree.insert(box, &proxy);
        return;
    }
    // The box grows only on the side it is heading for. A travel of 0.05 along x gives 0.8 of
    // extra room there; one of 0.1 would ask for 1.6 and gets 1.
    box.SignedExpand(ToBullet(glm::clamp(FromBullet(travel) * STEPS_OF_ROOM_AHEAD, -MOST_ROOM_AHEAD, MOST_ROOM_AHEAD)));
    tree.update(proxy.leaf, box);
}

// A neighbour that it is still inside stays until the exit has been reported.
void PhysicsWorld::FindNeighbours(ColliderProxy& proxy) {
    const btDbvtVolume& box = proxy.leaf->volume;
    const std::uint64_t mark = ++lastMark;
    std::erase_if(proxy.neighbours, [&](const ColliderProxy::Neighbour& neighbour) {
        ColliderProxy& other = *neighbour.proxy;
        // The stamp lets the tree search below skip colliders that are already listed without
        // going through the list again. The search also comes upon the proxy itself, which CanMeet
        // refuses because it shares its own group.
        other.mark = mark;
        if (neighbour.isInside || (Intersect(box, other.leaf->volume) && rules.CanMeet(proxy, other))) return false;
        other.Forget(proxy);
        return true;
    });
    const auto isNear = [&](const btDbvtVolume& other) { return Intersect(box, other); };
    Search(tree.m_root, isNear, [&](ColliderProxy& other) {
        if (other.mark == mark || !rules.CanMeet(proxy, other)) return;
        proxy.neighbours.push_back({&other});
        other.neighbours.push_back({&proxy});
    });
}

void PhysicsWorld::TestTriggers(ColliderProxy& proxy) {
    proxy.awaitsTriggerTest = false;
    for (ColliderProxy::Neighbour& neighbour : proxy.neighbours) {
        ColliderProxy& other = *neighbour.proxy;
        // When both have moved, the first to be tested leaves the pair to the other, whose turn is
        // still to come. The pair is thus tested once, after both flags have been settled.
        if (other.awaitsTriggerTest) continue;
        const bool isInside =
            (proxy.isTrigger || other.isTrigger) && proxy.volume.Touches(other.volume) && rules.CanMeet(proxy, other);
        if (isInside == neighbour.isInside) continue;
        neighbour.isInside = other.EntryFor(proxy).isInside = isInside;
        reports.AddTrigger(proxy, other, isInside);
    }
}

void PhysicsWorld::Track(Body& body) {
    if (std::exchange(body.motion.isTracked, true)) return;
    body.motion.StartFromObject();
    body.motion.depth = DepthOf(body.Owner());
    const auto depthOf = [](const Body* other) { return other->motion.depth; };
    // Sorting by depth makes ShowBodies reach a parent before its descendants. The depth is read
    // only here, when tracking starts.
    tracked.insert(std::ranges::upper_bound(tracked, body.motion.depth, {}, depthOf), &body);
}

void PhysicsWorld::StopTracking(Body& body) {
    if (std::exchange(body.motion.isTracked, false)) std::erase(tracked, &body);
}

void PhysicsWorld::AdoptObjectPoses() {
    for (Body* body : tracked) {
        if (body->motion.AdoptObjectPose()) body->Wake();
    }
}

void PhysicsWorld::ShowBodies(float fraction) {
    for (Body* body : tracked) body->motion.Show(fraction);
}

void PhysicsWorld::BeginStep() {
    isStepping = true;
    AdoptObjectPoses();
    for (Body* body : tracked) body->motion.BeginStep();
    ShowBodies(1);
}

void PhysicsWorld::Step(float seconds) {
    AdoptObjectPoses();
    SyncColliders();
    // A step of no length skips the solver but still tests triggers. If the solver did run, bodies
    // are shown and colliders synced again so that the tests see where things ended up.
    if (dynamics && seconds > 0 && dynamics->Step(seconds, stepNumber)) {
        ShowBodies(1);
        SyncColliders();
    }
    for (ColliderProxy* proxy : moved) TestTriggers(*proxy);
    moved.clear();
    // The number goes up before delivery, so code run by the reports already reads that of the
    // next step, while IsStepping is still true.
    ++stepNumber;
    reports.Deliver();
    isStepping = false;
}

void PhysicsWorld::ShowBetweenSteps(float fraction) {
    AdoptObjectPoses();
    ShowBodies(fraction);
    std::erase_if(tracked, [](Body* body) {
        // The flag is written along with the decision to keep the body, because Track trusts it
        // and would otherwise not list the body again.
        body->motion.isTracked = body->simulation || !body->motion.IsStill();
        return !body->motion.isTracked;
    });
}

}  // namespace engine
