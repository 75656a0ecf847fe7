/*
 * Keeps the agent's wishes and lists it with the crowd exactly while it has a destination and is
 * not stopped; the crowd does the walking.
 */
#include "engine/navigation/navigation_agent.h"

#include "engine/navigation/navigation_world.h"

namespace engine {

REGISTER(NavigationAgent);

void NavigationAgent::SetDestination(Vector3 point) {
    if (!isLive || destination == point) return;
    destination = point;
    hasNewDestination = true;
    UpdateMembership();
}

void NavigationAgent::ClearDestination() {
    destination.reset();
    UpdateMembership();
}

void NavigationAgent::SetStopped(bool stopped) {
    if (!isLive) return;
    isStopped = stopped;
    UpdateMembership();
}

void NavigationAgent::OnDisable() {
    isLive = false;
    isStopped = false;
    // This also takes the agent off the crowd's list, which zeroes its velocity if it was walking.
    ClearDestination();
}

void NavigationAgent::UpdateMembership() {
    NavigationCrowd& crowd = NavigationWorld::Get().crowd;
    if (destination && !isStopped) {
        crowd.Add(*this);
    } else {
        crowd.Remove(*this);
    }
}

}  // namespace engine
