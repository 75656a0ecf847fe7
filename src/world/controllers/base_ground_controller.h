#pragma once

#include "core/game.h"
#include "core/level/systems/i_aimable.h"

namespace game {

class EnemyCreature;
class Player;

// An interactive thing on a ground tile. Tiles are pooled, so a controller is created once and initialised many times:
// whenever its tile is laid, and at every level's set-up. Its tweens take it as their id.
//
// A controller that scripts the player's creature hears the clip's animation events: ACTION_EVENT at the moment of the
// action, NEXT_STEP_EVENT when the clip has finished it.
class BaseGroundController : public Component, public IAimable {
public:
    static constexpr int ACTION_EVENT = 0;
    static constexpr int NEXT_STEP_EVENT = 1;

    // Between these the player is inside a controller, and hidden from enemies.
    static inline Event<> OnPlayerEnter;
    static inline Event<> OnPlayerExit;

    // The tile stands in its new place by now.
    virtual void Initialize(Player& player);
    // Every frame while the terrain runs.
    virtual void UpdateController(Vector3 /*playerHeadPosition*/) {}

    bool IsAim() const override { return isAimInForce; }
    void SetIsAim(bool value) { isAimInForce = value; }
    Sprite* UiIcon() const override;
    Sprite* UiArrowIcon() const override;
    std::optional<Vector3> Position() const override { return Owner().Position(); }
    virtual const std::vector<Handle<EnemyCreature>>& EnemyCreatureInside() const { return enemyCreatures; }

protected:
    // An override calls this first.
    void OnCreate() override;
    virtual void FindEnemies();
    static void InvokePlayerEnter() { OnPlayerEnter.Raise(); }
    static void InvokePlayerExit() { OnPlayerExit.Raise(); }

    std::vector<Handle<EnemyCreature>> enemyCreatures;
    Handle<Player> currentPlayer;
    bool isDirty = true;  // to be restored at the next Initialize()

private:
    bool isAim = false;
    Handle<Sprite> aimIcon;
    Handle<Sprite> uiArrowIcon;

    bool isAimInForce = false;

    AUTHORED(BaseGroundController, Component, isAim, aimIcon, uiArrowIcon);
};

}  // namespace game
