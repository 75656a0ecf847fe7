/*
 * Checks the model baker from JSON source to finished file. The fixture writes sources into a
 * temporary folder, bakes that whole folder and reads the results back, so the tests judge what
 * lands on disk. They cover geometry, bones and paint, inheritance between models, rebaking only
 * what changed, fault messages, and the reader's refusal of damaged data.
 */
#include "bake/models/model_baker.h"

#include "bake/bakery.h"
#include "bake/sources.h"
#include "engine/render/model_data.h"
#include "support/engine_test.h"

namespace bake {
namespace {

using engine::ModelData;
using engine::ModelVertex;
using engine::Vector3;
using testing::ElementsAre;
using testing::HasSubstr;

// The body is a ball from y 0.5 to 1.5, with a leg at x 0.3 mirrored to the other side. The blue
// box spans y 1.2 to 2, so it paints just the top of the ball. The height limits in the creature
// test depend on these numbers.
constexpr std::string_view WALKER = R"({"plan": "two_legged", "triangles": 500, "palette": {"skin": "#ff0000"},
    "bones": {"leg": [0.3, 0.6, 0]},
    "parts": [{"color": "skin", "shapes": [{"ball": [0, 1, 0], "r": 0.5},
                                           {"limb": [[0.3, 0.6, 0, 0.12], [0.3, 0.1, 0, 0.12]], "bone": "leg", "mirror": true}],
               "paint": [{"box": [0, 1.6, 0], "r": [1, 0.4, 1], "color": "#0000ff"}]}],
    "blendShapes": {"fed": [{"ball": [0, 1, 0], "r": 0.55, "soft": 0.2, "scale": 2}]}})";

class ModelBaking : public engine::EngineTest {
protected:
    void Write(const std::string& name, std::string_view text) { ReplaceFile(Source(name), text); }
    std::filesystem::path Source(const std::string& name) { return TemporaryFolder() / "in/models" / (name + ".json"); }

    // Runs one bake over everything under "in". An empty cache name means no cache folder, and
    // repeated calls with the same output name build on what the earlier ones left there.
    BakeReport Bake(const std::string& output = "out", const std::string& cache = "") {
        const ModelBaker baker;
        const std::array<const Baker*, 1> bakers{&baker};
        const std::filesystem::path& top = TemporaryFolder();
        return BakeContent(bakers, {top / "in", top / output, cache.empty() ? "" : top / cache});
    }

    // Looks in "out" only, so results baked to another output folder are not seen here.
    std::optional<std::string> Bytes(const std::string& name) {
        return engine::ReadWholeFile(TemporaryFolder() / "out/models" / (name + ".model"));
    }

    // Each call overwrites the same source. Other sources already written are baked too, and a
    // fault in one of them also fails the check.
    ModelData Baked(std::string_view text) {
        Write("subject", text);
        EXPECT_THAT(Bake().faults, ElementsAre());
        return engine::ReadModel(Bytes("subject").value()).value();
    }
};

// Negative where the triangles face inwards.
float EnclosedVolume(const ModelData& model) {
    float volume = 0.f;
    for (size_t index = 0; index < model.indices.size(); index += 3) {
        const auto corner = [&](size_t offset) { return model.vertices[model.indices[index + offset]].position; };
        // Each triangle forms a tetrahedron with the origin, and its signed volume is added. On a
        // closed surface the parts outside the solid cancel, so the sum is right wherever the
        // solid stands.
        volume += engine::Dot(corner(0), engine::Cross(corner(1), corner(2))) / 6.f;
    }
    return volume;
}

