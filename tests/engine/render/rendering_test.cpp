/*
 * Renders small scenes and checks the resulting pixels, draw counts and visibility. Most tests
 * place flat, unlit squares before a fixture camera with a black background, step a frame through
 * ShownAt and compare the colour at a world position. Unlit colours reach the screen unchanged, so
 * expected values can be worked out by hand.
 */
#include "engine/render/rendering.h"

#include "engine/render/camera.h"
#include "engine/render/fog.h"
#include "engine/render/kept_in_sight.h"
#include "engine/render/material.h"
#include "engine/render/model_data.h"
#include "engine/render/model_renderer.h"
#include "engine/render/render_texture.h"
#include "engine/render/sprite_renderer.h"
#include "support/engine_test.h"

namespace engine {
namespace {

MATCHER_P4(IsPixel, r, g, b, a, "") {
    *result_listener << fmt::format("which is {}, {}, {}, {}", arg[0], arg[1], arg[2], arg[3]);
    // Allows a difference of 3 in each channel for rounding and blending.
    return std::max({std::abs(arg[0] - r), std::abs(arg[1] - g), std::abs(arg[2] - b), std::abs(arg[3] - a)}) <= 3;
}

}  // namespace

// The camera sees ten units each way from the origin, and one unit is 48 pixels of the screen.
class RenderingTest : public EngineTest {
protected:
    // The square reaches one unit each way from its position. The doubled braces are literal ones
    // for fmt.
    ModelRenderer& SpawnSquare(Vector3 position, std::string_view color) {
        auto& square = Spawn<ModelRenderer>(fmt::format(
            R"({{"scale": 2, "ModelRenderer": {{"model": {{"shape": "Quad"}}, "material": {{"unlit": 1, "color": "{}"}}}}}})",
            color));
        square.Owner().SetPosition(position);
        return square;
    }

    // The colour of the next frame where it shows the world's x and y.
    std::array<int, 4> ShownAt(float x, float y) {
        // Draws first, so that changes made since the last frame are in the picture.
        Step();
        const Image screen = Rendering::CaptureScreen();
        // The origin is at the middle of the 540 by 960 screen and rows run downward, so y is
        // subtracted: (2, 3) is read at column 366, row 336.
        const std::uint8_t* pixel = screen.At(RoundToInt(270 + x * 48), RoundToInt(480 - y * 48));
        return {pixel[0], pixel[1], pixel[2], pixel[3]};
    }

