/*
 * Puts a trigger with an ActionObject beside the player, and checks that it stops the player and
 * turns them towards it, and that a second touch does not stop them again.
 */
#include "creatures/creature/creature.h"
#include "game_support/level_test.h"

namespace game {

using ActionObjectTest = LevelTest;

TEST_F(ActionObjectTest, StopsAndTurnsThePlayerOnceForItsTime) {
    // With a delay of 0.5 the first check, 0.35 seconds after the touch, still finds the player
    // held, and the last finds them released. With -1 they stay held.
    for (const auto& [delayToStop, isReleased] : {std::pair(0.5f, true), std::pair(-1.f, false)}) {
        OpenLevel();
        StartLevel();
        const Creature& creature = *CurrentLevel().playerCreature;
        SceneObject& bell = Spawn(fmt::format(R"({{"position": [9, 0, 0], "layer": "Trigger",
            "SphereCollider": {{"isTrigger": true, "radius": 2}},
            "ActionObject": {{"objectActionType": "Hit", "collisionTriggerCollider": ".", "delayToStop": {}}}}})",
                                              delayToStop));
        const auto touch = [&] {
            bell.SetPosition({9, 0, 0});
            Step(3);
            bell.SetPosition(PlayerObject().Position() + RIGHT);
            StepSeconds(0.35f);
        };
        touch();
        EXPECT_FALSE(creature.IsMoveAndRotateEnabled());
        EXPECT_NEAR(PlayerObject().EulerAngles().y, 90.f, 1.f);
        StepSeconds(1.f);
        touch();
        EXPECT_EQ(creature.IsMoveAndRotateEnabled(), isReleased);
    }
}

}  // namespace game
