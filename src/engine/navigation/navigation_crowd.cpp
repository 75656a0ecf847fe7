/*
 * Moves walking agents by running them through a Detour crowd. Each update prepares every walker,
 * giving it a seat in the steering if it lacks one, then advances the steering once and copies the
 * results back to the objects. Walkers without a seat stay listed and try again at the next
 * update. Update needs a mesh to have been set first.
 */
#include "engine/navigation/navigation_crowd.h"

#include <algorithm>
#include <glm/gtc/type_ptr.hpp>

#include "engine/navigation/navigation_agent.h"
#include "engine/navigation/navigation_mesh.h"
#include "engine/scene/scene_object.h"

namespace engine {
namespace {

constexpr int MOST_WALKERS = 256;  // more wait for a seat
constexpr float WIDEST_AGENT = 2;
constexpr float JOINING_REACH = 3;
constexpr float DESTINATION_REACH = 15;
// Also the smallest radius steered, and a tenth of it is the slack before an object counts as
// moved by hand.
constexpr float NEAR_ENOUGH = 0.1f;
constexpr float SLOWEST_TURNING_SPEED = 0.05f;

}  // namespace

void NavigationCrowd::SetMesh(NavigationMesh* newMesh) {
    // Seats belong to the old steering, so they are given up before it goes. The walkers stay
    // listed and are seated on the new mesh by Prepare.
    for (Walker& walker : walkers) Unseat(walker);
    mesh = newMesh;
    steering.reset();
    if (!mesh) return;
    steering = std::make_unique<dtCrowd>();
    steering->init(MOST_WALKERS, WIDEST_AGENT, &mesh->Polygons());
}

void NavigationCrowd::Add(NavigationAgent& agent) {
    if (std::ranges::find(walkers, &agent, &Walker::agent) == walkers.end()) walkers.push_back({&agent});
}

void NavigationCrowd::Remove(NavigationAgent& agent) {
    const auto walker = std::ranges::find(walkers, &agent, &Walker::agent);
    if (walker == walkers.end()) return;
    Unseat(*walker);
    walkers.erase(walker);
}

void NavigationCrowd::Update(float seconds) {
    if (walkers.empty() || seconds <= 0) return;
    for (Walker& walker : walkers) Prepare(walker);
    steering->update(seconds, nullptr);
    // Runs backwards because ClearDestination calls back into Remove, which erases this entry;
    // only walkers already handled shift down.
    for (std::size_t i = walkers.size(); i-- > 0;) {
        if (walkers[i].seat == NO_SEAT) continue;
        Follow(walkers[i], seconds);
        if (HasArrived(walkers[i])) walkers[i].agent->ClearDestination();
    }
}

dtCrowdAgentParams NavigationCrowd::ParametersOf(const NavigationAgent& agent) {
    dtCrowdAgentParams parameters{};
    // The upper limit is the widest radius the steering was initialised for.
    parameters.radius = std::clamp(agent.radius, NEAR_ENOUGH, WIDEST_AGENT);
    parameters.height = 2;
    parameters.maxSpeed = std::max(0.f, agent.speed);
    parameters.maxAcceleration = agent.acceleration;
    parameters.collisionQueryRange = parameters.radius * 4;
    parameters.pathOptimizationRange = 20;
    parameters.separationWeight = 1;
    parameters.updateFlags = DT_CROWD_ANTICIPATE_TURNS | DT_CROWD_OPTIMIZE_VIS | DT_CROWD_SEPARATION;
    return parameters;
}

void NavigationCrowd::Prepare(Walker& walker) {
    NavigationAgent& agent = *walker.agent;
    const Vector3 position = agent.Owner().Position();
    // Copied before Unseat zeroes it, so that an agent seated again keeps its pace.
    const Vector3 velocity = agent.velocity;
    const dtCrowdAgentParams parameters = ParametersOf(agent);
    if (walker.seat != NO_SEAT) {
        const bool wasMovedByHand = glm::distance(position, walker.placedAt) > NEAR_ENOUGH / 10;
        // The steering cannot be told of a jump, and marks an agent invalid when it has lost the
        // mesh under it. Either way the walker gives up its seat and joins afresh from where it
        // stands.
        if (wasMovedByHand || steering->getAgent(walker.seat)->state == DT_CROWDAGENT_STATE_INVALID) Unseat(walker);
    }
    if (walker.seat == NO_SEAT) {
        const auto start = mesh->Nearest(position - Vector3(0, agent.baseOffset, 0), JOINING_REACH);
        if (start) walker.seat = steering->addAgent(&start->point.x, &parameters);
        // addAgent returns -1, the same as NO_SEAT, when all seats are taken.
        if (walker.seat == NO_SEAT) return;
        std::copy_n(&velocity.x, 3, steering->getEditableAgent(walker.seat)->vel);
        // A fresh seat has no target, so the destination must be requested again.
        agent.hasNewDestination = true;
    }

    steering->updateAgentParameters(walker.seat, &parameters);
    if (!std::exchange(agent.hasNewDestination, false)) return;
    // A listed agent has a destination, since UpdateMembership removes it otherwise.
    if (const auto goal = mesh->Nearest(*agent.destination, DESTINATION_REACH)) {
        steering->requestMoveTarget(walker.seat, goal->polygon, &goal->point.x);
    } else {
        // Leaves the target state at none, which HasArrived takes as reached, so the destination
        // is dropped in this same update.
        steering->resetMoveTarget(walker.seat);
    }
}

void NavigationCrowd::Unseat(Walker& walker) {
    if (walker.seat != NO_SEAT) steering->removeAgent(std::exchange(walker.seat, NO_SEAT));
    walker.agent->velocity = ZERO;
}

void NavigationCrowd::Follow(Walker& walker, float seconds) {
    const dtCrowdAgent& steered = *steering->getAgent(walker.seat);
    NavigationAgent& agent = *walker.agent;
    SceneObject& object = agent.Owner();
    agent.velocity = glm::make_vec3(steered.vel);
    // Remembered so that the next Prepare can tell whether something else has moved the object.
    walker.placedAt = glm::make_vec3(steered.npos) + Vector3(0, agent.baseOffset, 0);
    object.SetPosition(walker.placedAt);

    const Vector3 heading(agent.velocity.x, 0, agent.velocity.z);
    // At a crawl the direction is mostly jitter, so the object keeps its facing.
    if (glm::length(heading) < SLOWEST_TURNING_SPEED) return;
    object.SetRotation(RotateTowards(object.Rotation(), LookRotation(heading), agent.angularSpeed * seconds));
}

// A destination that has no path leading towards it counts as reached.
bool NavigationCrowd::HasArrived(const Walker& walker) const {
    const dtCrowdAgent& steered = *steering->getAgent(walker.seat);
    if (steered.targetState == DT_CROWDAGENT_TARGET_NONE || steered.targetState == DT_CROWDAGENT_TARGET_FAILED)
        return true;
    // Measured to the target on the mesh rather than to the destination asked for, which may lie
    // off it and never be reached.
    const float distance = glm::distance(glm::make_vec3(steered.npos), glm::make_vec3(steered.corridor.getTarget()));
    return steered.targetState == DT_CROWDAGENT_TARGET_VALID &&
           distance <= std::max(walker.agent->stoppingDistance, NEAR_ENOUGH);
}

}  // namespace engine
