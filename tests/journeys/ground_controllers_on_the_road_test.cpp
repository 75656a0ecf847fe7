/*
 * Has a bot play shipped road levels, each chosen because a certain kind of ground controller
 * stands in it, and demands a win even though the player is struck down on the way. One table
 * feeds both tests: the first plays its levels, the second walks the registered classes and fails
 * for any kind of controller that the table leaves out. A new controller therefore needs a row
 * here.
 */
#include "core/level/level.h"
#include "creatures/creature/creature.h"
#include "creatures/player/player.h"
#include "engine/tween/tweens.h"
#include "game_support/game_test.h"
#include "harness/bot/bot.h"
#include "harness/gallery/road_level.h"
#include "world/chunks/creature_chunk.h"
#include "world/controllers/base_ground_controller.h"

namespace game {

// A kind of ground controller, and a shipped level in which it stands.
struct ControllerHome {
    // Compared with the registered class name, so it must match that letter for letter.
    std::string_view controller;
    harness::RoadLevel level;
};

void PrintTo(const ControllerHome& home, std::ostream* out) {
    *out << home.controller << " in " << home.level.Name();
}

const ControllerHome CONTROLLER_HOMES[] = {
    {"CircularMovement", {EvolutionState::Bacteria, 2}},
    {"AnimationColliderArea", {EvolutionState::Tiger, 1}},
    {"CanyonController", {EvolutionState::Lizard, 1}},
    {"BreakingTreeConstroller", {EvolutionState::Dino, 2}},
    {"BreakingRockController", {EvolutionState::DinoPredator, 1}},
    {"SpawnParticleOnTree", {EvolutionState::Squirrel, 1}},
    {"StoneJumpController", {EvolutionState::Tiger, 0}},
    {"TreeController", {EvolutionState::Squirrel, 0}},  // climbed
    {"TreeController", {EvolutionState::Monkey, 2}},    // shaken
    {"TreeController", {EvolutionState::KingKong, 0}},  // broken
    {"CampfireController", {EvolutionState::Neanderthal, 2}},
    {"BrazierController", {EvolutionState::Hunter, 2}},
    {"ChoppingTreeController", {EvolutionState::HumanBuilding, 0}},
    {"BuildHouseController", {EvolutionState::HumanBuilding, 1}},
    {"FarmLandController", {EvolutionState::Farming, 0}},
    {"MillController", {EvolutionState::Farming, 2}},
};

class AGroundControllersLevel : public GameTest, public testing::WithParamInterface<ControllerHome> {
protected:
    // Well into the level, and if possible while something has stopped the player. Hidden, it cannot be hurt.
    static bool IsGoodMomentToDie(Level& level) {
        const bool isStopped = !level.player->GetCreature().IsMoveAndRotateEnabled();
        // With a goal of 10, this holds from the fifth creature on, as 2 * 5 >= 10. Before that,
        // only the clock can bring the death: after 8 seconds while the player is held still,
        // after 18 otherwise.
        const bool isHalfWay = 2 * level.CreaturesConsumed() >= level.chunk->CreaturesEatenForWin();
        return !level.player->IsInvisible() && (isHalfWay || Time::Now() > (isStopped ? 8.f : 18.f));
    }
};

TEST_P(AGroundControllersLevel, IsWonAfterADeathInIt) {
    Application::Quit();
    GetParam().level.Stage({});
    harness::FrameMeter frames;
    frames.StepSeconds(1.f);
    // Without this, a level that had lost its controller would still be won, and prove nothing.
    ASSERT_TRUE(std::ranges::any_of(Scenes::FindAll<BaseGroundController>(), [](const Component* controller) {
        return controller->Class()->name == GetParam().controller;
    }));

    const Handle<Level> level = harness::RunningLevel();
    // Looks every tenth of a second. The flag lives in the closure and is set before the restart,
    // so this strikes only once; the bot may die by itself besides, hence at least one death
    // below.
    Tweens::After(level, 0.1f, [level, hasDied = false]() mutable {
        if (!hasDied && IsGoodMomentToDie(*level) && !std::exchange(hasDied, true)) level->RestartPlayer();
    }).Loops(Tween::ENDLESS);
    const harness::Bot::LevelResult result = harness::Bot(frames).PlayLevel(200.f);
    EXPECT_GE(result.deaths, 1);
    EXPECT_TRUE(result.won);
}

// Test names must differ, so a controller listed more than once needs a different level each time.
INSTANTIATE_TEST_SUITE_P(Road, AGroundControllersLevel, testing::ValuesIn(CONTROLLER_HOMES), [](const auto& test) {
    return fmt::format("{}In{}", test.param.controller, test.param.level.Name());
});

TEST(GroundControllersOnTheRoad, EveryKindHasALevel) {
    for (const ClassInfo* type : ClassInfo::All()) {
        // Asks the base, not the type itself, so that BaseGroundController is not expected in the
        // table.
        if (!type->construct || !type->base || !type->base->IsA("BaseGroundController")) continue;
        EXPECT_GT(std::ranges::count(CONTROLLER_HOMES, type->name, &ControllerHome::controller), 0) << type->name;
    }
}

}  // namespace game
