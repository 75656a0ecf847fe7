/*
 * Draws a canvas into a batch and inspects the vertices, draw runs and textures that come out,
 * without looking at a screen. Positions are in pixels: on the 540 by 960 screen one UI unit is
 * half a pixel. The last case needs no canvas and reads the icon files themselves.
 */
#include "engine/render/texture.h"
#include "engine/ui/ui_test.h"

namespace engine {
namespace {

class UiDrawing : public UiTest {
protected:
    // Steps first, so that layout and tweens are up to date. The result is the shared batch, which
    // the next call clears and fills again.
    const OverlayBatch& Draw() {
        Step();
        batch.Clear();
        canvas->Draw(batch);
        return batch;
    }

    Bounds DrawnBounds() {
        const std::span<const OverlayVertex> vertices = Draw().Vertices();
        // Starts from the first vertex, since an empty box at the origin would widen the result.
        // Something must have been drawn, or there is no first vertex.
        Bounds bounds{vertices.front().position, ZERO};
        for (const OverlayVertex& vertex : vertices) bounds.Encapsulate(vertex.position);
        return bounds;
    }

    OverlayBatch batch;
};

TEST_F(UiDrawing, SharesDrawCallsUnlessThatWouldChangeWhatCoversWhat) {
    // Rows 200 units apart do not cover one another, so the parts of all nine buttons may be
    // regrouped into two runs.
    for (int row = -4; row <= 4; ++row) {
        Button& button = Add<Button>(R"({"extends": "theme/button_with_icon"})");
        button.GetRect().SetAnchoredY(static_cast<float>(row) * 200);
        button.Owner().GetComponentInChildren<Label>()->SetText("Go");
    }
    EXPECT_EQ(Draw().Runs().size(), 2u);

    // The dimmer lies over the buttons and has to be drawn after them, in a run of its own.
    Add<UiImage>(R"({"extends": "theme/dimmer"})");
    ASSERT_EQ(Draw().Runs().size(), 3u);
    EXPECT_EQ(batch.Runs().back().texture->Format(), PixelFormat::Rgba);
}

TEST_F(UiDrawing, FillsLeaveTheirPartOfAnImage) {
    const struct {
        const char* image;
        Vector2 min, max;
    } cases[] = {
        {R"("fill": "Horizontal")", {0, 0}, {50, 200}},
        {R"("fill": "Vertical", "isFillReversed": true)", {0, 150}, {200, 200}},
        {R"("fill": "Radial")", {100, 100}, {200, 200}},
        {R"("fill": "Horizontal", "sprite": "icons/theme/fill_green")", {0, 0}, {50, 200}},
    };
    // The image is 400 units or 200 pixels wide, so a quarter is a strip of 50 pixels; the radial
    // one keeps the upper right quadrant. The fourth case repeats the first with a sprite.
    for (const auto& [image, min, max] : cases) {
        UiImage& added = Add<UiImage>(fmt::format(
            R"({{"UiRect": {{"anchor": "BottomLeft", "pivot": 0, "size": 400}}, "UiImage": {{{}, "fillAmount": 0.25}}}})",
            image));
        EXPECT_THAT(DrawnBounds().Min(), IsAt(min.x, min.y)) << image;
        EXPECT_THAT(DrawnBounds().Max(), IsAt(max.x, max.y)) << image;
        // Takes the image out of the bounds measured for the next case.
        added.SetEnabled(false);
    }
}

TEST_F(UiDrawing, TweenedAlphaMultipliesWithThatOfGroups) {
    UiImage& image =
        Add<UiImage>(R"({"UiRect": {}, "CanvasGroup": {"alpha": 0.5}, "children": {"Image": {"UiImage": {}}}})");
    UiTweens::Fade(image, 0.5f, 0.1f);
    StepSeconds(0.2f);
    // The two halves multiply to 0.25, which is 63.75 of 255.
    EXPECT_NEAR(Draw().Vertices().front().color.a, 64, 1);
}

// The dial is wider than the atlas takes, the coin is not.
TEST_F(UiDrawing, APictureHasATexelForEachPixelThatItCovers) {
    for (const Vector2Int& screen : {Vector2Int(540, 960), Vector2Int(1440, 2560)}) {
        Screen::Resize(screen.x, screen.y);
        for (const char* sprite : {"icons/theme/dial", "icons/coin"}) {
            UiImage& image = Add<UiImage>(
                fmt::format(R"({{"UiRect": {{"size": [860, 420]}}, "UiImage": {{"sprite": "{}"}}}})", sprite));
            const std::span<const OverlayVertex> vertices = Draw().Vertices();
            // The leftmost and rightmost vertices give both the width on the screen and the
            // stretch of texture laid over it.
            const auto [left, right] = std::ranges::minmax(vertices, {}, [](const auto& v) { return v.position.x; });
            const float texels = (right.uv.x - left.uv.x) * static_cast<float>(batch.Runs().back().texture->Width());
            // Fewer texels than pixels would mean a blurred picture; one percent is left for
            // rounding.
            EXPECT_GE(texels, 0.99f * (right.position.x - left.position.x)) << sprite << " on " << screen.x;
            Destroy(image.Owner());
        }
    }
}

TEST_F(UiDrawing, EveryShippedIconHasInk) {
    const std::vector<const ResourceFile*> files = Resources::List("icons");
    // Without this an empty list would let the loop pass unnoticed.
    ASSERT_FALSE(files.empty());
    for (const ResourceFile* file : files) {
        const std::optional<std::string> document = file->ReadBytes(".svg");
        // Files without an SVG are passed over.
        if (!document) continue;
        EXPECT_TRUE(Resources::Load<Sprite>("icons/" + file->Path())) << file->Label();
        const std::optional<Image> image = Image::FromSvg(*document, 0.25f);
        // A quarter of the size is enough to tell whether anything but zeros is drawn.
        EXPECT_TRUE(image && std::ranges::max(image->pixels) > 0) << file->Label();
    }
}

}  // namespace
}  // namespace engine
