/*
 * Builds a small world out of JSON templates for tests to walk around in. The constructor
 * registers the templates, and Build spawns a chunk from them, takes the player from it and hands
 * both to the terrain generator and the enemy spawner, which are shared instances. MoveTo and
 * Respawn use the player handle that Build fills, so a test calls Build first. Tests vary the
 * world by passing JSON fragments, which are spliced into the templates as text.
 */
#pragma once

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include "creatures/creature/creature.h"
#include "creatures/enemy/enemy_creature.h"
#include "creatures/player/player.h"
#include "game_support/matchers.h"
#include "game_support/publisher.h"
#include "support/engine_test.h"
#include "world/chunks/components/on_bonus_level_component.h"
#include "world/chunks/components/terrain_generation_component.h"
#include "world/chunks/creature_chunk.h"
#include "world/spawning/enemy_spawner.h"
#include "world/terrain/ground_chunk.h"
#include "world/terrain/terrain_generator.h"

namespace game {

// The world's services with no level around them. Tiles are 10 wide, cells 10 with 16 places for food, and the player
// moves only when a test moves it. The templates test/{player,food,hunter,berry,tile} are there to build from.
class WorldTest : public EngineTest {
protected:
    WorldTest() {
        AddCreature("player", "players/player");
        AddCreature("food", "enemies/flocking_food");
        AddCreature("hunter", "enemies/hunter");
        AddCreature("berry", "enemies/still_food");
        AddTile("tile");
        // The entries under "let" and the chunk's members are defaults: a test overrides them
        // through the fragment it gives to Build or SpawnChunk.
        AddContent("templates/test/chunk.json", R"({"abstract": true, "extends": "world/chunk",
            "let": {"state": "test", "stage": "Fish", "fog": "#ffffff", "food": "@test/food", "tiles": ["test/tile"]},
            "CreatureChunk": {"mergeTemplate": null, "playerCreatureTemplatePath": "test/player", "isNeedResetChunksAroundPlayer": false,
                "generationInfo": {"size": 10, "sizeOfGrid": 2, "spawnThreshold": 1, "amountOfPregeneratedCreatures": 0,
                    "xViewDistance": 1, "yViewDistance": [1, 1], "noEnemiesSpawnRadius": 0, "hunterSpawnChance": 1,
                    "hunterTemplate": "@test/hunter"}},
            "DifferenceCreatureScaleChunkComponent": null,
            "TerrainGenerationComponent": {"terrainChunksInfo": {"chunkWidth": 10}}})");
    }

    // `members` and `onSurface` are members of JSON objects, without the braces.
    void AddTile(std::string_view name, std::string_view members = {}, std::string_view onSurface = {}) {
        // Doubled braces are literal braces to fmt. `onSurface` lands among the children of
        // "Surface", while `members` follows "children" at the top level of the tile.
        AddContent(fmt::format("templates/test/{}.json", name),
                   fmt::format(R"({{"extends": "world/tile", "let": {{"width": 10}},
                                   "children": {{"Surface": {{"children": {{{}}}}}}}{}}})",
                               onSurface, AfterComma(members)));
    }

    // The services are spawned with the first chunk and reused by later ones, so a test can build
    // repeatedly without a second generator.
    CreatureChunk& SpawnChunk(std::string_view members = {}) {
        if (!TerrainGenerator::IsInstanceExist()) Spawn(R"({"extends": "world/services"})");
        return Spawn<CreatureChunk>(fmt::format(R"({{"extends": "test/chunk"{}}})", AfterComma(members)));
    }

    void Build(std::string_view chunkMembers = {}) {
        DestroyOwner(chunk);
        // Has to precede Terrain() and Spawner() below, because SpawnChunk is what creates the
        // services when there are none yet.
        chunk = SpawnChunk(chunkMembers);
        player = chunk->PlayerCreature()->Owner().GetComponent<Player>();
        Terrain().Initialize(*player, chunk->EvolutionStage(), chunk->GetChunkComponent<TerrainGenerationComponent>(),
                             chunk->GetGenerationInfo(), nullptr, nullptr, chunk->IsNeedResetChunksAroundPlayer(),
                             false);
        Spawner().Initialize(player->GetCreature(), 0.f, *chunk, chunk->GetGenerationInfo(), nullptr, nullptr);
    }

    // The single step lets the world react to the new position before the test looks at it.
    void MoveTo(float x, float z) {
        player->Owner().SetPosition({x, 0.f, z});
        Step();
    }

    // Clears the old areas and tiles while the player is still at the old place, then moves the
    // player to the origin and forces both services to rebuild there. Updating before the move
    // would fill the surroundings of the old position.
    void Respawn() {
        Spawner().ToggleOffAllAreas();
        Terrain().ToggleOffAll();
        Terrain().ClearPregenerated();
        player->Owner().SetPosition(ZERO);
        Terrain().ForceUpdateMap();
        Spawner().ForceUpdate();
        Step();
    }

    // Coordinates count tiles and not units. Gives nullptr when no existing tile has them, so a
    // test can also check for absence.
    static GroundChunk* TileAt(int x, int y) {
        for (const ChunkGroundObject& tile : Terrain().ExistedChunks()) {
            if (tile.groundChunk->PositionInWorld() == Vector2Int(x, y)) return tile.groundChunk;
        }
        return nullptr;
    }

    static TerrainGenerator& Terrain() { return TerrainGenerator::Instance(); }
    static EnemySpawner& Spawner() { return EnemySpawner::Instance(); }
    static void SetRemote(const std::string& key, const Json& value) { ChangeGameSettings(Json{{key, value}}.dump()); }

    Handle<CreatureChunk> chunk;
    Handle<Player> player;

private:
    // Puts a comma before members that follow others in an object: `"a": 1` becomes `, "a": 1`. An
    // empty text stays empty, as a trailing comma would break the JSON.
    static std::string AfterComma(std::string_view members) {
        return members.empty() ? "" : ", " + std::string(members);
    }

    void AddCreature(std::string_view name, std::string_view base) {
        AddContent(fmt::format("templates/test/{}.json", name),
                   fmt::format(R"({{"extends": "creatures/{}", "let": {{"model": "prey/microbe"}}}})", base));
    }
};

}  // namespace game
