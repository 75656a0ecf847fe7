#pragma once

#include <optional>

#include "core/game.h"

namespace game {
class EnemyCreature;
class Level;
}  // namespace game

namespace harness {

using namespace game;

// Decides where a sensible player would steer in one level: to food, to the places that give food or end the level,
// and away from what is stronger. It only looks.
class LevelPilot : public Object {
public:
    explicit LevelPilot(Level& played);

    // Call once a frame.
    Vector3 ChooseDirection();

private:
    struct Goal {
        Handle<SceneObject> object;
        float cost = 0.f;  // about the distance; the cheapest is taken
    };

    void Survey();
    void ConsiderWork(std::optional<Goal>& best) const;
    void Consider(SceneObject& object, float extraCost, std::optional<Goal>& best) const;
    bool IsThreat(const EnemyCreature& enemy) const;
    void GiveUpWhatLeadsNowhere();
    Vector3 AvoidThreats(Vector3 direction) const;
    Vector3 GetUnstuck(Vector3 direction);
    Vector3 Offset(Vector3 point) const;  // from the player, on the ground

    Handle<Level> level;
    Handle<SceneObject> target;
    std::vector<Handle<SceneObject>> threats;
    std::map<Handle<SceneObject>, float> shunnedUntil;
    std::optional<Vector3> aim;  // where the screen's pointer leads

    float nextSurveyTime = 0.f;
    float lastProgressTime = Time::Now();
    float nearestToTarget = 0.f;
    int lastEaten = 0;
    Vector3 lastPosition;
    float lastMovedTime = Time::Now();
    float detourUntil = 0.f;
    float detourAngle = 100.f;
};

}  // namespace harness
