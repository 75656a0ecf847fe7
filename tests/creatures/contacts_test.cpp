/*
 * Plays out meetings between the player and other creatures in a running arena: eating, fights,
 * cooldowns, bites that repeat during contact, and a restart after defeat. A test enters a level
 * with one kind of player, adds an enemy and brings the two together by steering, by placing them
 * or with Touch. It then lets time pass and reads health, states and the eaten count. Outcomes
 * arrive some time after the contact, so the waiting times belong to what is tested.
 */
#include "core/level/level.h"
#include "creatures/behaviour/state.h"
#include "creatures/enemy/enemy_creature.h"
#include "game_support/arena_test.h"
#include "world/chunks/components/chunk_collision_component.h"
#include "world/chunks/creature_chunk.h"
#include "world/spawning/enemy_spawner.h"

namespace game {

using ContactsTest = ArenaTest;

TEST_F(ContactsTest, RunningIntoFoodEatsItOnce) {
    // The food is worth 3, and running on through it must not count it again. The same total is
    // expected in both rounds, so Enter has to start the count afresh.
    for (const char* kind : {"player", "walker"}) {
        Enter(kind);
        AddEnemy("still_food", {0, 0, 3}, R"("let": {"worth": 3})");
        HoldStick({0, 1});
        StepSeconds(1.5f);
        EXPECT_EQ(Eaten(), 3) << kind;
    }
}

TEST_F(ContactsTest, FightsGoBySizeUnlessThePlayerComesFromBehind) {
    struct Case {
        int size;
        float heading;  // of an enemy that stands ahead of the player
        int playerHealth;
        int enemyHealth;
    };
    Enter("walker");
    // Heading 180 faces the player. Sizes 0 and 1 lose a health point, while size 2 wins from the
    // front and from the side. With heading 0 its back is turned, and even the larger enemy loses.
    for (const Case& fight : {Case{0, 180, 3, 2}, {1, 180, 3, 2}, {2, 180, 2, 3}, {2, 90, 2, 3}, {2, 0, 3, 2}}) {
        SCOPED_TRACE(fmt::format("size {}, heading {}", fight.size, fight.heading));
        // All cases share one level, so damage from the previous fight has to be undone before the
        // next.
        Hero().ResetHealthBar();
        EnemyCreature& enemy = AddEnemy("fighter", Here() + FORWARD * 3.f,
                                        fmt::format(R"("let": {{"size": {}, "damage": 1, "health": 3}})", fight.size));
        enemy.Owner().SetEulerAngles(UP * fight.heading);
        Touch(enemy);
        // The fight locks the player from the touch until the blow is settled, and both sides must
        // be free again within the second that follows.
        EXPECT_FALSE(Hero().IsMoveAndRotateEnabled());
        StepSeconds(1.f);
        EXPECT_EQ(Hero().Health(), fight.playerHealth);
        EXPECT_EQ(enemy.GetCreature().Health(), fight.enemyHealth);
        EXPECT_TRUE(Hero().IsMoveAndRotateEnabled());
        EXPECT_NE(enemy.CurrentState(), State::Stop);
        EnemySpawner::Instance().RemoveEnemy(&enemy, false, false, true);
    }
}

TEST_F(ContactsTest, CooldownRefusesASecondFight) {
    Enter("walker");
    EnemyCreature& first = AddEnemy("fighter", {-3, 0, 3});
    EnemyCreature& second = AddEnemy("fighter", {3, 0, 3});
    Touch(first);
    // State::Stop marks an enemy held in a fight. The second one is turned away right after the
    // first touch but accepted half a second later.
    Touch(second);
    EXPECT_NE(second.CurrentState(), State::Stop);
    StepSeconds(0.5f);
    Touch(second);
    EXPECT_EQ(second.CurrentState(), State::Stop);
}

TEST_F(ContactsTest, UnmarkedEnemiesFollowTheLevelsRule) {
    Enter("player");
    auto& rule = *RunningLevel().CurrentCreatureChunk()->GetChunkComponent<ChunkCollisionComponent>();
    // The expected count is a running total over one level: the first two rules add nothing and
    // the last two add one each.
    for (const auto& [type, eaten] : {std::pair{DamageType::None, 0},
                                      {DamageType::DamageWhenInArea, 0},
                                      {DamageType::DamageBoth, 1},
                                      {DamageType::DamageWhoStronger, 2}}) {
        rule.damageType = type;
        Touch(AddEnemy("enemy", {3, 0, 3}));
        StepSeconds(0.5f);
        EXPECT_EQ(Eaten(), eaten) << EnumName(type);
    }
}

TEST_F(ContactsTest, ToughPreyIsBittenForAsLongAsTheTouchLasts) {
    Enter("player");
    // Placed within reach, so the bites start without any steering. Health must stay at 2 while
    // the prey is out of reach, and the remaining bites follow once it is back.
    EnemyCreature& prey = AddEnemy("still_food+tough", Here() + FORWARD * 0.5f, R"("let": {"health": 4})");
    ASSERT_TRUE(StepUntil([&] { return prey.GetCreature().Health() == 2; }, 3.f));
    prey.Owner().SetPosition({3, 0, 3});
    StepSeconds(2.f);
    EXPECT_EQ(prey.GetCreature().Health(), 2);

    prey.Owner().SetPosition(Here());
    EXPECT_TRUE(StepUntil([&] { return Eaten() == 1; }, 3.f));
}

TEST_F(ContactsTest, PredatorHuntsThePlayerDownAndTheLevelStartsAgain) {
    Enter("walker");
    // With one point left the first strike is deadly. The waits below then follow the predator
    // through chase, retreat and restart in that order, and health is back at 3 afterwards.
    Hero().SetHealth(1);
    bool isRestarted = false;
    Level::OnRestart.Add(this, [&] { isRestarted = true; });
    EnemyCreature& predator = AddEnemy("predator", {0, 0, 4});
    ASSERT_TRUE(StepUntil([&] { return predator.CurrentState() == State::NavMeshPursuit; }, 1.f));
    ASSERT_TRUE(StepUntil([&] { return predator.CurrentState() == State::NavMeshEscape; }, 5.f));
    ASSERT_TRUE(StepUntil([&] { return isRestarted; }, 5.f));
    EXPECT_EQ(Hero().Health(), 3);
    EXPECT_TRUE(Hero().IsMoveAndRotateEnabled());
}

TEST_F(ContactsTest, HunterStrikesAgainOnlyWhileThePlayerStaysOnIt) {
    Enter("player");
    // Zero speeds pin the hunter in place, so contact depends only on where the test puts it.
    EnemyCreature& hunter = AddEnemy("hunter", {0, 0, 0.5f}, R"("let": {"speed": 0, "chaseSpeed": 0})");
    ASSERT_TRUE(StepUntil([&] { return Hero().Health() == 2; }, 1.f));
    // Half a second is too short for a second strike, which then comes within three more seconds
    // of unbroken contact.
    StepSeconds(0.5f);
    EXPECT_EQ(Hero().Health(), 2);
    ASSERT_TRUE(StepUntil([&] { return Hero().Health() == 1; }, 3.f));
    hunter.Owner().SetPosition(Here() + Vector3(4, 0, 0));
    StepSeconds(3.f);
    EXPECT_EQ(Hero().Health(), 1);
}

TEST_F(ContactsTest, FightIsGivenUpWhenTheEnemyLeavesPlay) {
    Enter("walker");
    EnemyCreature& predator = AddEnemy("predator", {0, 0, 3});
    // Facing the player rules out an attack from behind, so a finished fight could have cost
    // health.
    predator.Owner().LookAt(Here());
    Touch(predator);
    // The enemy is taken out before its blow lands. The lock must be lifted within two frames, and
    // the following second shows that no late damage arrives.
    EnemySpawner::Instance().RemoveEnemy(&predator, true, false);
    Step(2);
    EXPECT_TRUE(Hero().IsMoveAndRotateEnabled());
    StepSeconds(1.f);
    EXPECT_EQ(Hero().Health(), 3);
}

}  // namespace game
