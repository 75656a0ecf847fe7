/*
 * Checks how ponds and trees on a tile affect a player that can wade. Each test builds its world
 * through BuildWader, then moves the player with MoveTo and drives time with Steer, which matters
 * because the effects progress while the stick is held. Depth and Speed read the outcome from the
 * creature.
 */
#include "creatures/effects/effect_handler.h"
#include "engine/tween/tweens.h"
#include "interface/hud/game/game_window.h"
#include "world/world_test.h"

namespace game {

class ZonesTest : public WorldTest {
protected:
    ZonesTest() {
        AddContent("templates/test/wader.json", R"({"extends": "test/player", "SpawnParticleOnTreesCreatureType": {},
            "AnimationCollidersInfoType": {"animatioinColliderInfo": {
                "defaultTrigger": ".", "alternativeTrigger": ".", "defaultSpeedMultiply": 2, "offsetOnDefault": [0, -1, 0],
                "offsetAnimationInfo": {"duration": 1}}}})");
    }

    void BuildWader(std::string_view onSurface) {
        AddTile("wet", "", onSurface);
        Build(R"("let": {"tiles": ["test/wet"]}, "CreatureChunk": {"playerCreatureTemplatePath": "test/wader"})");
        Step(3);
    }
    // Raises the stick before each frame, even for a zero direction, so that standing still also
    // reaches the listeners as input.
    void Steer(Vector2 direction, float seconds) {
        for (float time = 0.f; time < seconds; time += FRAME) {
            GameWindow::OnJoystick.Raise(direction);
            Step();
        }
    }
    // The visual is lowered by the zone, so an offset of -1 in the template reads as a depth of 1.
    float Depth() const { return -player->GetCreature().CreatureVisualObject()->LocalPosition().y; }
    float Speed() const { return player->GetCreature().ExternalSpeedMultiplier(); }

    const std::string pond = R"("Pond": {"extends": "world/props/zone", "let": {"radius": 2}})";
};

TEST_F(ZonesTest, AppliesAtOnceAtTheStartAndLaterOnlyWhileThePlayerSteers) {
    BuildWader(pond);
    EXPECT_EQ(Depth(), 1.f);
    EXPECT_EQ(Speed(), 2.f);

    // Takes the player out of the pond of radius 2. Half a second of the 1 second animation leaves
    // the depth near 0.5, the idle 2 seconds do not advance it, and 0.6 seconds more complete it.
    MoveTo(4.5f, 0);
    Steer({0, 1}, 0.5f);
    Steer({0, 0}, 2.f);
    EXPECT_NEAR(Depth(), 0.5f, 0.1f);
    EXPECT_EQ(Speed(), 1.f);
    Steer({0, 1}, 0.6f);
    EXPECT_EQ(Depth(), 0.f);
}

TEST_F(ZonesTest, AZoneMadeWhileThePlayerSwimsKnowsItsNormalWalk) {
    AddTile("lake", "", pond);
    BuildWader(pond);
    // Made while the player is still in the first pond, lowered and at double speed.
    auto& late = Spawn<GroundChunk>(R"({"extends": "test/lake", "position": [4.5, -10, 104.5]})");
    late.Initialize(player, chunk->GetGenerationInfo(), 10.f, false, {}, false);
    // The second stop is 8.5 units from the first, beyond the pond's radius, and 1.2 seconds
    // outlast the animation.
    for (const float z : {104.5f, 96.f}) {
        MoveTo(4.5f, z);
        Steer({0, 1}, 1.2f);
    }
    EXPECT_EQ(Depth(), 0.f);
    EXPECT_EQ(Speed(), 1.f);
}

TEST_F(ZonesTest, ATreeShedsWhileItSwaysAndThePlayerSteersPast) {
    BuildWader(R"("Tree": {"children": {"Branch": {}}, "SpawnParticleOnTree": {"defaultParticleSpawnInfo": {
        "triggerRadius": 3, "particleTemplate": "@effects/leaves", "delayBetweenSpawnEffect": [0.4, 0.4], "maxYOffset": 0.2,
        "spawnParticlePoints": [["Branch"]]}}})");
    SceneObject& branch = *TileAt(0, 0)->Owner().Find("Surface/Tree/Branch");
    Steer({0, 1}, 1.f);
    // Moves the branch by 1, well over `maxYOffset` of 0.2.
    branch.SetLocalPosition(UP);
    Steer({0, 0}, 1.f);
    EXPECT_EQ(branch.ChildCount(), 0);
    Steer({0, 1}, 0.5f);
    // With 0.4 seconds between effects, half a second has room for two: one at once and one 0.4
    // seconds later.
    EXPECT_EQ(branch.ChildCount(), 2);
    MoveTo(4.5f, 0);
    Steer({0, 1}, 1.f);
    EXPECT_EQ(branch.ChildCount(), 2);
}

}  // namespace game
