/*
 * Takes enemies through a whole life: calm, flight, hunt, fight, death, scoring and reuse. Enemies
 * are built from a named kind, with add-ons joined by "+", and JSON overrides; the tests then let
 * their behaviour run or call the contact handlers directly with the player. Results are read from
 * the enemy's state, health and position and from the score in Eaten(). Several tests use Reuse()
 * to begin a second life on the same object, where nothing that was pending or changed in the
 * first may show.
 */
#include "core/camera/camera_shaker.h"
#include "creatures/behaviour/state.h"
#include "creatures/contacts/interaction_damage_balance.h"
#include "creatures/creature/creature.h"
#include "creatures/creature/movement_type.h"
#include "creatures/effects/effect_handler.h"
#include "creatures/enemy/enemy_creature.h"
#include "creatures/ragdoll/ragdoll.h"
#include "creatures/reactions/spawn_food_on_death_enemy_creature_component.h"
#include "engine/animation/animator.h"
#include "engine/render/material.h"
#include "engine/render/renderer.h"
#include "game_support/arena_test.h"
#include "world/controllers/base_ground_controller.h"
#include "world/spawning/enemy_spawner.h"

namespace game {

class EnemyTest : public ArenaTest {
protected:
    void SetUp() override { Enter("walker"); }

    // Takes it out of play and begins another life, as the spawner's pool does.
    void Reuse(EnemyCreature& enemy, Vector3 position) {
        // The old life ends before the enemy is moved, and BeginLife() comes last, so the new life
        // starts with its place and colliders already set.
        EnemySpawner::Instance().RemoveEnemy(&enemy, false, false);
        enemy.Owner().SetPosition(position);
        enemy.ToggleColliders(true);
        BeginLife(enemy);
    }

