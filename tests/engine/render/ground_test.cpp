/*
 * Checks the look of the ground, the survey that tells what is where on it, its shading and the
 * props scattered over it. A camera looking straight down turns the ground into a small map, and
 * PlaceOf links a pixel of that map to a place in the world. This lets the tests compare what is
 * drawn with what the code says should be there.
 */
#include "engine/render/ground/ground.h"

#include "engine/render/camera.h"
#include "engine/render/ground/ground_survey.h"
#include "engine/render/ground/scatter.h"
#include "support/engine_test.h"

namespace engine {

class GroundTest : public EngineTest {
protected:
    static constexpr int SIDE = 160;

    // The world's x and z under a pixel of the map.
    static Vector2 PlaceOf(int column, int row) {
        // Forty units across 160 pixels make four pixels to a unit, and the half picks the pixel's
        // centre. Rows run down while z runs up: pixel (0, 0) is at (-19.875, 19.875).
        return Vector2(column + 0.5f - SIDE / 2, SIDE / 2 - row - 0.5f) / 4.0f;
    }
    Image Map() const { return camera.Capture(SIDE, SIDE); }

    Camera& camera = Spawn<Camera>(
        R"({"position": [0, 30, 0], "rotation": [90, 0, 0], "Camera": {"isOrthographic": true, "orthographicSize": 20}})");
};

TEST_F(GroundTest, EveryShippedStyleLooksTheSameOnTurnedTilesAsOnOneSheet) {
    Ground& sheet = Spawn<Ground>(R"({"Ground": {"size": 40}})");
    std::vector<Ground*> tiles;
    for (int corner = 0; corner < 4; ++corner) {
        const Quaternion turn = FromEuler(0, 90.0f * corner, 0);
        // The turn is applied to the offset and to the tile, so the four tiles of side 20 cover
        // the four quarters of the sheet, each facing another way. A pattern tied to a tile's own
        // axes would break at the seams.
        tiles.push_back(&Instantiate(sheet, turn * Vector3(10, 0, 10), turn));
        tiles.back()->size = Vector2(20);
    }
    for (const ResourceFile* file : Resources::List(GroundStyle::FOLDER)) {
        // Just one side gets the style while the other has none, so the sheet and the tiles never
        // cover each other in the map.
        const auto mapWith = [&](GroundStyle* onSheet, GroundStyle* onTiles) {
            sheet.style = onSheet;
            std::ranges::for_each(tiles, [onTiles](Ground* tile) { tile->style = onTiles; });
            return Map().pixels;
        };
        auto* style = Resources::Load<GroundStyle>(file->Path());
        const auto whole = mapWith(style, nullptr);
        const auto tiled = mapWith(nullptr, style);
        int differences = 0;
        for (std::size_t index = 0; index < whole.size(); ++index) {
            // Counts colour channels that differ clearly; smaller differences are let through as
            // rounding.
            differences += std::abs(whole[index] - tiled[index]) > 12;
        }
        // Permits fewer than 40 stray channel values over the whole map.
        EXPECT_LT(differences, SIDE / 4) << file->Path();
    }
}

TEST_F(GroundTest, TheSurveyFindsLandPathAndWaterWhereTheyArePainted) {
    // Land is pure green, path pure red and water pure blue, so a single channel tells which zone
    // was painted.
    Ground& ground = Spawn<Ground>(
        R"({"Ground": {"size": 40, "style": {"color": "#00ff00", "shade": "#00ff00", "scale": 1.3, "offset": [-70, 5], "path": {"color": "#ff0000", "shade": "#ff0000", "spacing": 9}, "water": {"amount": 0.3, "spacing": 9, "shallow": "#0000ff", "deep": "#0000ff", "foam": "#0000ff"}}}})");
    const PatchShape patches[] = {
        Spawn<GroundPatch>(R"({"position": [5, 0, 5], "GroundPatch": {"length": 9}})").Shape(),
        Spawn<GroundPatch>(R"({"position": [-9, 0, 0], "GroundPatch": {"kind": "Land", "radius": 5}})").Shape()};
    for (const PathLayout layout : {PathLayout::Trail, PathLayout::Web, PathLayout::Patches}) {
        ground.style->path.layout = layout;
        const Image map = Map();
        for (const auto& [zone, channel] :
             {std::pair(GroundZone::Path, 0), {GroundZone::Land, 1}, {GroundZone::Water, 2}}) {
            int surveyed = 0;
            int painted = 0;
            // A stride of 7 does not divide the 160 columns, so the samples shift from row to row
            // instead of forming straight lines.
            for (int pixel = 0; pixel < SIDE * SIDE; pixel += 7) {
                // The same patch shapes stand in the scene and are handed to the survey. Only
                // samples that the survey claims for the zone are counted.
                if (GroundSurvey::At(*ground.style, patches, PlaceOf(pixel % SIDE, pixel / SIDE)).IsIn(zone, 0.35f)) {
                    ++surveyed;
                    painted += map.At(pixel % SIDE, pixel / SIDE)[channel] > 150;
                }
            }
            // Without enough samples the equality below could hold for nothing, as 0 == 0.
            EXPECT_GT(surveyed, 100);
            EXPECT_EQ(painted, surveyed);
        }
    }
}

TEST_F(GroundTest, WhatStandsOnItShadesIt) {
    // Without blotches the two pictures should differ only by what the sphere does.
    Spawn(R"({"Ground": {"size": 40, "style": {"blotches": 0}}})");
    const Image bare = Map();
    Spawn(R"({"position": [0, 12, 0], "scale": 3, "ModelRenderer": {"model": {"shape": "Sphere"}}})");
    const Image shaded = Map();

    // The pixel shows about (4.1, 3.1) in x and z, and the one below about (-3.9, -3.4). Both are
    // clear of the sphere, whose radius is 1.5, so a darker green here is its shadow.
    EXPECT_LT(shaded.At(SIDE / 2 + 16, SIDE / 2 - 13)[1], bare.At(SIDE / 2 + 16, SIDE / 2 - 13)[1] - 20)
        << "away from the sun";
    EXPECT_EQ(shaded.At(SIDE / 2 - 16, SIDE / 2 + 13)[1], bare.At(SIDE / 2 - 16, SIDE / 2 + 13)[1]);
}

TEST_F(GroundTest, ScatterKeepsToItsZoneAndFollowsThePlaceOfItsTile) {
    Scatter& scatter = Spawn<Scatter>(
        R"({"Ground": {"size": 30, "style": "meadow"}, "Scatter": {"props": [{"model": {"shape": "Sphere"}, "count": 200}]}, "children": {"Camp": {"position": [8, 0, 0], "GroundPatch": {"kind": "Clearing", "radius": 5}}}})");
    const auto spots = [&scatter] {
        std::vector<Vector3> found;
        for (const Scatter::Copy& copy : scatter.Copies()) {
            // Relative to the tile, so that merely carrying the copies along with it would leave
            // the list unchanged.
            found.push_back(copy.center - scatter.Owner().Position());
        }
        return found;
    };
    const std::vector<Vector3> atHome = spots();
    ASSERT_GT(atHome.size(), 30u);
    for (const Vector3& spot : atHome) {
        EXPECT_GT(GroundSurvey::At(*Resources::Load<GroundStyle>("meadow"), {}, {spot.x, spot.z}).land, 0.0f);
        EXPECT_GE(Distance(spot, Vector3(8, 0, 0)), 5.0f);
    }

    scatter.Owner().SetPosition({0, 0, 30});
    // The pattern depends on where the tile stands, so neighbouring tiles do not repeat each
    // other.
    EXPECT_GT(Distance(spots().front(), atHome.front()), 0.1f);
    scatter.Owner().SetPosition(ZERO);
    // Exact equality: the same place must bring back the same spots, whatever happened in between.
    EXPECT_EQ(spots(), atHome);
}

}  // namespace engine
