#pragma once

#include <recastnavigation/DetourCrowd.h>

#include <memory>
#include <vector>

#include "engine/math/math.h"

namespace engine {

class NavigationAgent;
class NavigationMesh;

// Steers the agents that are on their way somewhere. One that stands is not listed and costs nothing; one that is off
// the mesh waits in the list for the mesh to reach it.
class NavigationCrowd {
public:
    void SetMesh(NavigationMesh* newMesh);
    void Add(NavigationAgent& agent);
    void Remove(NavigationAgent& agent);
    void Update(float seconds);

private:
    static constexpr int NO_SEAT = -1;

    struct Walker {
        NavigationAgent* agent = nullptr;
        int seat = NO_SEAT;  // in the steering
        Vector3 placedAt{0};
    };

    static dtCrowdAgentParams ParametersOf(const NavigationAgent& agent);
    void Prepare(Walker& walker);
    void Unseat(Walker& walker);
    void Follow(Walker& walker, float seconds);
    bool HasArrived(const Walker& walker) const;

    NavigationMesh* mesh = nullptr;
    std::unique_ptr<dtCrowd> steering;
    std::vector<Walker> walkers;
};

}  // namespace engine
