#pragma once

#include "core/game.h"
#include "core/level/level.h"
#include "creatures/creature/creature.h"
#include "creatures/enemy/enemy_creature.h"
#include "creatures/player/player.h"
#include "game_support/game_test.h"

namespace game {

// A running level on open ground in which nothing spawns, for the shipped bases of creatures and places.
// A `kind` is a base's file name, with any add-ons after a plus: "prey+ragdoll". `fields` are further JSON members.
class ArenaTest : public GameTest {
protected:
    // Starts the level with that kind of player, standing at the origin and facing +z.
    void Enter(std::string_view kind, std::string_view fields = "");
    // The shortest touch of the stick.
    void Nudge();
    void Teleport(Vector3 position);
    // A fatal bite, and the wait until the player is back.
    void DieAndRespawn();

    // Puts an enemy into play as the spawner does, and as a tile does.
    EnemyCreature& AddEnemy(std::string_view kind, Vector3 position, std::string_view fields = "");
    EnemyCreature& DropEnemy(std::string_view kind, Vector3 position, std::string_view fields = "");
    void BeginLife(EnemyCreature& enemy);
    static void Register(EnemyCreature& enemy);
    // The player's mouth meets the enemy, wherever the two stand.
    static void Touch(EnemyCreature& enemy);

    static std::string Describe(std::string_view folder, std::string_view kind, Vector3 position,
                                std::string_view fields, std::string_view model = {});

    static Level& RunningLevel();
    static Player& GetPlayer() { return *Handle(Player::Current()); }
    static Creature& Hero() { return GetPlayer().GetCreature(); }
    static Vector3 Here() { return Hero().Owner().Position(); }
    static int Eaten() { return RunningLevel().CreaturesConsumed(); }
};

}  // namespace game
