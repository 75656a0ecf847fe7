#pragma once

#include "core/game.h"

namespace game {

class UnitInfo;

// Leads from a unit's pick collider to the unit.
class TakeUnitComponent : public Component {
public:
    Handle<UnitInfo> GetUnitInfo() const { return unitInfo; }

private:
    Handle<UnitInfo> unitInfo;

    AUTHORED(TakeUnitComponent, Component, unitInfo);
};

}  // namespace game
