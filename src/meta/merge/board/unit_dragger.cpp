/*
 * Picks a unit under a screen point and carries it along until release. Press finds the unit,
 * raises it and remembers where the finger and the unit started. Drag works from those two
 * positions, and Release undoes the raise and gives the unit back to the caller, who decides where
 * it goes.
 */
#include "meta/merge/board/unit_dragger.h"

#include "engine/physics/collider.h"
#include "engine/physics/physics.h"
#include "meta/merge/board/board_view.h"
#include "meta/merge/board/unit_board.h"
#include "meta/merge/units/unit_info.h"

namespace game {

UnitInfo* UnitDragger::Press(Vector2 point, const UnitBoard& board) {
    // One unit is held at a time; a second press is ignored until Release.
    if (unitToDrag) return nullptr;
    unitPickPosition = point;
    startPoint = BoardView::ToWorld(point);

    const Ray ray = CameraController::Instance().GetCamera().ScreenPointToRay(point);
    const auto hit = Physics::Raycast(ray, Physics::UNLIMITED, layerMask);
    unitToDrag = hit ? GetUnit(hit->point, board) : nullptr;
    if (!unitToDrag) return nullptr;

    // A unit that is still gliding or shaking stops under the finger.
    SceneObject& object = unitToDrag->Owner();
    // Read before the tweens are completed, since completing a glide jumps to its end. The unit is
    // then put back where it was touched.
    startUnitPosition = object.Position() + UP * LIFT;
    Tweens::Complete(object);
    object.SetPosition(startUnitPosition);
    return unitToDrag;
}

void UnitDragger::Drag(Vector2 point) const {
    // Moves by the finger's offset, so the unit does not jump to the finger: from 1 to 3 in x, a
    // unit that started at 0 goes to 2.
    if (unitToDrag) unitToDrag->Owner().SetPosition(BoardView::ToWorld(point) - startPoint + startUnitPosition);
}

UnitInfo* UnitDragger::Release() {
    UnitInfo* unit = std::exchange(unitToDrag, nullptr);
    // Takes off the height that Press added, so the nearest slot is measured from the board's
    // level.
    if (unit) unit->Owner().SetPosition(unit->Owner().Position() - UP * LIFT);
    return unit;
}

UnitInfo* UnitDragger::GetUnit(Vector3 worldPoint, const UnitBoard& board) const {
    std::array<Handle<Collider>, EXPLODE_HIT_COLLIDERS_COUNT> hitAfterExplodeColliders;
    // A sphere around the hit point forgives a near miss. No more colliders are considered than
    // the array holds.
    const int count = Physics::OverlapSphere(worldPoint, pickRadius, hitAfterExplodeColliders, unitLayerMask);

    const auto distanceTo = [worldPoint](const UnitInfo* unit) {
        return Distance(unit->Owner().Position(), worldPoint);
    };
    UnitInfo* nearest = nullptr;
    for (const Collider* collider : std::span(hitAfterExplodeColliders).first(count)) {
        auto* unit = collider->Owner().GetComponentInParent<UnitInfo>();
        // Units without an entry on this board are passed over, as are colliders with no unit
        // above them. On equal distance the earlier one stays.
        if (board.EntryOf(unit) && (!nearest || distanceTo(unit) < distanceTo(nearest))) nearest = unit;
    }
    return nearest;
}

}  // namespace game
