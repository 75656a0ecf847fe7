/*
 * Takes the hero through meals, fights, hiding, respawns, its special abilities and the end of a
 * level. Each test enters a level by name, with JSON overrides where it needs them, and then
 * brings on contacts through Touch() or the player's handlers. Events for hiding and restarting
 * are raised by hand, which stands in for the ground and the level. Since hits, shots and respawns
 * take time, several tests place a second event between the start and the end of the first and
 * check which one wins.
 */
#include "creatures/player/player.h"
#include "core/level/level.h"
#include "creatures/abilities/collect_woods_player_component.h"
#include "creatures/contacts/interaction_damage_balance.h"
#include "creatures/creature/creature.h"
#include "creatures/enemy/enemy_creature.h"
#include "creatures/player/dragon_player.h"
#include "creatures/player/player_glow.h"
#include "engine/animation/animator.h"
#include "engine/particles/particle_system.h"
#include "engine/render/material.h"
#include "engine/render/renderer.h"
#include "game_support/arena_test.h"
#include "world/controllers/base_ground_controller.h"
#include "world/spawning/enemy_spawner.h"

namespace game {

using PlayerTest = ArenaTest;

TEST_F(PlayerTest, MealsAddSpeedThatWearsOffAndSizeThatOutlivesADeath) {
    Enter("player", R"("let": {"meals": 4, "growth": 2})");
    // Seven meals are three more than the four that full size takes, so the scale must stop at the
    // growth of 2.
    for (int meal = 0; meal < 7; ++meal) Touch(AddEnemy("still_food", {3, 0, 3}));
    EXPECT_EQ(Eaten(), 7);
    EXPECT_FLOAT_EQ(Hero().SpeedMultiplierEatCreatures(), 1.3f);
    EXPECT_FLOAT_EQ(Hero().Owner().LocalScale().x, 2.f);

    StepSeconds(3.f);
    EXPECT_FLOAT_EQ(Hero().SpeedMultiplierEatCreatures(), 1.f);
    DieAndRespawn();
    EXPECT_FLOAT_EQ(Hero().Owner().LocalScale().x, 2.f);
}

TEST_F(PlayerTest, CountsOfZeroSkipTheirGrowth) {
    // All three counts are zero, which leaves nothing to divide meals by. Speed and size must then
    // stay at 1, while the glow is at its greatest value.
    Enter("dragon",
          R"("let": {"meals": 0}, "DragonPlayer": {"creaturesConsumedForMaxMultiplier": 0, "fishForFullGlow": 0})");
    Touch(AddEnemy("still_food", {3, 0, 3}));
    Step();
    EXPECT_EQ(Hero().SpeedMultiplierEatCreatures(), 1.f);
    EXPECT_EQ(Hero().Owner().LocalScale(), ONE);
    EXPECT_EQ(Hero().MainRenderer()->OwnMaterial().rimPower, PlayerGlow::MAX_RIM_VALUE);
}

TEST_F(PlayerTest, DragonBreathesFireForAWhileAndItsGlowDoesNotEndTheRespawnFlash) {
    Enter("dragon");
    const ParticleSystem& fire = *Hero().Owner().Find("Fire")->GetComponent<ParticleSystem>();
    EXPECT_FALSE(fire.IsEmitting());

    GetPlayer().ShowDamageEffect();
    // Waits for the flash to hide the hero, so that the meal and its glow fall into a dark phase.
    // The renderer must still be on at the end.
    ASSERT_TRUE(StepUntil([&] { return !Hero().IsVisible(); }, 1.f));
    Touch(AddEnemy("still_food", {3, 0, 3}));
    EXPECT_TRUE(fire.IsEmitting());
    StepSeconds(1.f);
    EXPECT_FALSE(fire.IsEmitting());
    EXPECT_TRUE(Hero().MainRenderer()->IsEnabled());
}

TEST_F(PlayerTest, RespawnCallsOffAHitThatHasNotLanded) {
    Enter("walker");
    EnemyCreature& predator = AddEnemy("predator", {0, 0, 4});
    int ups = 0;
    Player::OnUp.Add(this, [&] { ++ups; });
    // The hit is due in 0.2 seconds, but ShowDamageEffect() follows at once, and the hit must then
    // never land.
    GetPlayer().HandleDifficultInteraction(InteractionDamageBalance::EnemyIsStronger, predator, 0.f, {}, 0.2f);
    // Keeps the predator from walking up and biting by itself, which would cost health for another
    // reason.
    predator.StopMoving();
    GetPlayer().ShowDamageEffect();
    StepSeconds(2.f);
    EXPECT_EQ(Hero().Health(), 3);
    EXPECT_EQ(ups, 1);
}

TEST_F(PlayerTest, InvisibilityIsCountedAndKeepsHuntersAndDeathAway) {
    Enter("player");
    BaseGroundController::OnPlayerEnter.Raise();
    BaseGroundController::OnPlayerEnter.Raise();
    // Two entries and one exit leave the player hidden. A plain flag would already have been
    // cleared, and the hunter's touch would cost a point.
    BaseGroundController::OnPlayerExit.Raise();
    Touch(AddEnemy("hunter", {3, 0, 3}));
    // Its damage of 5 is more than the three health points, yet while hidden the hero eats it and
    // takes no harm.
    Touch(AddEnemy("still_food", {3, 0, -3}, R"("let": {"damage": 5})"));
    StepSeconds(1.5f);
    EXPECT_EQ(Hero().Health(), 3);
    EXPECT_EQ(Eaten(), 1);
    EXPECT_EQ(Hero().GetAnimator()->CurrentState().name, Creature::ANIMATION_DEFAULT_STATE);

    // The second exit brings the count to zero, and the next hunter bites again.
    BaseGroundController::OnPlayerExit.Raise();
    Touch(AddEnemy("hunter", {3, 0, 3}));
    EXPECT_EQ(Hero().Health(), 2);
}

TEST_F(PlayerTest, ALostFightWhileInvisibleCostsHealthAndTheNextVisibleHitKills) {
    Enter("walker");
    int restarts = 0;
    Level::OnRestart.Add(this, [&] { ++restarts; });
    Hero().SetHealth(1);
    BaseGroundController::OnPlayerEnter.Raise();
    // Stands far off, so the only contact is the one made by the direct call below.
    EnemyCreature& predator = AddEnemy("predator", {9, 0, 9}, R"("let": {"damage": 1})");
    GetPlayer().HandleDifficultInteraction(InteractionDamageBalance::EnemyIsStronger, predator, 0.f, {}, 0.f);
    StepSeconds(2.f);
    EXPECT_EQ(Hero().Health(), 0);
    // Health may reach zero while the player is hidden, but death waits. The next hit after the
    // exit brings the one restart.
    EXPECT_EQ(restarts, 0);

    BaseGroundController::OnPlayerExit.Raise();
    GetPlayer().HandleEasyInteraction(DropEnemy("still_food", {-9, 0, 9}, R"("let": {"damage": 1})"));
    EXPECT_TRUE(StepUntil([&] { return restarts == 1; }, 4.f));
}

TEST_F(PlayerTest, FrogFetchesFoodInTurnAlsoAfterADeathInMidShot) {
    Enter("frog");
    // Places food in the hero's own space, so it lies 3 in front whichever way the frog faces.
    const auto dropFly = [&](float x) -> EnemyCreature& {
        return AddEnemy("still_food", Hero().Owner().TransformPoint({x, 0, 3}));
    };
    dropFly(-0.5f);
    dropFly(0.5f);
    StepSeconds(1.5f);
    EXPECT_EQ(Eaten(), 2);

    EnemyCreature& escaped = dropFly(0.f);
    // The food's collider goes off when the shot takes hold of it, which marks the middle of a
    // shot.
    ASSERT_TRUE(StepUntil([&] { return !escaped.GetCollider()->IsEnabled(); }, 1.f));
    EnemySpawner::Instance().RemoveEnemy(&escaped, false, false);
    StepSeconds(1.f);
    EXPECT_EQ(Eaten(), 2) << "a target that left play is let go";

    EnemyCreature& spared = dropFly(0.f);
    ASSERT_TRUE(StepUntil([&] { return !spared.GetCollider()->IsEnabled(); }, 1.f));
    // A restart in mid-shot must let go of the food and give its collider back, so it can be
    // fetched again later.
    Level::OnRestart.Raise();
    EXPECT_TRUE(spared.GetCollider()->IsEnabled());
    Nudge();
    StepSeconds(1.f);
    EXPECT_EQ(Eaten(), 3);
}

TEST_F(PlayerTest, WoodStacksInThreeColumnsAndFliesNewestFirst) {
    Enter("wood_carrier", R"("let": {"startLoad": 2})");
    Touch(AddEnemy("still_food", {3, 0, 3}));
    SceneObject& back = *Hero().Owner().Find("Back");
    // The starting load of two and the one piece from the meal make three, one to a column.
    ASSERT_EQ(back.ChildCount(), 3);
    EXPECT_NEAR(Distance(back.Child(2).LocalPosition(), {0, 0.14f, 0.2f}), 0.f, 1e-4f);

    const Handle<SceneObject> site = Spawn(R"({"position": [4, 0, 0]})");
    std::vector<int> built;
    // Two parts that want two pieces each need four, and there are three. The first part is
    // finished with two and reported as 0; the third piece still flies to the site, but the second
    // part is not reported.
    const float seconds = back.GetComponent<CollectWoodsPlayerComponent>()->FlyToBuilding(
        {{site, {site, site}}, {site, {site, site}}}, [&](int part) { built.push_back(part); });
    // Child 2 came last and has to leave first, while child 0 is still on the back.
    ASSERT_TRUE(StepUntil([&] { return !back.Child(2).IsActiveSelf(); }));
    EXPECT_TRUE(back.Child(0).IsActiveSelf());
    StepSeconds(seconds);
    EXPECT_THAT(built, testing::ElementsAre(0)) << "the wood runs out in the second part";
    EXPECT_NEAR(Distance(back.Child(0).Position(), site->Position()), 0.f, 0.01f);
}

TEST_F(PlayerTest, APlayerThatReachesTheGoalWhileStruckDownGetsUpAndWins) {
    // The goal is reached right at the bite, in the middle of the fall and close to its end, since
    // each moment may meet another stage of dying.
    for (const float secondsFromBiteToGoal : {0.f, 0.5f, 0.95f}) {
        Enter("player");
        // Damage of 99 strikes the hero down whatever its health.
        GetPlayer().HandleEasyInteraction(DropEnemy("hunter", {9, 0, 9}, R"("let": {"damage": 99})"));
        StepSeconds(secondsFromBiteToGoal);
        RunningLevel().UpdateScore(100);
        StepSeconds(0.5f);
        // A second deadly bite after the goal must not undo the win.
        Touch(DropEnemy("hunter", {9, 0, 9}, R"("let": {"damage": 99})"));

        StepSeconds(1.4f);
        EXPECT_TRUE(RunningLevel().IsLevelEnded()) << secondsFromBiteToGoal;
        // The level has ended as a win: no death screen is open, and the hero may no longer be
        // steered.
        EXPECT_FALSE(IsOpen(WindowType::DeathScreen) || Hero().IsMoveAndRotateEnabled());
    }
}

}  // namespace game
