/*
 * Keeps numbered schools of fish swimming from a pool. Enabling queues the known fish as idle and
 * schedules one CreateSchool for each school number. A school takes idle fish, or instantiates
 * more when the queue is empty. A fish that arrives returns to the queue, and the last of its
 * school starts the next one under the same number.
 */
#include "world/props/fish_follow_spline_controller.h"

#include "core/extensions/extensions.h"
#include "engine/spline/spline.h"
#include "engine/spline/spline_follower.h"
#include "engine/tween/tweens.h"
#include "world/props/fish_follow_spline.h"

namespace game {

REGISTER(FishFollowSplineController);

void FishFollowSplineController::OnEnable() {
    diactivatedFishes.assign(fishes.begin(), fishes.end());
    const TweenSequence starts = Tweens::Sequence(this);
    for (int school = 0; school < schoolsCount; ++school) {
        // The wait follows the call, so the first school does not wait.
        starts.Call([this, school] { CreateSchool(school); }).Interval(delayBetweenSchools.RandomValue());
    }
}

void FishFollowSplineController::OnDisable() {
    // School starts still waiting in the sequence would otherwise put fish out while this is
    // disabled.
    Tweens::Kill(this);
    for (FishFollowSpline* fish : fishes) {
        if (fish) fish->Owner().SetActive(false);
    }
    diactivatedFishes.clear();
    schools.clear();
}

void FishFollowSplineController::CreateSchool(int schoolIndex) {
    // With 3 and 6 a school has 3, 4 or 5 fish.
    const int count = Random::Range(minFishAtOneSchool, maxFishAtOneSchool);
    const bool isFromEnd = Random::Range(0, 2) == 1;
    const float startPercent = isFromEnd ? 1.f : 0.f;
    const Vector3 gathering =
        fishMoveSpline->PositionAt(startPercent) + Random::InsideUnitSphere() * chooseSpawnPointSphereRadius;
    Spline& spline = *Extensions::RandomValue(fishMoveSplines);

    for (int i = 0; i < count; ++i) {
        const Vector3 start = gathering + Random::InsideUnitSphere() * randomSpawnRadius;
        // Each fish keeps its own offset from the path, so the school swims spread out and not on
        // one line.
        const Vector3 offPath = start - spline.Project(start).position;
        FishFollowSpline& fish = TakeFish();
        fish.SetupSpline(spline);
        fish.SetSchoolId(schoolIndex);

        SplineFollower& follower = fish.GetSplineFollower();
        follower.SetDirection(isFromEnd ? SplineDirection::Backward : SplineDirection::Forward);
        follower.SetOffset({offPath.x, offPath.y});
        follower.Restart(startPercent);
        ++schools[schoolIndex];
    }
}

FishFollowSpline& FishFollowSplineController::TakeFish() {
    if (diactivatedFishes.empty()) {
        FishFollowSpline& fish = Instantiate(*fishTemplate, &Owner());
        // Subscribed once, when the fish is made. Doing it on each reuse would count one arrival
        // several times.
        fish.OnEndRiches.Add(this, &FishFollowSplineController::Fish_OnEndRiches);
        return *fishes.emplace_back(fish);
    }
    FishFollowSpline& fish = *diactivatedFishes.front();
    diactivatedFishes.pop_front();
    fish.Owner().SetActive(true);
    return fish;
}

void FishFollowSplineController::Fish_OnEndRiches(FishFollowSpline& fish) {
    fish.Owner().SetActive(false);
    // Queued before the count is checked, so a school created on the next line can already reuse
    // this fish.
    diactivatedFishes.emplace_back(fish);
    if (--schools[fish.SchoolId()] == 0) CreateSchool(fish.SchoolId());
}

void FishFollowSplineController::Validate(Faults& faults) const {
    faults.Require(fishTemplate && fishMoveSpline && !fishMoveSplines.empty(),
                   "fishTemplate, fishMoveSpline and fishMoveSplines must be set");
    // Only an arriving fish starts the next school, so a school of none would end its number for
    // good.
    faults.Require(minFishAtOneSchool >= 1 && maxFishAtOneSchool >= minFishAtOneSchool,
                   "a school needs at least one fish, and no more than its most");
}

}  // namespace game
