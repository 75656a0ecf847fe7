/*
 * Holds the world's copy of a collider's role and shape, refreshed by ReadRole and ReadVolume.
 * Both also keep the simulated body it is part of informed.
 */
#include "engine/physics/simulation/collider_proxy.h"

#include <algorithm>

#include "engine/physics/body.h"
#include "engine/physics/collider.h"
#include "engine/physics/simulation/simulated_body.h"
#include "engine/scene/scene_object.h"

namespace engine {

void ColliderProxy::ReadRole() {
    isRoleStale = false;
    isTrigger = collider.isTrigger;
    friction = collider.friction;
    layer = collider.Owner().Layer();
    body = collider.AttachedBody();
    group = body ? &body->Owner() : &collider.Owner();

    // A trigger, or a collider whose body has no simulation, is part of nothing.
    SimulatedBody* whole = body && !isTrigger ? body->simulation.get() : nullptr;
    if (whole == partOf) return;
    // Leaves the old body before joining the new, so it is never in two.
    if (partOf) partOf->RemovePart(*this);
    if (whole) whole->AddPart(*this);
}

void ColliderProxy::ReadVolume() {
    collider.Describe(volume);
    if (partOf) partOf->NoticePartMoved();
}

bool ColliderProxy::IsSwept(long stepNumber) const {
    return body && body->sweepStep == stepNumber;
}

bool ColliderProxy::IsJointedTo(const ColliderProxy& other) const {
    // Both bodies must exist, or an unset jointedTo would equal a missing body. The link may be on
    // either side.
    return body && other.body && (body->jointedTo == other.body || other.body->jointedTo == body);
}

void ColliderProxy::WakeWhatItHolds() const {
    if (isTrigger) return;
    for (const Neighbour& neighbour : neighbours) {
        if (neighbour.proxy->partOf) neighbour.proxy->partOf->Wake();
    }
}

ColliderProxy::Neighbour& ColliderProxy::EntryFor(const ColliderProxy& other) {
    // The other must be listed, here and in Forget, as the result of the search is used unchecked.
    return *std::ranges::find(neighbours, &other, &Neighbour::proxy);
}

void ColliderProxy::Forget(const ColliderProxy& other) {
    neighbours.erase(std::ranges::find(neighbours, &other, &Neighbour::proxy));
}

}  // namespace engine