    Camera& camera = Spawn<Camera>(
        R"({"position": [0, 0, -10], "Camera": {"isOrthographic": true, "orthographicSize": 10, "clearMode": "Color", "backgroundColor": "#000000", "cullingMask": ["Default"]}})");
};

TEST_F(RenderingTest, CopiesShareADrawCallAndUnseenOnesCostNothing) {
    ModelRenderer& first = SpawnSquare(ZERO, "#ffffff");
    for (int copy = 0; copy < 30; ++copy) {
        // A colour of its own must not cost a copy its place in the shared draw call.
        Instantiate(first).OwnMaterial().color = Color{0.03f * copy, 0, 0, 1};
    }
    ModelRenderer& outside = Instantiate(first, {40, 0, 0}, NO_ROTATION);
    Instantiate(first).Owner().SetLayer(5);
    Instantiate(first).SetEnabled(false);
    Step();

    EXPECT_EQ(Rendering::Stats().drawCalls, 1);
    // The first square and its 30 copies, two triangles each. The ones out of view, on a layer
    // outside the culling mask or disabled add nothing.
    EXPECT_EQ(Rendering::Stats().triangles, 31 * 2);
    EXPECT_TRUE(first.IsVisible());
    EXPECT_FALSE(outside.IsVisible());

    // Unlike the colour, this value cannot vary within a draw call, so the first square gets one
    // to itself. The shared material must keep its old value.
    first.OwnMaterial().SetFloat("_RimPower", 2.0f);
    Step();
    EXPECT_EQ(Rendering::Stats().drawCalls, 2);
    EXPECT_FLOAT_EQ(first.SharedMaterial()->rimPower, 10.0f);
}

TEST_F(RenderingTest, OnlyATallPropInFrontOfWhatIsKeptInSightFades) {
    const struct {
        Vector3 foot;
        float height;
        bool fades;
    } cases[] = {{{0, 0, -2}, 5, true}, {{0, 0, -1.2f}, 1.6f, true}, {{0, 0, -2}, 1, false},
                 {{0, 0, 2}, 5, false}, {{4, 0, -2}, 5, false},      {{0, 0, -7}, 5, false}};
    const auto& subject = Spawn<KeptInSight>(R"({"KeptInSight": {}})");
    // The straight line from (0, 16, -10) to the origin falls 1.6 for each unit of z. Over a prop
    // at z = -2, which spans -3 to -1, it runs from 4.8 down to 1.6: a height of 5 blocks it and a
    // height of 1 does not. At z = -7 it is still above 9, so even the tall prop stays solid.
    for (const auto& [foot, height, fades] : cases) {
        ModelData prop;
        prop.boundsMin = foot + Vector3(-1, 0, -1);
        prop.boundsMax = foot + Vector3(1, height, 1);
        EXPECT_FLOAT_EQ(subject.OpacityOf(prop, Matrix4(1.0f), {0, 16, -10}), fades ? 0.3f : 1.0f)
            << foot.x << " " << foot.z << " " << height;
    }
}

TEST_F(RenderingTest, NearerThingsHideOrTintThoseBehindWhateverTheOrderOfCreation) {
    // Created nearest first, so drawing in order of creation would blend wrongly.
    SpawnSquare({2, 3, -2}, "#0000ff80");
    SpawnSquare({2, 3, -1}, "#00ff0080");
    SpawnSquare({2, 3, 0}, "#ff0000");
    SpawnSquare({2, 3, 1}, "#ffffff");
    SpawnSquare({-2, 0, 0}, "#ffffff").Owner().SetLocalScale({-2, 2, 2});

    // Half green over red gives about (128, 128, 0), and half blue over that gives (64, 64, 128).
    // The white square behind the opaque red one leaves no trace.
    EXPECT_THAT(ShownAt(2, 3), IsPixel(64, 64, 128, 255));
    EXPECT_THAT(ShownAt(-2, 0), IsPixel(255, 255, 255, 255)) << "a mirrored model keeps its outside";
    EXPECT_THAT(ShownAt(2, -3), IsPixel(0, 0, 0, 255));
}

TEST_F(RenderingTest, FogThickensByItsMode) {
    SpawnSquare(ZERO, "#000000");
    const std::pair<FogMode, int> cases[] = {
        {FogMode::Linear, 128}, {FogMode::Exponential, 100}, {FogMode::ExponentialSquared, 56}};
    // The square is black and 10 units away, so its grey is 255 times the share of fog: (10 - 5) /
    // (15 - 5) = 0.5 gives 128, 1 - exp(-0.5) gives 100 and 1 - exp(-0.25) gives 56.
    for (const auto& [mode, grey] : cases) {
        Fog::Current() = {.isEnabled = true, .mode = mode, .color = WHITE, .density = 0.05f, .start = 5, .end = 15};
        EXPECT_THAT(ShownAt(0, 0), IsPixel(grey, grey, grey, 255));
    }
    Fog::Current().isEnabled = false;
    EXPECT_THAT(ShownAt(0, 0), IsPixel(0, 0, 0, 255));
}

TEST_F(RenderingTest, ARenderTextureKeepsItsPictureAfterTheObjectsAreGone) {
    Camera& portrait = Spawn<Camera>(
        R"({"position": [50, 0, -10], "Camera": {"enabled": false, "isOrthographic": true, "orthographicSize": 2, "clearMode": "Color", "backgroundColor": "#00000000", "targetTexture": {"size": [16, 16]}}})");
    ModelRenderer& sitter = SpawnSquare({51, 1, 0}, "#ff8000");
    // The camera is disabled, so this call is what fills the texture. It has to come before the
    // sitter is destroyed.
    portrait.Render();
    Destroy(sitter.Owner());
    Step(2);

    const Image picture = portrait.targetTexture->ReadPixels();
    // Four units across 16 pixels: the sitter fills the upper right quarter, which has low row
    // numbers. The opposite quarter keeps the transparent background.
    EXPECT_THAT(picture.At(12, 3), IsPixel(255, 128, 0, 255));
    EXPECT_THAT(picture.At(3, 12), IsPixel(0, 0, 0, 0));

    Spawn<SpriteRenderer>(R"({"SpriteRenderer": {"size": 4}})").sprite = portrait.targetTexture;
    EXPECT_THAT(ShownAt(1, 1), IsPixel(255, 128, 0, 255));
    EXPECT_THAT(ShownAt(1, -1), IsPixel(0, 0, 0, 255));
}

TEST_F(RenderingTest, ATextureIsUprightAndShowsItsChanges) {
    Texture texture;
    ASSERT_TRUE(texture.SetSvg(R"(<svg width="8" height="8"><rect width="4" height="4" fill="#00ff00"/></svg>)", 2.0f));
    // The picture's 8 units times the scale of 2.
    EXPECT_EQ(texture.Width(), 16);
    Spawn<SpriteRenderer>(R"({"SpriteRenderer": {"size": 4}})").sprite = texture;
    EXPECT_THAT(ShownAt(-1, 1), IsPixel(0, 255, 0, 255));

    // Overwrites the green quarter with white. The sprite was assigned earlier, so it must follow
    // later changes to the texture.
    texture.UpdateRegion(0, 0, 8, 8, std::vector<std::uint8_t>(8 * 8 * 4, 255));
    EXPECT_FALSE(texture.SetSvg("not a picture", 1.0f));
    EXPECT_FALSE(texture.SetEncoded(std::vector<std::uint8_t>(40, 7)));
    // The two failed loads above must leave the picture as it was.
    EXPECT_THAT(ShownAt(-1, 1), IsPixel(255, 255, 255, 255));
}

TEST_F(RenderingTest, BonesAndBlendShapesMoveOnlyTheirOwnRenderersSkin) {
    ModelRenderer& posed = SpawnSquare(ZERO, "#ff0000");
    ModelData data = posed.Data();
    // The second bone has the first, index 0, as its parent.
    data.bones = {{"root"}, {"limb", 0}};
    data.blendShapes = {{"rise", std::vector<Vector3>(4, UP * 2.0f), std::vector<Vector3>(4)}};
    for (ModelVertex& vertex : data.vertices) {
        vertex.bones = {1, 1};
    }
    posed.SharedMesh()->SetData(data);
    // Both renderers use the same mesh from here on, while pose and weights belong to each alone.
    ModelRenderer& shaped = Instantiate(posed);

    // Lengths are in the model's space and the squares are scaled by 2: an offset of 2 moves this
    // one 4 units right. A weight of 50 is half of the shape's 2 units, so the other rises by 1 *
    // 2 = 2.
    posed.EditPose()[1].offset = RIGHT * 2.0f;
    shaped.SetBlendShapeWeight(0, 50.0f);

    EXPECT_THAT(ShownAt(4, 0), IsPixel(255, 0, 0, 255));
    EXPECT_THAT(ShownAt(0, 2), IsPixel(255, 0, 0, 255));
    // Both squares have left this spot; an unmoved one would still cover it.
    EXPECT_THAT(ShownAt(0, 0.5f), IsPixel(0, 0, 0, 255));
}

TEST_F(RenderingTest, ACombinedMeshDrawsEachPieceInPlaceWithItsOwnMaterial) {
    // Far above the view, it only lends its mesh and material.
    ModelRenderer& red = SpawnSquare({0, 50, 0}, "#ff0000");
    ModelRenderer& blue = SpawnSquare(ZERO, "#0000ff");
    Mesh combined;
    // Pieces take materials in the order given. The second is mirrored in x and must still show
    // its front. The renderer's scale of 2 puts the pieces at -2 and 2.
    combined.Combine(std::array{Mesh::Piece{red.SharedMesh(), 0, Compose(-RIGHT, NO_ROTATION, ONE)},
                                Mesh::Piece{blue.SharedMesh(), 0, Compose(RIGHT, NO_ROTATION, {-1, 1, 1})}});
    blue.SetMesh(combined);
    blue.SetSharedMaterials(std::array{red.SharedMaterial(), blue.SharedMaterial()});

    EXPECT_THAT(ShownAt(-2, 0), IsPixel(255, 0, 0, 255));
    EXPECT_THAT(ShownAt(2, 0), IsPixel(0, 0, 255, 255));
}

}  // namespace engine
