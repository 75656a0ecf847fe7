#include "engine/input/screen.h"
#include "engine/render/camera.h"
#include "engine/render/rendering.h"
#include "engine/ui/ui.h"
#include "game_support/arena_test.h"
#include "interface/hud/fades/death_window.h"
#include "interface/hud/world/base_score_canvas.h"
#include "world/spawning/enemy_spawner.h"

namespace game {
namespace {

class DeathScreenTest : public ArenaTest {
protected:
    void SetUp() override { Enter("walker"); }

    // A hunter's bite, and the steps until the screen is covered and the player is back at the start behind it.
    void DieUntilCovered() {
        Object listener;
        bool isCovered = false;
        DeathWindow::OnFadingIn.Add(&listener, [&] { isCovered = true; });
        EnemyCreature& killer = AddEnemy("hunter", Here() + Vector3(3, 0, 3), R"("let": {"damage": 99})");
        GetPlayer().HandleEasyInteraction(killer);
        EnemySpawner::Instance().RemoveEnemy(&killer, true, false, true);
        ASSERT_TRUE(StepUntil([&] { return isCovered; }));
        Step(5);
    }

    // The pixels of the screen in the box, rows from the top of the screen.
    static std::vector<std::uint8_t> PixelsIn(const Image& image, const Rect& box) {
        std::vector<std::uint8_t> pixels;
        for (int y = std::max(0, static_cast<int>(box.y)); y < std::min(image.height, static_cast<int>(box.Max().y));
             ++y) {
            for (int x = std::max(0, static_cast<int>(box.x)); x < std::min(image.width, static_cast<int>(box.Max().x));
                 ++x) {
                const std::uint8_t* pixel = image.At(x, image.height - 1 - y);
                pixels.insert(pixels.end(), pixel, pixel + 4);
            }
        }
        return pixels;
    }

    // The screen with and without the canvas, in the box, drawn at the same moment.
    static std::pair<std::vector<std::uint8_t>, std::vector<std::uint8_t>> WithAndWithout(Canvas& canvas,
                                                                                          const Rect& box) {
        Rendering::DrawFrame();
        const auto with = PixelsIn(Rendering::CaptureScreen(), box);
        canvas.SetEnabled(false);
        Rendering::DrawFrame();
        const auto without = PixelsIn(Rendering::CaptureScreen(), box);
        canvas.SetEnabled(true);
        return {with, without};
    }
};

// The eaten count over the player stands behind the skull at these shapes: while the death screen covers the level, not
// a pixel of it may show.
TEST_F(DeathScreenTest, TheCounterOverThePlayerStaysUnderTheCover) {
    for (const Vector2Int& size : {Vector2Int(432, 960), Vector2Int(768, 1024), Vector2Int(540, 960)}) {
        Screen::Resize(size.x, size.y);
        Step(2);
        for (int eaten = 0; eaten < 3; ++eaten) AddEnemy("still_food", Here() + Vector3(0, 0, 1)).ForceKill();
        DieUntilCovered();

        Canvas& counter = *RunningLevel().ScoreCanvas()->Owner().GetComponentInChildren<Canvas>();
        Vector2 min(INFINITY);
        Vector2 max(-INFINITY);
        for (const Vector3& corner : counter.GetRect().WorldCorners()) {
            const Vector2 onScreen(Camera::Main()->WorldToScreenPoint(corner));
            min = glm::min(min, onScreen);
            max = glm::max(max, onScreen);
        }
        const Rect box = Rect::FromCorners(min, max);
        ASSERT_GT(box.width * box.height, 100.f) << size.x << "x" << size.y;

        Canvas& cover = *Scenes::FindFirst<DeathWindow>()->Owner().GetComponent<Canvas>();
        cover.SetEnabled(false);
        const auto [seenBare, hiddenBare] = WithAndWithout(counter, box);
        cover.SetEnabled(true);
        EXPECT_NE(seenBare, hiddenBare) << "the counter is not drawn at " << size.x << "x" << size.y;

        const auto [seen, hidden] = WithAndWithout(counter, box);
        EXPECT_EQ(seen, hidden) << "the counter shows through the death screen at " << size.x << "x" << size.y;
        StepSeconds(3);
    }
}

}  // namespace
}  // namespace game
