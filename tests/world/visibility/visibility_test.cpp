/*
 * Runs a started level and checks that enemies and decorations are shown near the view and hidden
 * far from it. The enemy test repeats one shared check after the start, after a walk and after a
 * restart, while the decoration test swaps a near and a far object and looks again. The last test
 * starts no level: it applies two visual changers twice and compares material and colour.
 */
#include "creatures/creature/creature.h"
#include "creatures/enemy/enemy_creature.h"
#include "creatures/player/player.h"
#include "engine/render/camera.h"
#include "engine/render/material.h"
#include "engine/render/model_renderer.h"
#include "engine/render/sprite_renderer.h"
#include "game_support/level_test.h"
#include "world/spawning/enemy_spawner.h"
#include "world/visibility/hide_show_visual_via_occlusion_field.h"
#include "world/visibility/visual_changer.h"

namespace game {

class VisibilityTest : public LevelTest {
protected:
    static void ExpectEnemiesShownOnScreenOnly() {
        int onScreen = 0;
        for (EnemyCreature* enemy : EnemySpawner::Instance().AllFoodsOnScene()) {
            const Vector3 position = enemy->Owner().Position();
            // The viewport spans 0 to 1 on both axes, so (0.5, 0.5) is mid-screen and (1.2, 0.5)
            // lies past the right edge.
            if (Rect{0, 0, 1, 1}.Contains(Vector2(Camera::Main()->WorldToViewportPoint(position)))) {
                EXPECT_TRUE(enemy->GetCreature().IsVisible());
                ++onScreen;
            } else if (std::abs(position.x - PlayerObject().Position().x) > 14.f) {
                // Enemies off screen but within 14 units of the player along x go unchecked, so
                // either state is accepted there.
                EXPECT_FALSE(enemy->GetCreature().IsVisible());
            }
        }
        // Without this an empty scene would pass, since the loop would have checked nothing.
        EXPECT_GT(onScreen, 0);
    }
};

TEST_F(VisibilityTest, EnemiesInViewAreShownAlsoOnTheMoveAndAfterADeath) {
    Configure("creature_food_info", R"({"creatureFoodInfo": {"m_keys": [17], "m_values": [
        {"levelFoodInfo": {"m_keys": [0], "m_values": [999]}}]}})");
    Launch("SampleScene");
    StartLevel();
    ExpectEnemiesShownOnScreenOnly();
    HoldStick({0, 1});
    StepSeconds(2.f);
    ReleaseStick();
    ExpectEnemiesShownOnScreenOnly();

    bool hasRestarted = false;
    Level::OnRestart.Add(this, [&] { hasRestarted = true; });
    CurrentLevel().RestartPlayer();
    // The restart may take several frames, so the check waits for its event and not for a fixed
    // time.
    ASSERT_TRUE(StepUntil([&] { return hasRestarted; }));
    Step(5);
    ExpectEnemiesShownOnScreenOnly();
}

TEST_F(VisibilityTest, DecorationsAreHiddenOutOfViewAndAgainInTheLevelAfterAMill) {
    OpenLevel();
    HideShowVisualViaOcclusionField::CanHideOcclusion = false;
    LevelManager::Instance().DestroyAndCreateLevel();
    SceneObject& near = Spawn(R"({"extends": "world/props/decoration", "position": [0, 0, 5]})");
    SceneObject& far = Spawn(R"({"extends": "world/props/decoration", "position": [60, 0, 5]})");
    StepSeconds(1.f);
    EXPECT_TRUE(near.Child(0).IsActiveSelf());
    EXPECT_FALSE(far.Child(0).IsActiveSelf());

    // The two trade places, so from here on `near` is the distant one and the expectations flip.
    near.SetPosition({-60, 0, 0});
    far.SetPosition(ZERO);
    Step(3);
    EXPECT_FALSE(near.Child(0).IsActiveSelf());
    EXPECT_TRUE(far.Child(0).IsActiveSelf());
}

TEST_F(VisibilityTest, ASecondChangeBringsTheFirstLookBack) {
    SceneObject& sign = Spawn(R"({"ModelRenderer": {"material": "foliage"}, "SpriteRenderer": {},
        "EnvironmentChanger": {"renderer": ".", "materials": ["unlit"]}, "SpriteChanger": {"renderer": ".", "newColor": "#000000"}})");
    // The first pass expects the changed look, the second the one the sign was spawned with.
    for (const auto& [material, color] : {std::pair("unlit", BLACK), std::pair("foliage", WHITE)}) {
        for (VisualChanger* changer : sign.GetComponents<VisualChanger>()) changer->Change();
        EXPECT_EQ(sign.GetComponent<ModelRenderer>()->SharedMaterial()->Path(), material);
        EXPECT_EQ(sign.GetComponent<SpriteRenderer>()->color, color);
    }
}

}  // namespace game
