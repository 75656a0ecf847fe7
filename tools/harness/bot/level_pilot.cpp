/*
 * Turns what is in the level into one steering direction a frame. Survey picks the cheapest goal
 * at intervals, GiveUpWhatLeadsNowhere drops it when it brings no progress, and the direction
 * towards it is then bent away from threats and, when the player is stuck, turned aside. The aim
 * arrives by event, is used within one call of ChooseDirection and is then cleared. Most steps
 * read the player's position, so they run only after ChooseDirection has found a player.
 */
#include "harness/bot/level_pilot.h"

#include "core/level/level.h"
#include "core/level/systems/aim_object_component_system.h"
#include "creatures/creature/creature.h"
#include "creatures/enemy/enemy_creature.h"
#include "creatures/player/player.h"
#include "creatures/weapons/range_weapon_target.h"
#include "world/controllers/base_ground_controller.h"
#include "world/controllers/farming/farm_land.h"
#include "world/controllers/farming/farm_land_controller.h"

namespace harness {

namespace {

// Seconds.
constexpr float SURVEY_INTERVAL = 0.2f;
constexpr float PATIENCE_WITH_TARGET = 5.f;
// Long enough to turn to something else, but not for good: a goal may become reachable later.
constexpr float SHUN_TIME = 20.f;
constexpr float PATIENCE_WHEN_STUCK = 1.f;
constexpr float DETOUR_TIME = 0.8f;
// World units.
constexpr float FARTHEST_GOAL = 150.f;  // pooled tiles are parked beyond
constexpr float WORK_RANGE = 7.f;
constexpr float THREAT_RANGE = 5.f;
constexpr float COST_OF_TURNING_ROUND = 3.f;
// Keeps the pilot from swinging between two goals that cost nearly the same.
constexpr float COST_OF_CHANGING_MIND = 1.5f;
// Makes food win over a place at a similar distance. Survey also uses it as the most that a detour
// may cost while there is an aim.
constexpr float COST_OF_A_PLACE = 8.f;

}  // namespace

LevelPilot::LevelPilot(Level& played) : level(played) {
    AimObjectComponentSystem::OnClosestAimUpdated.Add(
        this, [this](Vector3, Vector3 point, Sprite*, Sprite*) { aim = point; });
}

Vector3 LevelPilot::ChooseDirection() {
    if (!level->player) return FORWARD;
    // A target that is gone or inactive is replaced at once, without waiting for the next survey.
    if (Time::Now() >= nextSurveyTime || !target || !target->IsActiveInHierarchy()) Survey();
    GiveUpWhatLeadsNowhere();

    Vector3 direction = FORWARD;
    // With neither target nor aim the point is empty and the way is straight ahead.
    if (const std::optional<Vector3> point = target ? target->Position() : aim) direction = Normalized(Offset(*point));
    aim.reset();  // it is reported anew for as long as there is one
    // The detour comes last and turns the final direction, so it also overrides the avoiding of
    // threats.
    return GetUnstuck(AvoidThreats(direction == ZERO ? FORWARD : direction));
}

// While the screen points at an aim, only the aim and what lies on the way to it are of interest.
void LevelPilot::Survey() {
    nextSurveyTime = Time::Now() + SURVEY_INTERVAL;
    threats.clear();
    std::optional<Goal> best;
    for (EnemyCreature* enemy : Scenes::FindAll<EnemyCreature>()) {
        if (!enemy->IsAlive() || !enemy->IsActiveEnemy()) continue;
        if (IsThreat(*enemy)) {
            threats.emplace_back(enemy->Owner());
            // What is fought from afar is followed at a distance.
            if (enemy->Owner().GetComponent<RangeWeaponTarget>()) Consider(enemy->Owner(), 0.f, best);
        } else if (enemy->Worth() > 0 && !enemy->IsCollisionLocked()) {
            Consider(enemy->Owner(), 0.f, best);
        }
    }
    for (BaseGroundController* place : Scenes::FindAll<BaseGroundController>()) {
        if (!aim) Consider(place->Owner(), COST_OF_A_PLACE, best);
    }
    // Whatever is farther from the aim than the player is would lead backwards: with the aim 20
    // away, food 22 from it is dropped. If nothing remains, the target is empty and
    // ChooseDirection heads for the aim itself.
    const bool isOffTheWay = aim && best && Distance(best->object->Position(), *aim) > Length(Offset(*aim));
    if (isOffTheWay || (aim && best && best->cost > COST_OF_A_PLACE)) best.reset();
    ConsiderWork(best);
    const Handle<SceneObject> chosen = best ? best->object : nullptr;
    // Patience starts afresh only for a new target; keeping the old one must not extend it. The
    // large distance makes the first measurement count as progress.
    if (chosen != target) {
        target = chosen;
        lastProgressTime = Time::Now();
        nearestToTarget = FARTHEST_GOAL;
    }
}

// The plots that the nearby fields have left, and what the player's work has thrown out, are never off the way.
void LevelPilot::ConsiderWork(std::optional<Goal>& best) const {
    const auto considerNear = [&](SceneObject& object) {
        if (Length(Offset(object.Position())) < WORK_RANGE) Consider(object, 0.f, best);
    };
    for (const FarmLandController* field : Scenes::FindAll<FarmLandController>()) {
        for (const Handle<FarmLand>& land : field->Lands()) {
            // A plot whose state differs from that of its field is one still to be worked.
            if (land->CurrentState() != field->CurrentState()) considerNear(land->Owner());
        }
    }
    for (EnemyCreature* enemy : Scenes::FindAll<EnemyCreature>()) {
        if (enemy->IsPregenerated() && enemy->IsAlive() && enemy->IsActiveEnemy() && !IsThreat(*enemy))
            considerNear(enemy->Owner());
    }
}

void LevelPilot::Consider(SceneObject& object, float extraCost, std::optional<Goal>& best) const {
    const auto shunned = shunnedUntil.find(object);
    // Entries that have run out stay in the map and no longer count.
    if (shunned != shunnedUntil.end() && shunned->second > Time::Now()) return;
    const Vector3 offset = Offset(object.Position());
    const float turn = Angle(level->player->Owner().Forward(), offset) / 180.f;
    // Something new 10 away, right behind the player, costs 10 + 3 + 1.5 = 14.5, so a current
    // target 14 straight ahead is kept.
    const float cost =
        Length(offset) + extraCost + turn * COST_OF_TURNING_ROUND + (target == &object ? 0.f : COST_OF_CHANGING_MIND);
    if (cost < (best ? best->cost : FARTHEST_GOAL)) best = Goal{object, cost};
}

bool LevelPilot::IsThreat(const EnemyCreature& enemy) const {
    const Creature& creature = enemy.GetCreature();
    // A creature of the player's own size that does not hunt is no threat.
    return !enemy.IsAim() && creature.Damage() > 0 &&
           (enemy.IsHunter() || creature.Size() > level->playerCreature->Size());
}

// Coming nearer, eating and being held by a scripted action all count as progress.
void LevelPilot::GiveUpWhatLeadsNowhere() {
    if (!target) return;
    const float distance = Length(Offset(target->Position()));
    // The exchange stores the new count and returns the old one, so a creature eaten counts as
    // progress once.
    const bool hasEaten = std::exchange(lastEaten, level->CreaturesConsumed()) < level->CreaturesConsumed();
    // The margin keeps trembling on the spot from counting: after 10, a distance of 9.4 is
    // progress and 9.6 is not.
    if (distance < nearestToTarget - 0.5f || hasEaten || !level->playerCreature->IsMoveAndRotateEnabled()) {
        nearestToTarget = distance;
        lastProgressTime = Time::Now();
    }
    // A place that has taken over the player's movement has done its work, and shunning it lets
    // the pilot walk on afterwards.
    const bool isPlaceUsed =
        target->GetComponent<BaseGroundController>() && !level->playerCreature->IsMoveAndRotateEnabled();
    if (isPlaceUsed || Time::Now() - lastProgressTime > PATIENCE_WITH_TARGET) {
        shunnedUntil[std::exchange(target, nullptr)] = Time::Now() + SHUN_TIME;
    }
}

Vector3 LevelPilot::AvoidThreats(Vector3 direction) const {
    Vector3 steering = direction;
    for (const auto& threat : threats) {
        if (!threat) continue;
        const Vector3 offset = Offset(threat->Position());
        // Grows from 0 at the edge of the range to 1 at the threat's centre. At scale 2 the range
        // is 10, so a distance of 5 gives 0.5.
        const float urgency = InverseLerp(THREAT_RANGE * threat->WorldScale().x, 0.f, Length(offset));
        const Vector3 aside = Normalized(Cross(UP, offset));
        // Sidesteps to whichever side agrees with the wanted direction and backs off twice as
        // strongly: an urgency of 0.5 adds 0.75 aside and 1.5 away.
        steering += (aside * Sign(Dot(aside, direction)) - Normalized(offset) * 2.f) * urgency * 1.5f;
    }
    return Normalized(steering);
}

Vector3 LevelPilot::GetUnstuck(Vector3 direction) {
    const Vector3 position = level->player->Owner().Position();
    // The last position is renewed only after half a unit, so circling on a small spot counts as
    // being stuck.
    if (Distance(position, lastPosition) > 0.5f || !level->playerCreature->IsMoveAndRotateEnabled()) {
        lastPosition = position;
        lastMovedTime = Time::Now();
    } else if (Time::Now() - lastMovedTime > PATIENCE_WHEN_STUCK) {
        // Without this restart the angle would flip every frame while the player stays stuck.
        lastMovedTime = Time::Now();
        detourUntil = Time::Now() + DETOUR_TIME;
        // Successive detours go to opposite sides, the first by -100 degrees.
        detourAngle = -detourAngle;
    }
    return Time::Now() < detourUntil ? AngleAxis(detourAngle, UP) * direction : direction;
}

Vector3 LevelPilot::Offset(Vector3 point) const {
    return ProjectOnPlane(point - level->player->Owner().Position(), UP);
}

}  // namespace harness
