/*
 * Keeps the list that ties each unit to its slot, and animates the units between slots. Add and
 * Remove change the list, and Settle changes a unit's slot; lifting, moving and refusing leave it
 * alone. A held unit therefore still owns its slot, which is where SendBack and Refuse return it.
 */
#include "meta/merge/board/unit_board.h"

#include "core/haptics/haptics_manager.h"
#include "creatures/effects/effect_generate_info.h"
#include "meta/merge/units/unit_info.h"
#include "publisher/facade/tutorial_logs_manager.h"

namespace game {

void PlayEffectOnce(Handle<EffectHandler> effect, Vector3 position) {
    EffectGenerateInfo recipe;
    recipe.effect = effect;
    recipe.CreateAndPlayEffectNonLooping(position);
}

std::optional<UnitMergeInfo> UnitBoard::EntryOf(const UnitInfo* unit) const {
    for (const UnitMergeInfo& entry : unitsInfo) {
        // The null test keeps a missing unit from matching an entry whose own handle is empty.
        if (unit && entry.unitInfo == unit) return entry;
    }
    return std::nullopt;
}

UnitInfo* UnitBoard::UnitOn(const SceneObject& slot) const {
    for (const UnitMergeInfo& entry : unitsInfo) {
        if (entry.transform == &slot) return entry.unitInfo;
    }
    return nullptr;
}

UnitInfo& UnitBoard::Add(const UnitInfo& unitTemplate, SceneObject& slot, bool isTutorial) {
    UnitInfo& unit = Instantiate(unitTemplate, slot.Position(), NO_ROTATION, unitsTransform);
    if (isTutorial) unit.Owner().SetLocalScale(Vector3(tutorialScale));
    unit.PlaceRankPlateInRow();
    unitsInfo.push_back({slot, unit});
    return unit;
}

void UnitBoard::Remove(UnitInfo& unit, bool shouldDestroy) {
    std::erase_if(unitsInfo, [&unit](const UnitMergeInfo& entry) { return entry.unitInfo == &unit; });
    // Without destruction the unit lives on with no entry, so the board no longer finds it.
    if (!shouldDestroy) return;
    unit.Owner().SetActive(false);
    DestroyOwner(&unit);
}

void UnitBoard::Lift(UnitInfo& unit) const {
    HapticsManager::Haptic(HapticPreset::Selection);
    // Only the model rises; the object stays put, so distances to slots are not affected.
    unit.MoveModel(UP * unitTakeHeight, unitTakeDuration);
    TutorialLogsManager::LogTutorialEvent(TutorialNames::CREATURE_TAP);
}

void UnitBoard::Move(UnitInfo& unit, Vector3 position) const {
    SceneObject& object = unit.Owner();
    // The duration follows from the distance, so the speed is constant: 3 units at a speed of 2
    // take 1.5 seconds. The id lets the dragger complete the glide when the unit is picked up
    // again.
    Tweens::Move(object, position, Distance(object.Position(), position) / unitMoveSpeed).Id(object);
    unit.MoveModel(ZERO, unitTakeDuration);
}

void UnitBoard::Settle(UnitInfo& unit, SceneObject& slot) {
    for (UnitMergeInfo& entry : unitsInfo) {
        // The entry changes before the glide starts, so UnitOn reports the new slot at once and
        // the old one is free.
        if (entry.unitInfo == &unit) entry.transform = slot;
    }
    Move(unit, slot.Position());
}

void UnitBoard::SendBack(UnitInfo& unit) const {
    if (const auto entry = EntryOf(&unit)) Move(unit, entry->transform->Position());
}

void UnitBoard::Refuse(UnitInfo& unit) const {
    SendBack(unit);
    // Runs together with the glide home: one turns the object while the other moves it.
    Tweens::ShakeRotation(unit.Owner(), shakeStrength, shakeDuration, shakeVibrato, shakeRandomness).Id(unit.Owner());
}

SceneObject& UnitBoard::NearestSlot(const UnitInfo& unit, const Slots& slots) const {
    // The unit must have an entry here, as value() throws without one.
    if (slots.empty()) return *EntryOf(&unit).value().transform;
    const Vector3 position = unit.Owner().Position();
    // Occupied slots count too, so the caller has to check for an occupant.
    return *std::ranges::min(slots, {}, [position](SceneObject* slot) { return Distance(slot->Position(), position); });
}

void UnitBoard::Validate(Faults& faults) const {
    faults.Require(unitsTransform != nullptr, "needs a unitsTransform");
    // Move divides by this speed.
    faults.Require(unitMoveSpeed > 0.f, "unitMoveSpeed must be above 0");
}

}  // namespace game
