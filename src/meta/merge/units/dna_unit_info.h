#pragma once

#include "core/game.h"
#include "meta/merge/units/unit_info.h"

namespace game {

// A unit of the DNA scene: it has no state, no egg and no income.
class DnaUnitInfo : public UnitInfo {
public:
    void Initialize(int, bool, DateTime, float) override { EnablePicking(); }
    bool CanMerge(const UnitInfo& mergeUnit, const UnitInfo*) override {
        return ChunkIndex() == mergeUnit.ChunkIndex();
    }

private:
    void OnUpdate() override {}

    AUTHORED(DnaUnitInfo, UnitInfo);
};

}  // namespace game
