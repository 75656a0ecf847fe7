#pragma once

#include "core/game.h"

namespace game {

class EffectHandler;
class UnitInfo;

// A unit and the slot that it belongs to.
struct UnitMergeInfo {
    Handle<SceneObject> transform;
    Handle<UnitInfo> unitInfo;
};

// Plays a copy of the effect, if there is one, which then destroys itself.
void PlayEffectOnce(Handle<EffectHandler> effect, Vector3 position);

// Units standing on slots, and how they are lifted, moved and turned away. What merges is up to its owner.
// A unit's glide and shake have its object as their id.
class UnitBoard {
public:
    using Slots = std::vector<Handle<SceneObject>>;

    // In the order of their creation.
    const std::vector<UnitMergeInfo>& UnitsInfo() const { return unitsInfo; }
    std::optional<UnitMergeInfo> EntryOf(const UnitInfo* unit) const;
    UnitInfo* UnitOn(const SceneObject& slot) const;
    SceneObject& UnitsTransform() const { return *unitsTransform; }

    // Makes a copy of the template, with its rank placed for a row, and gives it an entry.
    UnitInfo& Add(const UnitInfo& unitTemplate, SceneObject& slot, bool isTutorial);
    void Remove(UnitInfo& unit, bool shouldDestroy);
    void Forget() { unitsInfo.clear(); }

    void Lift(UnitInfo& unit) const;
    // Glides the unit there and lets its model down.
    void Move(UnitInfo& unit, Vector3 position) const;
    // Makes the slot the unit's own, and glides it there.
    void Settle(UnitInfo& unit, SceneObject& slot);
    void SendBack(UnitInfo& unit) const;
    // Sends the unit back with a shake.
    void Refuse(UnitInfo& unit) const;

    // The first of the slots that are nearest to the unit; without any, its own.
    SceneObject& NearestSlot(const UnitInfo& unit, const Slots& slots) const;

    void Validate(Faults& faults) const;

    float unitMoveSpeed = 2.f;  // units a second
    int shakeVibrato = 10;

private:
    Handle<SceneObject> unitsTransform;
    float tutorialScale = 1.f;
    float unitTakeHeight = 2.f;
    float unitTakeDuration = 0.2f;
    float shakeDuration = 0.5f;
    Vector3 shakeStrength = ZERO;  // degrees
    float shakeRandomness = 90.f;

    std::vector<UnitMergeInfo> unitsInfo;

public:
    RECORD(unitsTransform, tutorialScale, unitMoveSpeed, unitTakeHeight, unitTakeDuration, shakeDuration, shakeStrength,
           shakeVibrato, shakeRandomness);
};

}  // namespace game
