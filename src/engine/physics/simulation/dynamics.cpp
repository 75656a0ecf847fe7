/*
 * Runs Bullet over the simulated bodies, and brings in other solid colliders as obstacles only
 * while a body is near them. Step updates shapes, places obstacles, hands the state over, lets
 * Bullet advance once and takes the results back. During that advance World reviews the contacts
 * just before they are solved, dropping those that the rules forbid and passing the others to the
 * reports. When everything sleeps and no body was removed, the whole step is skipped.
 */
#include "engine/physics/simulation/dynamics.h"

#include <algorithm>

#include "engine/physics/simulation/collider_proxy.h"
#include "engine/physics/simulation/contact_reports.h"
#include "engine/physics/simulation/physics_rules.h"
#include "engine/physics/simulation/simulated_body.h"
#include "engine/physics/simulation/simulated_joint.h"

namespace engine {
namespace {

constexpr float SORTED_REACH = 20'000;  // objects further out still collide, only more slowly
constexpr unsigned MOST_SOLVER_OBJECTS = 8192;
constexpr float LEAST_GIVE = 0.05f;  // of a contact's normal that must lie along axes that are not frozen

// Bullet sets aside 4096 of each by default. These are not limits, as it turns to the heap when a
// pool is used up.
btDefaultCollisionConstructionInfo SmallPools() {
    btDefaultCollisionConstructionInfo info;
    info.m_defaultMaxPersistentManifoldPoolSize = 512;
    info.m_defaultMaxCollisionAlgorithmPoolSize = 1024;
    return info;
}

// What the user pointer means depends on the kind: a kinematic object is an obstacle and points to
// its proxy, while others point to their SimulatedBody. Bullet gives index -1 for a shape that is
// not a compound, which the clamp turns into part 0. The body must have at least one part.
const ColliderProxy& ProxyAt(const btRigidBody& rigid, int partIndex) {
    if (rigid.isKinematicObject()) return *static_cast<const ColliderProxy*>(rigid.getUserPointer());
    const auto parts = static_cast<const SimulatedBody*>(rigid.getUserPointer())->Parts();
    return *parts[std::clamp(partIndex, 0, static_cast<int>(parts.size()) - 1)].proxy;
}

bool CanGiveWay(const btRigidBody& rigid, const btVector3& normal) {
    // The product is taken axis by axis: a normal of (0, 1, 0) with linear factor (1, 0, 1) gives
    // length 0, so such a body gives way only if it can turn freely about all axes.
    return !rigid.isKinematicObject() &&
           ((normal * rigid.getLinearFactor()).length() > LEAST_GIVE || rigid.getAngularFactor() == btVector3(1, 1, 1));
}

Vector3 VelocityAt(const btRigidBody& rigid, const btVector3& point) {
    // The offset from the centre of mass adds the share that comes from spin.
    return FromBullet(rigid.getVelocityInLocalPoint(point - rigid.getCenterOfMassPosition()));
}

}  // namespace

Dynamics::World::World(Dynamics& dynamics)
    : btDiscreteDynamicsWorld(&dynamics.dispatcher, &dynamics.broadphase, &dynamics.solver, &dynamics),
      dynamics(dynamics) {}

// Bullet calls this after finding contacts and before solving them, so velocities are still those
// before the hit and a contact can still be dropped.
void Dynamics::World::solveConstraints(btContactSolverInfo& info) {
    for (int i = 0; i < getDispatcher()->getNumManifolds(); ++i) {
        dynamics.ReviewContacts(*getDispatcher()->getManifoldByIndexInternal(i));
    }
    btDiscreteDynamicsWorld::solveConstraints(info);
}

Dynamics::Dynamics(const PhysicsRules& rules, ContactReports& reports)
    : btDefaultCollisionConfiguration(SmallPools()),
      rules(rules),
      reports(reports),
      broadphase(ToBullet(Vector3(-SORTED_REACH)), ToBullet(Vector3(SORTED_REACH)), MOST_SOLVER_OBJECTS, nullptr,
                 true) {}

Dynamics::~Dynamics() = default;

void Dynamics::Add(SimulatedBody& body) {
    bodies.push_back(&body);
    world.addRigidBody(&body.Rigid());
}

void Dynamics::Remove(SimulatedBody& body) {
    // Joints let go first, or a constraint would still refer to the removed body.
    for (SimulatedJoint* joint : joints) joint->LetGoOf(body.Rigid());
    world.removeRigidBody(&body.Rigid());
    std::erase(bodies, &body);
    // Makes the next step run even if all others sleep, so that contacts with this body are found
    // to have ended.
    hasLostBody = true;
}

void Dynamics::RemoveObstacle(ColliderProxy& proxy) {
    // The Obstacle itself is kept, to be entered again later.
    if (!proxy.obstacle || !std::exchange(proxy.obstacle->isInSolver, false)) return;
    world.removeCollisionObject(&proxy.obstacle->rigid);
    std::erase(obstacles, &proxy);
}

void Dynamics::ForgetContacts(btCollisionObject& object) {
    // The pairs stay listed; only their cached contacts go, to be found afresh.
    broadphase.getOverlappingPairCache()->cleanProxyFromPairs(object.getBroadphaseHandle(), &dispatcher);
}

bool Dynamics::Step(float seconds, long stepNumber) {
    for (SimulatedBody* body : bodies) body->UpdateShape();
    // Returning before EndSolidContacts matters: no contacts were gathered, so it would report
    // every resting contact as ended.
    if (!std::exchange(hasLostBody, false) && std::ranges::none_of(bodies, &SimulatedBody::IsAwake)) return false;

    UpdateObstacles(seconds, stepNumber);
    for (SimulatedBody* body : bodies) body->HandOver(seconds, rules.Gravity());
    for (SimulatedJoint* joint : joints) joint->HandOver();
    // With 0 substeps Bullet advances once by exactly the given time, and neither saves up time
    // nor interpolates.
    world.stepSimulation(seconds, 0);
    for (SimulatedBody* body : bodies) body->TakeBack();
    reports.EndSolidContacts();
    return true;
}

void Dynamics::UpdateObstacles(float seconds, long stepNumber) {
    for (const SimulatedBody* body : bodies) {
        for (const SimulatedBody::Part& part : body->Parts()) {
            for (const ColliderProxy::Neighbour& neighbour : part.proxy->neighbours) {
                ColliderProxy& other = *neighbour.proxy;
                // Triggers stop nothing, and parts of simulated bodies are in the solver already.
                if (!other.isTrigger && !other.partOf) PlaceObstacle(other, seconds, stepNumber);
            }
        }
    }
    // Runs backwards because RemoveObstacle erases the entry from this very list.
    for (std::size_t i = obstacles.size(); i-- > 0;) {
        if (obstacles[i]->obstacle->neededInStep != stepNumber) RemoveObstacle(*obstacles[i]);
    }
}

// An obstacle sleeps for good, so that the solver neither works out its velocity nor lets it keep bodies awake.
void Dynamics::PlaceObstacle(ColliderProxy& proxy, float seconds, long stepNumber) {
    if (!proxy.obstacle) proxy.obstacle = std::make_unique<ColliderProxy::Obstacle>();
    ColliderProxy::Obstacle& obstacle = *proxy.obstacle;
    // Several bodies can be near one obstacle. A second pass in the same step would measure
    // velocity from the pose just set and get zero.
    if (std::exchange(obstacle.neededInStep, stepNumber) == stepNumber) return;
    // A new shape takes the obstacle out, so that it is entered below with that shape, at rest for
    // this step.
    if (std::exchange(obstacle.shapeVersion, proxy.volume.ShapeVersion()) != proxy.volume.ShapeVersion()) {
        RemoveObstacle(proxy);
    }

    btRigidBody& rigid = obstacle.rigid;
    btVector3 velocity(0, 0, 0), spin(0, 0, 0);
    // The velocity comes from the pose of the last step: 0.1 units in 0.02 seconds gives 5 units
    // per second. A move without a sweep counts as a jump and passes on no speed.
    if (obstacle.isInSolver && proxy.IsSwept(stepNumber)) {
        btTransformUtil::calculateVelocity(rigid.getWorldTransform(), proxy.volume.Pose(), seconds, velocity, spin);
    }
    rigid.setLinearVelocity(velocity);
    rigid.setAngularVelocity(spin);
    rigid.setWorldTransform(proxy.volume.Pose());
    rigid.setInterpolationWorldTransform(proxy.volume.Pose());
    if (std::exchange(obstacle.isInSolver, true)) return;

    rigid.setCollisionShape(proxy.volume.Shape());
    rigid.setCollisionFlags(btCollisionObject::CF_KINEMATIC_OBJECT);
    rigid.forceActivationState(ISLAND_SLEEPING);
    rigid.setUserPointer(&proxy);
    // This group and mask let obstacles pair with bodies but not with one another.
    world.addCollisionObject(&rigid, btBroadphaseProxy::StaticFilter, btBroadphaseProxy::DefaultFilter);
    obstacles.push_back(&proxy);
}

// A contact that only frozen axes could resolve is dropped, or its endless push would glue the body on by friction.
void Dynamics::ReviewContacts(btPersistentManifold& manifold) {
    const btRigidBody& firstRigid = *btRigidBody::upcast(manifold.getBody0());
    const btRigidBody& secondRigid = *btRigidBody::upcast(manifold.getBody1());
    // Runs backwards because Bullet fills the gap of a removed point with the last one, which has
    // been reviewed by then.
    for (int i = manifold.getNumContacts(); i-- > 0;) {
        btManifoldPoint& contact = manifold.getContactPoint(i);
        const ColliderProxy& first = ProxyAt(firstRigid, contact.m_index0);
        const ColliderProxy& second = ProxyAt(secondRigid, contact.m_index1);
        // Tested for each point, since the parts of one body can differ in layer. Points dropped
        // here are not reported.
        if (!rules.CanMeet(first, second) || first.IsJointedTo(second)) {
            manifold.removeContactPoint(i);
            continue;
        }
        const btVector3& point = contact.getPositionWorldOnB();
        const btVector3& normal = contact.m_normalWorldOnB;
        const Vector3 relativeVelocity = VelocityAt(secondRigid, point) - VelocityAt(firstRigid, point);
        // Bullet's normal points from the second body to the first, so it is away from the other
        // as the first sees it. The report comes before the last test, so a contact that cannot be
        // resolved still counts as touching.
        reports.AddSolidContact(first, second, {{}, relativeVelocity, FromBullet(point), FromBullet(normal)});
        // The more slippery side decides: 0.6 against 0.1 gives 0.1.
        contact.m_combinedFriction = std::min(first.friction, second.friction);
        if (!CanGiveWay(firstRigid, normal) && !CanGiveWay(secondRigid, normal)) manifold.removeContactPoint(i);
    }
}

}  // namespace engine
