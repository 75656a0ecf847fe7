/*
 * Moves the crowd through a plain Bullet collision world and counts the bodies that enter
 * triggers. Each member has two kinematic spheres, a body and a larger trigger, which share one
 * position. A frame moves every member, detects collisions, gathers the touching pairs and
 * compares them with those of the frame before. MeasureBareCrowd hands that frame to Measure for
 * timing.
 */
#include "workbench/bench/bare_crowd.h"

#include <btBulletCollisionCommon.h>

#include <algorithm>
#include <deque>
#include <vector>

namespace workbench::crowd {
namespace {

class BareCrowd {
public:
    explicit BareCrowd(int size) {
        for (int i = 0; i < size; ++i) {
            Member& member = members.emplace_back(Walk(i, size));
            Place(member, member.walk.position);
            // Bullet tests a pair only if each object's mask accepts the other's group, so bodies
            // meet triggers and neither kind meets itself.
            Add(member.body, bodyShape, i, BODIES, TRIGGERS);
            Add(member.trigger, triggerShape, i, TRIGGERS, BODIES);
        }
    }

    void Frame() {
        for (Member& member : members) Place(member, member.walk.Step());
        world.performDiscreteCollisionDetection();
        // Keeps the last frame's pairs for the comparison; the older list is cleared and refilled
        // next.
        std::swap(inside, wereInside);
        FindBodiesInTriggers();
        // Only new pairs count: with (1, 2) before and (1, 2), (3, 1) now, enters grows by one.
        enters +=
            std::ranges::count_if(inside, [this](Pair pair) { return !std::ranges::binary_search(wereInside, pair); });
    }

    long enters = 0;

private:
    static constexpr int BODIES = 1;
    static constexpr int TRIGGERS = 2;

    using Pair = std::pair<int, int>;  // the members whose trigger and whose body touch

    struct Member {
        explicit Member(Walk walk) : walk(walk) {}

        Walk walk;
        btCollisionObject body, trigger;
    };

    static void Place(Member& member, engine::Vector3 position) {
        member.body.getWorldTransform().setOrigin({position.x, position.y, position.z});
        member.trigger.setWorldTransform(member.body.getWorldTransform());
    }

    void Add(btCollisionObject& object, btSphereShape& shape, int member, int group, int meets) {
        object.setCollisionShape(&shape);
        object.setCollisionFlags(btCollisionObject::CF_KINEMATIC_OBJECT);
        object.setUserIndex(member);
        world.addCollisionObject(&object, group, meets);
    }

    void FindBodiesInTriggers() {
        inside.clear();
        for (int i = 0; i < dispatcher.getNumManifolds(); ++i) {
            const btPersistentManifold& contact = *dispatcher.getManifoldByIndexInternal(i);
            Pair pair(contact.getBody0()->getUserIndex(), contact.getBody1()->getUserIndex());
            // A member's trigger surrounds its own body, so that pair is dropped. A manifold can
            // also exist without contact points, when only the bounds overlap.
            if (pair.first == pair.second || contact.getNumContacts() == 0) continue;
            // Either object may come first in a manifold, so a pair led by a body is turned round
            // to put the trigger first.
            if (contact.getBody0()->getCollisionShape() == &bodyShape) std::swap(pair.first, pair.second);
            inside.push_back(pair);
        }
        // The binary search in Frame needs sorted pairs.
        std::ranges::sort(inside);
    }

    btSphereShape bodyShape{BODY_RADIUS};
    btSphereShape triggerShape{TRIGGER_RADIUS};
    // The world keeps pointers to these objects, and a deque does not move its elements as it
    // grows at the end. The world is declared later, so it is destroyed first, while the objects
    // still exist.
    std::deque<Member> members;
    btDefaultCollisionConfiguration configuration;
    btCollisionDispatcher dispatcher{&configuration};
    btDbvtBroadphase broadphase;
    btCollisionWorld world{&dispatcher, &broadphase, &configuration};
    std::vector<Pair> inside, wereInside;
};

}  // namespace

Result MeasureBareCrowd(int size) {
    BareCrowd crowd(size);
    return Measure(crowd.enters, [&] { crowd.Frame(); });
}

}  // namespace workbench::crowd
