/*
 * Builds a level with plain ground and no creatures of its own, and puts the player and chosen
 * enemies into it. Enter writes templates for the player and the first chunk, launches on an empty
 * save and starts the level; the other helpers need that running level. Describe turns a kind and
 * extra fields into the JSON for both player and enemies. Enemies are then spawned, registered
 * with the spawner and, through BeginLife, tied to the player and a spawn area.
 */
#include <ranges>

#include "core/level/level_manager.h"
#include "engine/physics/collider.h"
#include "engine/storage/store.h"
#include "game_support/arena_test.h"
#include "interface/hud/game/game_window.h"
#include "interface/windows/window_type.h"
#include "world/chunks/components/terrain_generation_component.h"
#include "world/chunks/creature_chunk.h"
#include "world/spawning/enemy_spawner.h"
#include "world/spawning/spawn_area.h"

namespace game {

namespace {

constexpr std::string_view ARENA = R"({
    "extends": "world/chunk",
    "let": {"state": "bacteria", "stage": "Bacteria", "fog": "#c4f4f4", "goal": 100, "tiles": ["world/plain_tile"],
            "food": "@creatures/enemies/meat"},
    "CreatureChunk": {"generationInfo": {"spawnThreshold": 2, "amountOfPregeneratedCreatures": 0}},
    "TerrainGenerationComponent": {"isOverridingTerrainGenerationInfo": true,
                                   "terrainGenerationInfo": {"viewDistance": [1, 1], "isBuildingNavMesh": true}}})";

}  // namespace

std::string ArenaTest::Describe(std::string_view folder, std::string_view kind, Vector3 position,
                                std::string_view fields, std::string_view model) {
    // The fields come without braces, so an empty string gives an empty object. They must hold no
    // "extends", by which the loop below tells the first piece from the rest.
    Json object = Json::parse(fmt::format("{{{}}}", fields));
    object["position"] = {position.x, position.y, position.z};
    for (const auto piece : std::views::split(kind, '+')) {
        // The first piece is the base and later ones are add-ons: "prey+ragdoll" for an enemy
        // gives creatures/enemies/prey, then creatures/add_ons/ragdoll.
        const std::string_view from = object.contains("extends") ? "creatures/add_ons/" : folder;
        object["extends"].push_back(std::string(from).append(piece.begin(), piece.end()));
    }
    // emplace keeps a key that is already there, so a model named in the fields wins over this
    // default.
    if (!model.empty()) object["let"].emplace("model", model);
    return object.dump();
}

void ArenaTest::Enter(std::string_view kind, std::string_view fields) {
    AddContent("templates/states/bacteria/player.json",
               Describe("creatures/players/", kind, ZERO, fields, "creatures/neanderthal"));
    AddContent("templates/states/bacteria/chunk_0.json", ARENA);
    // The templates must be in place before the scene loads, and the save is wiped so that no
    // earlier progress leads elsewhere. A failed ASSERT below leaves this function but not the
    // test that called it.
    Launch("SampleScene", [] { Store::DeleteAll(); });
    ASSERT_TRUE(Await(WindowType::GameScreen));
    Nudge();
    ASSERT_TRUE(RunningLevel().IsLevelActive());
    // Undoes whatever way the nudge that started the level has moved the player.
    Teleport(ZERO);
    Step(10);
}

void ArenaTest::Nudge() {
    GameWindow::OnJoystick.Raise({0.f, 0.01f});
}

void ArenaTest::Teleport(Vector3 position) {
    Hero().Owner().SetPosition(position);
    Hero().InitializePositionAndForwardRotation();
}

void ArenaTest::DieAndRespawn() {
    // The handler writes to a local variable, so it is registered under an owner that ends with
    // this call too.
    Object listener;
    bool isBack = false;
    Level::OnRestart.Add(&listener, [&] { isBack = true; });
    EnemyCreature& killer = AddEnemy("hunter", {3, 0, 3}, R"("let": {"damage": 99})");
    GetPlayer().HandleEasyInteraction(killer);
    // The killer leaves before the player is back, so that it cannot bite again.
    EnemySpawner::Instance().RemoveEnemy(&killer, true, false, true);
    ASSERT_TRUE(StepUntil([&] { return isBack; }));
    StepSeconds(1.f);
}

EnemyCreature& ArenaTest::DropEnemy(std::string_view kind, Vector3 position, std::string_view fields) {
    auto& enemy = Spawn<EnemyCreature>(Describe("creatures/enemies/", kind, position, fields, "creatures/dino"));
    Register(enemy);
    return enemy;
}

EnemyCreature& ArenaTest::AddEnemy(std::string_view kind, Vector3 position, std::string_view fields) {
    EnemyCreature& enemy = DropEnemy(kind, position, fields);
    // This is the difference from DropEnemy, whose enemy is registered but not initialised with a
    // target or an area.
    BeginLife(enemy);
    return enemy;
}

void ArenaTest::BeginLife(EnemyCreature& enemy) {
    const auto& areas = EnemySpawner::Instance().CurrentAreas();
    const auto distance = [&](const Handle<SpawnArea>& area) {
        return Distance(area->Position(), enemy.Owner().Position());
    };
    // The enemy belongs to the spawn area nearest to it. There must be at least one, since min has
    // no answer for an empty range.
    enemy.Initialize(Hero(), std::ranges::min(areas, {}, distance), 0.f, false, nullptr);
    enemy.SetEnabled(true);
    Register(enemy);
}

void ArenaTest::Register(EnemyCreature& enemy) {
    enemy.SetIsPregenerated(true);
    enemy.ToggleRenderers(true);
    EnemySpawner::Instance().RegisterExtraEnemy(&enemy);
}

void ArenaTest::Touch(EnemyCreature& enemy) {
    // Players without a child named Head touch with their own collider. The object chosen must
    // have one.
    const SceneObject* head = Hero().Owner().Find("Head");
    enemy.GetCreature().ForceTriggerEnter(*(head ? *head : Hero().Owner()).GetComponent<Collider>());
}

Level& ArenaTest::RunningLevel() {
    return *Handle(LevelManager::Instance().CurrentLevel());
}

}  // namespace game