TEST_F(ModelBaking, SolidsAreClosedAndFaceOutwards) {
    // The last case attaches this model, so it has to exist before the loop. Its half size of 0.5
    // gives a volume of 1.
    Write("cube", R"({"extras": [{"block": 0.5, "color": "#ffffff"}]})");
    // Expected volumes follow from half sizes. The cut box keeps the lower half of 8, which is 4.
    // The block is 2 x 4 x 6 = 48, doubled by its mirror. The attached cube grows to 8 at scale 2,
    // and three in a ring, mirrored, make 48. The 5% tolerance leaves room for flat facets and the
    // bevel.
    const std::pair<std::string_view, float> cases[] = {
        {R"({"parts": [{"color": "#ffffff", "shapes": [{"ball": [0, 3, 0], "r": 1}]}]})", 4.19f},
        {R"({"parts": [{"color": "#ffffff", "shapes": [{"cylinder": [0, 3, 0], "r": 1, "rot": [40, 0, 0]}]}]})", 6.28f},
        {R"({"parts": [{"color": "#ffffff", "shapes": [{"torus": [0, 3, 0], "r": [1, 0.5]}]}]})", 4.93f},
        {R"({"parts": [{"color": "#ffffff", "shapes": [{"box": 0, "r": 1}, {"box": [0, 2, 0], "r": 2, "cut": true}]}]})",
         4.f},
        {R"({"extras": [{"block": [1, 2, 3], "bevel": 0.1, "at": [5, 0, 0], "mirror": true, "color": "#ffffff"}]})",
         96.f},
        {R"({"extras": [{"slab": [[0, 0], [0, 2], [1, 2], [1, 1], [2, 1], [2, 0]], "depth": 0.5, "color": "#ffffff"}]})",
         3.f},
        {R"({"extras": [{"lathe": [[0, 1], [1, 1], [0, 4]], "sides": 32, "color": "#ffffff"}]})", 3.14f},
        {R"({"attach": [{"model": "cube", "ring": 3, "out": 4, "scale": 2, "mirror": true}]})", 48.f},
    };
    for (const auto& [text, volume] : cases) EXPECT_NEAR(EnclosedVolume(Baked(text)), volume, volume * 0.05f) << text;
}

TEST_F(ModelBaking, ACreatureFitsItsBudgetWithCrispPaintAndEachLegOnItsOwnBone) {
    const ModelData model = Baked(WALKER);
    EXPECT_LE(model.TriangleCount(), 500u);
    EXPECT_GE(model.TriangleCount(), 450u);
    EXPECT_EQ(model.bodyPlan, "plans/two_legged");
    ASSERT_EQ(model.blendShapes.size(), 1u);
    for (size_t index = 0; index < model.vertices.size(); ++index) {
        const ModelVertex& vertex = model.vertices[index];
        const Vector3 at = vertex.position;
        const bool isPainted = vertex.color[2] == 255;
        // Paint starts at y 1.2. Vertices of both colours may lie on that border, give or take
        // 0.01, but neither colour may stray across it.
        EXPECT_TRUE(isPainted ? at.y > 1.19f : at.y < 1.21f) << at.y;
        const std::string& bone = model.bones[vertex.bones[0]].name;
        const float growth = engine::Length(model.blendShapes[0].positionOffsets[index]);
        // Only the legs reach this low, as the ball ends at 0.5. The blend shape's ball ends at
        // 0.45, so the legs must not move at all. Between 0.3 and 1, where leg and body meet,
        // neither bone nor growth is checked.
        if (at.y < 0.3f) {
            EXPECT_EQ(bone, at.x > 0.f ? "leg_r" : "leg_l");
            EXPECT_EQ(growth, 0.f);
        } else if (at.y > 1.f) {
            EXPECT_EQ(bone, "body");
            EXPECT_NEAR(growth, 0.5f, 0.02f);
        }
    }
}

TEST_F(ModelBaking, AVariantRecoloursDropsAndAdds) {
    Write("base", R"({"palette": {"paint": "#ff0000"}, "extras": [
        {"block": 0.5, "color": "paint"}, {"name": "hat", "block": 0.5, "at": [0, 5, 0], "color": "paint"}]})");
    const ModelData model = Baked(R"({"extends": "base", "without": ["hat"], "palette": {"paint": "#00ff00"},
        "extras": [{"block": 0.5, "at": [3, 0, 0], "color": "paint"}]})");
    // The added block at x 3 reaches 3.5. A hat left in place would raise the upper y bound to
    // 5.5.
    EXPECT_EQ(model.boundsMax, Vector3(3.5f, 0.5f, 0.5f));
    EXPECT_EQ(model.boundsMin, Vector3(-0.5f));
    for (const ModelVertex& vertex : model.vertices) EXPECT_THAT(vertex.color, ElementsAre(0, 255, 0, 255));
}

TEST_F(ModelBaking, OnlyWhatChangedIsBakedAgain) {
    Write("base", R"({"extras": [{"block": 1, "color": "#ff0000"}]})");
    Write("heir", R"({"extends": "base", "scale": 2})");
    Write("other", R"({"extras": [{"block": 2, "color": "#ff0000"}]})");
    EXPECT_EQ(Bake("out", "cache").baked, 3);
    // No cache is passed here, so the sources must be recognised as unchanged from the output
    // folder itself. The next bake goes to a fresh folder and has to take all three from the
    // cache.
    EXPECT_EQ(Bake().unchanged, 3);
    EXPECT_EQ(Bake("second", "cache").fromCache, 3);

    Write("base", R"({"extras": [{"block": 1, "color": "#00ff00"}]})");
    // A change to "base" also rebakes "heir", which extends it, while "other" is left alone.
    EXPECT_EQ(Bake().baked, 2);

    std::filesystem::remove(Source("other"));
    // Deleting a source must also delete the file baked from it.
    EXPECT_EQ(Bake().removed, 1);
    EXPECT_FALSE(Bytes("other"));
}

TEST_F(ModelBaking, AMistakeGivesOneLineWithItsPlace) {
    const std::pair<std::string_view, std::string_view> cases[] = {
        {R"({"parts": [{"color": "#ffffff", "shapes": [{"ball": 0, "r": 1, "mirorr": 1}]}]})",
         "parts[0].shapes[0].mirorr: unknown key"},
        {R"({"parts": [{"color": "#ffffff", "shapes": [{"ball": 0, "r": 0}]}]})",
         "parts[0].shapes[0].r: expected sizes of at least 0.001"},
        {R"({"extras": [{"block": 1, "color": "teal"}]})", "extras[0].color: \"teal\" is neither"},
        {R"({"extras": [{"block": 1, "color": "#ffffff", "bone": "wing"}]})", "extras[0].bone: no bone"},
        {R"({"extras": [{"eye": 0, "r": 1}]})", "no part"},
        {R"({"triangles": "many"})", "triangles: expected a whole number"},
        {R"({"extends": "nowhere"})", "extends: no model"},
        {R"({"attach": [{"model": "faulty"}]})", "faulty -> faulty"},
        {"{\n\"parts\": [}", "line 2"},
        {"{}", "no triangles"},
    };
    for (const auto& [text, fault] : cases) {
        Write("faulty", text);
        // ElementsAre with a single matcher demands exactly one fault, so a mistake that sets off
        // follow-up messages fails too.
        EXPECT_THAT(Bake().faults, ElementsAre(testing::AllOf(HasSubstr("faulty.json: "), HasSubstr(fault)))) << text;
        EXPECT_FALSE(Bytes("faulty"));
    }
}

TEST_F(ModelBaking, DamagedFilesAreRefused) {
    ModelData model = Baked(R"({"bones": {"lid": [0, 1, 0]}, "extras": [{"block": 1, "color": "#ffffff"}]})");
    const std::string bytes = engine::WriteModel(model);
    // Tries every length short of the full file, including an empty one.
    for (size_t size = 0; size < bytes.size(); ++size) EXPECT_FALSE(engine::ReadModel(bytes.substr(0, size)));

    // These files are complete but contradict themselves: an index one past the last vertex, a
    // bone number past the last bone, a bone that is its own parent, and a blend shape without
    // offsets for the vertices.
    const std::function<void(ModelData&)> damages[] = {
        [](ModelData& data) { data.indices[0] = static_cast<uint16_t>(data.vertices.size()); },
        [](ModelData& data) { data.vertices[0].bones[1] = 2; },
        [](ModelData& data) { data.bones[1].parent = 1; },
        [](ModelData& data) { data.blendShapes.emplace_back(); },
    };
    for (const auto& damage : damages) {
        // A fresh copy for each damage, so that a refusal can only come from that one.
        ModelData damaged = model;
        damage(damaged);
        EXPECT_FALSE(engine::ReadModel(engine::WriteModel(damaged)));
    }
}

}  // namespace
}  // namespace bake
