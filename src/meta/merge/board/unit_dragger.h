#pragma once

#include "core/game.h"

namespace game {

class UnitBoard;
class UnitInfo;

// Carries a unit under the finger, across the view of the scene's orthographic camera. Points are screen pixels.
class UnitDragger {
public:
    static constexpr int EXPLODE_HIT_COLLIDERS_COUNT = 20;
    static constexpr float LIFT = 2.f;  // world units

    // Picks up the board's unit that is nearest to the touch. None when there is none, or one is held already.
    UnitInfo* Press(Vector2 point, const UnitBoard& board);
    void Drag(Vector2 point) const;
    // Lets go of the held unit, if any, and returns it.
    UnitInfo* Release();

    float DistanceFromPress(Vector2 point) const { return Distance(point, unitPickPosition); }

private:
    UnitInfo* GetUnit(Vector3 worldPoint, const UnitBoard& board) const;

    LayerMask layerMask;  // of the surface that a touch lands on
    LayerMask unitLayerMask;
    float pickRadius = 1.f;

    Handle<UnitInfo> unitToDrag;
    Vector2 unitPickPosition{0.f};
    Vector3 startPoint = ZERO;
    Vector3 startUnitPosition = ZERO;

public:
    RECORD(layerMask, unitLayerMask, pickRadius);
};

}  // namespace game
