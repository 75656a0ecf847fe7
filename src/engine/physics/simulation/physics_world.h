#pragma once

#include <memory>
#include <tuple>
#include <vector>

#include "engine/physics/simulation/collider_proxy.h"
#include "engine/physics/simulation/contact_reports.h"
#include "engine/physics/simulation/dynamics.h"
#include "engine/physics/simulation/physics_rules.h"

namespace engine {

// All enabled colliders, and the order of a physics step.
//
// Colliders sit in a tree under boxes somewhat larger than themselves, and each lists its neighbours. Only one that
// has left its box searches the tree again, and only one that has moved is tested against its neighbours.
class PhysicsWorld {
public:
    static PhysicsWorld& Get();
    static std::uint64_t SerialOf(Handle<Collider> collider);  // 0 unless it is enabled
    static Handle<Body> BodyOf(const Collider& collider);      // as of the last synchronisation

    void Add(ColliderProxy& proxy);
    void Remove(ColliderProxy& proxy);
    void MarkStale(ColliderProxy& proxy);
    void SyncColliders();

    void Track(Body& body);  // shows it between steps, until it is kinematic and still
    void StopTracking(Body& body);

    Dynamics& GetDynamics();

    bool IsStepping() const { return isStepping; }
    long StepNumber() const { return stepNumber; }  // of the step that is running or comes next
    void BeginStep();
    void Step(float seconds);
    void ShowBetweenSteps(float fraction);

    // Visits, in no set order, at least the colliders whose boxes `reaches` accepts.
    template <std::invocable<btDbvtVolume> Reaches, class Visit>
    void Query(const Reaches& reaches, LayerMask layers, Triggers triggers, const Visit& visit) {
        SyncColliders();
        Search(tree.m_root, reaches, [&](const ColliderProxy& proxy) {
            if (layers.Contains(proxy.layer) && (triggers == Triggers::Include || !proxy.isTrigger)) visit(proxy);
        });
    }

    template <class Visit>
    void Query(const btDbvtVolume& region, LayerMask layers, Triggers triggers, const Visit& visit) {
        Query([&](const btDbvtVolume& box) { return Intersect(region, box); }, layers, triggers, visit);
    }

    std::vector<std::tuple<float, std::uint64_t, Collider*>> overlapScratch;

private:
    template <class Reaches, class Visit>
    static void Search(const btDbvtNode* node, const Reaches& reaches, const Visit& visit) {
        for (; node && reaches(node->volume); node = node->childs[1]) {
            if (node->isleaf()) return visit(*static_cast<ColliderProxy*>(node->data));
            Search(node->childs[0], reaches, visit);
        }
    }

    void LoadRules();
    void Sync(ColliderProxy& proxy);
    void Refit(ColliderProxy& proxy, const btVector3& travel);
    void FindNeighbours(ColliderProxy& proxy);
    void TestTriggers(ColliderProxy& proxy);
    void AdoptObjectPoses();
    void ShowBodies(float fraction);

    PhysicsRules rules;
    ContactReports reports;
    btDbvt tree;
    std::unique_ptr<Dynamics> dynamics;  // made for the first simulated body
    std::vector<ColliderProxy*> stale;   // whose object has changed since they were read
    std::vector<ColliderProxy*> moved;   // since the last trigger tests
    std::vector<Body*> tracked;          // parents before their children
    std::uint64_t lastSerial = 0;
    std::uint64_t lastMark = 0;
    long stepNumber = 0;
    bool hasRules = false;
    bool isStepping = false;
};

}  // namespace engine
