#pragma once

#include "core/game.h"
#include "core/math/min_max_vector3.h"
#include "core/math/weighted_chance.h"
#include "creatures/weapons/weapon_target.h"

namespace game {

class Creature;

enum class RangeWeaponTargetTypes { Circle };

// Says where spears should land on its creature, and announces when the creature comes into view and leaves it.
class RangeWeaponTarget : public WeaponTarget {
public:
    struct ShotZoneInfo {
        RangeWeaponTargetTypes randomType = RangeWeaponTargetTypes::Circle;
        float radius = 0.f;
        Vector3 offset;
        bool isRewriteAmmoCurveMovement = false;
        MinMaxVector3 spearCurveMovement;

        // A larger `accurancy` scatters more.
        Vector3 GetRandomPoint(Vector3 targetPoint, float accurancy) const;

        RECORD(randomType, radius, offset, isRewriteAmmoCurveMovement, spearCurveMovement);
    };

    static inline Event<WeaponTarget&> OnVisible;
    static inline Event<WeaponTarget&> OnInvisible;

    Creature& GetCreature() const override;
    // Shown, and with health left.
    bool IsAlive() const;
    const std::vector<WeightedChance<ShotZoneInfo>>& RandomCircleZones() const { return randomCircleZones; }

    void Validate(Faults& faults) const override;

private:
    void OnCreate() override;

    Handle<Creature> creature;
    std::vector<WeightedChance<ShotZoneInfo>> randomCircleZones;

    AUTHORED(RangeWeaponTarget, WeaponTarget, creature, randomCircleZones);
};

}  // namespace game