    float DistanceTo(const EnemyCreature& enemy) { return Distance(enemy.Owner().Position(), Here()); }
};

TEST_F(EnemyTest, PreyRunsFromThePlayerAndCalmsDown) {
    // The two kinds flee and rest in different states, one by flocking and one on the nav mesh, so
    // each case carries its own pair.
    struct Case {
        const char* kind;
        State fleeing;
        State calm;
    };
    for (const Case& prey : {Case{"escaping_food", State::Escape, State::FlockingIdle},
                             {"prey", State::NavMeshEscape, State::NavMeshIdle}}) {
        SCOPED_TRACE(prey.kind);
        EnemyCreature& enemy = AddEnemy(prey.kind, {0, 0, 2.5f});
        // Read before the first step, while the enemy has not yet reacted to the player.
        const float calmSpeed = enemy.GetCreature().CurrentSpeed();
        Step(2);
        EXPECT_EQ(enemy.CurrentState(), prey.fleeing);
        EXPECT_GT(enemy.GetCreature().CurrentSpeed(), calmSpeed);
        ASSERT_TRUE(StepUntil([&] { return enemy.CurrentState() == prey.calm; }, 3.f));
        EXPECT_GT(DistanceTo(enemy), 3.9f);
        // Compared exactly: the faster pace of the flight must be taken back in full.
        EXPECT_EQ(enemy.GetCreature().CurrentSpeed(), calmSpeed);
    }
}

TEST_F(EnemyTest, HunterBitesAndMovesOnAfterwardsAlsoWithoutAnArea) {
    EnemyCreature& hunter = AddEnemy("hunter", {0, 0, -4});
    // Takes the hunter's area away, so moving on after the bite has to work without one.
    hunter.SetNewAres(nullptr);
    // The hunter stops when it has bitten, so this state marks the moment at which the hero's
    // health is read.
    ASSERT_TRUE(StepUntil([&] { return hunter.CurrentState() == State::Stop; }, 4.f));
    EXPECT_EQ(Hero().Health(), 2);
    const Vector3 bitAt = hunter.Owner().Position();
    StepSeconds(1.2f);
    // Stop must be a passing state: 1.2 seconds later the hunter has gone on by more than 1.
    EXPECT_GT(Distance(hunter.Owner().Position(), bitAt), 1.f);
    EXPECT_EQ(hunter.GetCreature().Health(), 1);
}

TEST_F(EnemyTest, PredatorLosesAHiddenPlayerAndFleesWhenWeak) {
    EnemyCreature& predator = AddEnemy("predator", {0, 0, 4.5f});
    Step(2);
    ASSERT_EQ(predator.CurrentState(), State::NavMeshPursuit);
    // Raised by hand, this hides the player without any special ground in the level.
    BaseGroundController::OnPlayerEnter.Raise();
    Step(3);
    EXPECT_EQ(predator.CurrentState(), State::NavMeshIdle);

    // Makes the player visible again first, so that the change of state can be put down to the
    // lowered health.
    BaseGroundController::OnPlayerExit.Raise();
    predator.GetCreature().SetHealth(1);
    Step(2);
    EXPECT_EQ(predator.CurrentState(), State::NavMeshEscape);
}

TEST_F(EnemyTest, EnemiesClearTheStageAtTheLevelsEndAndIgnoreFights) {
    for (const char* kind : {"flocking_food", "fighter"}) {
        EnemyCreature& enemy = AddEnemy(kind, {0, 0, 2.5f});
        enemy.LevelEnded(true);
        // A fight the player would win, without a delay. After LevelEnded() it must do nothing:
        // the enemy takes no collision lock and goes on leaving, from 2.5 away to more than 7.
        enemy.HandleDifficultInteraction(InteractionDamageBalance::PlayerIsStronger, GetPlayer(), 0.f);
        EXPECT_FALSE(enemy.IsCollisionLocked());
        StepSeconds(1.5f);
        EXPECT_GT(DistanceTo(enemy), 7.f) << kind;
    }
}

TEST_F(EnemyTest, WithoutAnAgentItKeepsItsModeAfterAFight) {
    // Health 3 lets the enemy come through both fights, so its state and movement mode can be
    // checked after each.
    EnemyCreature& enemy = AddEnemy("flocking_food", {3, 0, 3}, R"("let": {"health": 3})");
    for (const auto balance : {InteractionDamageBalance::Equal, InteractionDamageBalance::EnemyIsStronger}) {
        enemy.HandleDifficultInteraction(balance, GetPlayer(), 0.f);
        EXPECT_EQ(enemy.CurrentState(), State::FlockingIdle);
        EXPECT_EQ(enemy.GetCreature().GetMovementType(), MovementType::Transform);
    }
}

TEST_F(EnemyTest, ItIsKilledAndScoredOnceAndStaysDown) {
    EnemyCreature& enemy =
        AddEnemy("fighter", {3, 0, 3}, R"("let": {"health": 1, "worth": 2}, "EnemyCreature": {"delayToDisable": 0.5})");
    enemy.HandleDifficultInteraction(InteractionDamageBalance::Equal, GetPlayer(), 0.f);
    ASSERT_TRUE(StepUntil([&] { return !enemy.IsAlive(); }, 2.f));
    EXPECT_EQ(enemy.CurrentState(), State::Stop);
    // Contact with an enemy that is already down, before the 0.5 of delayToDisable is over.
    // ForceKill() then tries once more after that time. With a worth of 2 the score must stay 2; a
    // second kill would make it 4.
    enemy.HandleEasyInteraction(GetPlayer());
    StepSeconds(1.f);
    enemy.ForceKill();
    EXPECT_EQ(Eaten(), 2);
}

TEST_F(EnemyTest, DelayedHitLocksContactsOnlyUntilItLands) {
    EnemyCreature& enemy =
        AddEnemy("still_food", {3, 0, 3},
                 R"("let": {"health": 3}, "EnemyCreature": {"hasCollisionDelay": true, "collisionDelay": 0.2})");
    for (const int health : {2, 1}) {
        // Two touches at once cost one point, because the first locks contacts until its hit lands
        // after 0.2. The second pass shows that the lock opens again: health goes from 3 to 2 to
        // 1.
        Touch(enemy);
        Touch(enemy);
        StepSeconds(0.3f);
        EXPECT_EQ(enemy.GetCreature().Health(), health);
    }
}

TEST_F(EnemyTest, NothingOfOneLifeReachesTheNext) {
    EnemyCreature& enemy =
        AddEnemy("flocking_food+ragdoll", {3, 0, 3}, R"("Creature": {"isTakingDamageAnimationEnabled": true})");
    const Ragdoll& ragdoll = *enemy.Owner().GetComponent<Ragdoll>();
    // Each entry leaves the old life at another point: with a hit due in 0.3, just after a hit,
    // and just after being eaten.
    const Action interruptions[] = {
        [&] { enemy.HandleDifficultInteraction(InteractionDamageBalance::PlayerIsStronger, GetPlayer(), 0.3f); },
        [&] { enemy.HandleDifficultInteraction(InteractionDamageBalance::PlayerIsStronger, GetPlayer(), 0.f); },
        [&] { enemy.HandleEasyInteraction(GetPlayer()); },
    };
    for (const Action& interrupt : interruptions) {
        // Worth and the special mark are changed so that a value carried over would differ from
        // the fresh one.
        enemy.ForceOverrideWorth(9);
        enemy.SetIsSpecial(true);
        interrupt();
        Reuse(enemy, {3, 0, 3});
        EXPECT_FALSE(enemy.IsCollisionLocked() || enemy.IsSpecial() || ragdoll.IsRagdollEnabled());
        EXPECT_EQ(enemy.Worth(), 1);
        // Longer than the 0.3 of the delayed hit, so one left over from the old life would land in
        // this time and lower the health.
        StepSeconds(1.3f);
        EXPECT_EQ(enemy.GetCreature().Health(), 1);
        // The new life must also be able to move, not only carry the right values.
        EXPECT_GT(Distance(enemy.Owner().Position(), {3, 0, 3}), 0.3f);
    }
    // All three lives were cut off before their death could count, so none may score, not even
    // late.
    EXPECT_EQ(Eaten(), 0);
}

TEST_F(EnemyTest, AfterHidingAtALevelsEndItIsReusedInItsOwnMovementMode) {
    EnemyCreature& enemy = AddEnemy("still_food", {3, 0, 3}, R"("Creature": {"movementType": "None"})");
    enemy.LevelEnded(true);
    // Leaving the stage must not change the authored mode for good: after disabling, the enemy is
    // back at None.
    enemy.DisableEnemy();
    EXPECT_EQ(enemy.GetCreature().GetMovementType(), MovementType::None);
}

TEST_F(EnemyTest, DeathEffectHasThisLifesScaleAndReturnsToItsPool) {
    EnemyCreature& enemy = AddEnemy("still_food", {3, 0, 3}, R"("let": {"burst": "@effects/splash"})");
    for (int life = 0; life < 2; ++life) {
        // Added in both lives and expected to give 2 each time; a sum carried over from the first
        // life would make the second effect larger.
        enemy.AddToDeathParticleScale(2.f);
        enemy.ForceKill();
        Reuse(enemy, {3, 0, 3});
        const auto effects = Scenes::FindAll<EffectHandler>();
        const auto splash =
            std::ranges::find(effects, "splash(Clone)", [](EffectHandler* e) { return e->Owner().Name(); });
        ASSERT_NE(splash, effects.end());
        EXPECT_EQ((*splash)->Owner().LocalScale().x, 2.f);
        StepSeconds(3.1f);
        // The effect is only switched off and still exists, which is what lets a pool hand it out
        // again.
        EXPECT_FALSE((*splash)->Owner().IsActiveSelf());
    }
}

TEST_F(EnemyTest, RagdollFliesWithTheBlowAndIsScoredWhenItHasLain) {
    EnemyCreature& enemy = AddEnemy("prey+ragdoll", {0, 0, 3});
    // The torso is watched because the ragdoll's bodies carry the blow, not the enemy's root
    // object.
    const SceneObject& torso = *enemy.Owner().Find("Model/Torso");
    Step();
    const Vector3 start = torso.Position();
    Touch(enemy);
    StepSeconds(0.9f);
    // Only movement along the hero's forward direction counts, so falling over or sideways would
    // not pass.
    EXPECT_GT(Dot(torso.Position() - start, Hero().Owner().Forward()), 1.f);
    EXPECT_GT(torso.Position().y, 0.f);
    // Nothing is scored 0.9 seconds after the touch, while the body is still about; by 1.3 seconds
    // the point must be there.
    EXPECT_EQ(Eaten(), 0);
    StepSeconds(0.4f);
    EXPECT_EQ(Eaten(), 1);
}

TEST_F(EnemyTest, AddOnsReactOnAnEnemyThatWasOnlyPlaced) {
    // DropEnemy() is used here in place of AddEnemy(), to show that the add-ons work without the
    // start that a spawned enemy gets.
    EnemyCreature& enemy =
        DropEnemy("still_food+flinch+slow_down+skeleton+camera_shake", {3, 0, 3}, R"("let": {"health": 5})");
    const SceneObject& model = *enemy.Owner().Find("Model");
    const auto rimPower = [&] { return enemy.GetCreature().MainRenderer()->OwnMaterial().rimPower; };
    // Four bites leave one of the five health points, so the reactions to a hit are seen on a
    // living enemy and the touch further down is the deadly one.
    for (int bite = 0; bite < 4; ++bite) Touch(enemy);
    EXPECT_FLOAT_EQ(enemy.GetCreature().SlowDownRate(), 0.9f);
    Step(6);
    EXPECT_GT(model.LocalPosition().y, 0.2f);
    EXPECT_LT(rimPower(), 5.f);
    StepSeconds(3.f);
    // Everything has to return to its exact resting value, or the shifts would build up from hit
    // to hit.
    EXPECT_EQ(model.LocalPosition().y, 0.f);
    EXPECT_EQ(rimPower(), 10.f);
    EXPECT_EQ(enemy.GetCreature().SlowDownRate(), 0.f);

    int shakes = 0;
    CameraShaker::OnNeedShake.Add(this, [&] { ++shakes; });
    Touch(enemy);
    // The bones are looked for from the top of the scene and not below the enemy.
    const SceneObject* bones = Scenes::Active().Top().Find("bones(Clone)");
    ASSERT_TRUE(bones && bones->IsActiveSelf());
    EXPECT_EQ(shakes, 1);
    // Enabling the enemy again must clear away the bones of its last death.
    enemy.EnableEnemy(true);
    EXPECT_FALSE(bones->IsActiveSelf());
}

TEST_F(EnemyTest, EachFoodRingKeepsItsOwnTime) {
    EnemyCreature& enemy =
        AddEnemy("still_food+food_ring", {0, 0, 6}, R"("SpawnFoodOnDeathEnemyCreatureComponent": {"destroyDelay": 3})");
    // Searches anew on each call, so pieces that were eaten or have run out drop off the list.
    const auto meat = [&] {
        auto found = Scenes::FindAll<EnemyCreature>();
        std::erase_if(found, [](EnemyCreature* item) { return item->Owner().Name() != "meat(Clone)"; });
        return found;
    };
    enemy.ForceKill();
    Touch(*meat().at(0));
    // The one point is for the enemy itself; the touched piece is still flying and adds nothing.
    EXPECT_EQ(Eaten(), 1) << "it cannot be eaten in flight";
    StepSeconds(2.f);
    for (const EnemyCreature* item : meat()) {
        EXPECT_NEAR(item->Owner().Position().y, 0.f, 0.1f);
        EXPECT_NEAR(Distance(item->Owner().Position(), {0, 0, 6}), 2.2f, 1.f);
    }
    Touch(*meat().at(0));
    EXPECT_EQ(Eaten(), 2);

    Reuse(enemy, {0, 0, 6});
    enemy.ForceKill();
    StepSeconds(2.f);
    // The first ring is now 4 seconds old and past its destroyDelay of 3, while the second is 2
    // seconds old and still has its four pieces. Two seconds later the second is 4 old and gone as
    // well. A clock shared by both would fail one of the two checks.
    EXPECT_EQ(meat().size(), 4u);
    StepSeconds(2.f);
    EXPECT_EQ(meat().size(), 0u);
}

TEST_F(EnemyTest, CoinsShareTheirModelAndGiveItBackUnchanged) {
    EnemyCreature& first = DropEnemy("coin", {3, 0, 3});
    const Handle<Material> own = first.Owner().GetComponentInChildren<Renderer>()->SharedMaterial();
    // The renderers are off while the material changes, so the new material has to be applied when
    // the model is shown again.
    first.ToggleRenderers(false);
    first.GetCreature().SetMaterial(Resources::Load<Material>("unlit"));
    first.ToggleRenderers(true);
    Renderer* model = first.Owner().GetComponentInChildren<Renderer>();
    ASSERT_TRUE(model && own != model->SharedMaterial());

    Touch(first);
    // Comparing pointers shows that the second coin got the very model the first gave back, and
    // the next line that it came with its first material.
    EXPECT_EQ(DropEnemy("coin", {-3, 0, 3}).Owner().GetComponentInChildren<Renderer>(), model);
    EXPECT_TRUE(own == model->SharedMaterial());
}

}  // namespace game
