#pragma once

#include "core/game.h"
#include "core/singletons/singleton.h"
#include "meta/merge/board/unit_board.h"

namespace game {

class EffectHandler;

// A new player's first board: strands of DNA are merged, twice over, into the first life.
class DnaMergeController : public Singleton<DnaMergeController> {
public:
    static constexpr int LAST_CHUNK_INDEX = 1;

    static inline Event<> OnMerge;

    DnaMergeController();

    const UnitBoard& Board() const { return board; }
    const std::vector<UnitMergeInfo>& UnitsInfo() const { return board.UnitsInfo(); }

    // Nothing happens when no template has the chunk index.
    void CreateUnit(SceneObject& slot, int chunkIndex);
    void TakeUnit(UnitInfo& unit) const { board.Lift(unit); }
    void MoveUnit(UnitInfo& unit, Vector3 position) const { board.Move(unit, position); }
    // Drops the held unit where it is: it moves, merges or is turned away.
    void Place(UnitInfo& unit);
    void CompleteDnaScene();

    void Validate(Faults& faults) const override { board.Validate(faults); }

private:
    void OnStart() override;
    void Merge(UnitInfo& held, UnitInfo& occupant, SceneObject& slot);

    std::vector<Handle<UnitInfo>> units;  // templates
    UnitBoard::Slots transformsToSpawn;
    UnitBoard board;
    Handle<EffectHandler> mergeEffect;
    Handle<EffectHandler> specialMergeEffect;  // of the last merge
    float completeDelay = 0.f;                 // seconds for which that effect is left in view

    AUTHORED(DnaMergeController, Component, units, transformsToSpawn, Inlined(board), mergeEffect, specialMergeEffect,
             completeDelay);
};

}  // namespace game
