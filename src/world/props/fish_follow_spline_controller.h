#pragma once

#include <deque>

#include "core/game.h"
#include "core/math/min_max_value.h"

namespace engine {
class Spline;
}

namespace game {

class FishFollowSpline;

// Sends schools of pooled fish along splines, from either end, while it is enabled. A school that has arrived is
// followed by a new one.
class FishFollowSplineController : public Component {
public:
    void CreateSchool(int schoolIndex);

    void Validate(Faults& faults) const override;

private:
    void OnEnable() override;
    void OnDisable() override;
    void Fish_OnEndRiches(FishFollowSpline& fish);
    FishFollowSpline& TakeFish();

    Handle<FishFollowSpline> fishTemplate;
    Handle<Spline> fishMoveSpline;  // schools gather at its ends
    std::vector<Handle<Spline>> fishMoveSplines;
    int schoolsCount = 0;
    int minFishAtOneSchool = 0;
    int maxFishAtOneSchool = 0;  // left out, unless it equals the least
    MinMaxValue delayBetweenSchools;
    float chooseSpawnPointSphereRadius = 0.f;  // how far a school starts from the end
    float randomSpawnRadius = 0.f;             // and a fish from its school

    std::vector<Handle<FishFollowSpline>> fishes;
    std::deque<Handle<FishFollowSpline>> diactivatedFishes;
    std::map<int, int> schools;  // index -> fish under way

    AUTHORED(FishFollowSplineController, Component, fishTemplate, fishMoveSpline, fishMoveSplines, schoolsCount,
             minFishAtOneSchool, maxFishAtOneSchool, delayBetweenSchools, chooseSpawnPointSphereRadius,
             randomSpawnRadius);
};

}  // namespace game
