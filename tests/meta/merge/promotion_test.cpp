#include <thread>

#include "engine/render/rendering.h"
#include "engine/ui/ui.h"
#include "interface/windows/window_manager.h"
#include "meta/merge/board/board_view.h"
#include "meta/merge/board/unit_road.h"
#include "meta/merge/board_test.h"
#include "publisher/crosspromo/cross_promo.h"
#include "publisher/crosspromo/cross_promo_service.h"
#include "publisher/crosspromo/quor_promo_wrapper.h"
#include "publisher/loopback_server.h"
#include "world/road/custom_generator.h"

namespace game {

// The board of a player who has restarted the game, with the skip, restart and museum buttons, under a promotion
// server of its own, at the screen shapes of the usual phone, a tall phone and a tablet.
class BoardWithAPromotion : public BoardTest, public testing::WithParamInterface<Vector2Int> {
protected:
    BoardWithAPromotion() {
        server.Serve("/video", *Resources::Find("videos", "promo")->ReadBytes(".mp4"));
        server.Serve(
            "/promo/v1",
            Json{
                {"lines", {{{"external_id", "a"}, {"creative_type", "video"}, {"creative_url", server.Url("/video")}}}}}
                .dump());
        server.Start();
        ConfigureNative("promoUrl", server.Url());
        Configure("quorPromoIdleTimeSecond", 5);
        Configure("skip_time_value", 10);
        Configure("skip_time_show_value", 20);
        Configure("skip_time_hide_value", 5);
        Configure("egg_info", R"({"eggStateInfo": {"m_keys": [1], "m_values": [
            {"eggChunkInfo": {"m_keys": [0], "m_values": [{"eggOpenTime": 600}]}}]}})");
    }

    void OpenBoard() {
        const Vector2Int screen = GetParam();
        BoardTest::OpenBoard({1, 1}, {{1, 0}, {CHESTS, 0}}, [&] {
            Screen::Resize(screen.x, screen.y);
            ProgressManager::SetCanShowMuseum(true);
            ProgressManager::SetCanShowRestart(true);
            ProgressManager::SetGameRestartCount(1);
        });
        // The creative arrives in frames in which no time passes, before the box is due.
        for (int frame = 0; !CrossPromoService::Instance().IsAvailable() && frame < 5000; ++frame) {
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
            Application::RunFrame(0.f);
        }
        // The skip button comes at its first check.
        StepSeconds(2.5f);
    }

    static SceneObject& Window() { return WindowManager::Instance().GetActiveWindow(WindowType::MergeWindow)->Owner(); }
    static SceneObject& Box() { return Window().GetComponentInChildren<CrossPromo>(Include::Inactive)->Owner(); }
    static bool IsPromotionShown() {
        const SceneObject* video = Box().Find("Promo");
        return video && video->IsActiveInHierarchy();
    }

    // In screen pixels, y up.
    static Rect Around(std::span<const Vector2> points) {
        Vector2 low(std::numeric_limits<float>::max());
        Vector2 high(std::numeric_limits<float>::lowest());
        for (const Vector2& point : points) {
            low = {std::min(low.x, point.x), std::min(low.y, point.y)};
            high = {std::max(high.x, point.x), std::max(high.y, point.y)};
        }
        return Rect::FromCorners(low, high);
    }
    static Rect OnScreen(const UiRect& rect) {
        const Canvas* canvas = rect.Owner().GetComponentInParent<Canvas>();
        const bool isWorld = canvas && canvas->Root().Space() == OverlaySpace::World;
        std::vector<Vector2> points;
        for (const Vector3& corner : rect.WorldCorners()) {
            points.push_back(isWorld ? Vector2(BoardView::ToScreen(corner)) : Vector2(corner));
        }
        return Around(points);
    }
    // What the box may show: a creative in its rect, or an in-play ad over a backdrop that reaches beyond it, with a
    // tag under it.
    static std::vector<Rect> BoxParts() {
        std::vector<Rect> parts = {OnScreen(*Box().GetComponent<UiRect>())};
        for (const char* part : {"InPlay", "InPlayTag"}) {
            SceneObject& shown = *Box().Find(part);
            shown.SetActive(true);
            Canvas::UpdateAll();
            parts.push_back(OnScreen(*shown.GetComponent<UiRect>()));
            shown.SetActive(false);
        }
        return parts;
    }
    static bool Covers(const std::vector<Rect>& parts, const Rect& rect) {
        return std::ranges::any_of(parts, [&](const Rect& part) { return part.Overlaps(rect); });
    }
    static Image Picture() {
        Canvas::UpdateAll();
        Rendering::DrawFrame();
        return Rendering::CaptureScreen();
    }
    // Where the picture shows the best unit, its model and its stars, with the box taken away: none when it shows
    // nowhere.
    static std::optional<Rect> BestUnit(SceneObject& unit) {
        const bool isBoxShown = Box().IsActiveSelf();
        Box().SetActive(false);
        const Image shown = Picture();
        unit.SetActive(false);
        const Image bare = Picture();
        unit.SetActive(true);
        Box().SetActive(isBoxShown);
        std::optional<Rect> found;
        for (int row = 0; row < shown.height; ++row) {
            for (int x = 0; x < shown.width; ++x) {
                const std::uint8_t* p = shown.At(x, row);
                const std::uint8_t* q = bare.At(x, row);
                if (std::abs(p[0] - q[0]) + std::abs(p[1] - q[1]) + std::abs(p[2] - q[2]) <= 24) continue;
                const Rect pixel{static_cast<float>(x), static_cast<float>(shown.height - 1 - row), 1.f, 1.f};
                found = found ? Around(std::array{found->Min(), found->Max(), pixel.Min(), pixel.Max()}) : pixel;
            }
        }
        return found;
    }

    static bool IsIn(const SceneObject& object, const SceneObject& root) {
        for (const SceneObject* at = &object; at; at = at->Parent()) {
            if (at == &root) return true;
        }
        return false;
    }

    struct Drawn {
        std::string path;
        Rect rect;
    };
    // Every image and text that the screen's interface draws now, but those of the box.
    static std::vector<Drawn> Interface() {
        std::vector<Drawn> drawn;
        for (Canvas* canvas : Canvas::FrontToBack()) {
            if (canvas->Root().Space() == OverlaySpace::World) continue;
            for (const CanvasContents::Item& item : canvas->Items()) {
                const Graphic* graphic = item.graphic;
                if (!graphic || graphic->Alpha() * item.surroundings.alpha < 0.01f) continue;
                if (IsIn(graphic->Owner(), Box())) continue;
                const Rect rect = OnScreen(graphic->GetRect());
                if (rect.width < 1.f || rect.height < 1.f) continue;
                drawn.push_back({graphic->Owner().Path(), rect});
            }
        }
        return drawn;
    }

    LoopbackServer server;
};

// The box takes the place of the best unit, which stands smaller beside it with its pedestal, under the value bars;
// the bonus and the progress bar make room below the box. Without a promotion the board is as it always was.
TEST_P(BoardWithAPromotion, TheBoxCoversNeitherTheBestUnitNorAButtonACounterOrALabel) {
    OpenBoard();
    const Rect screen = Rect::FromCorners(Vector2(0), Screen::Size());
    SceneObject* shown = &Board().MainUnit()->Owner();
    SceneObject& stand = *shown->Parent();
    const std::optional<Rect> home = BestUnit(*shown);
    ASSERT_TRUE(home);
    const std::vector<Drawn> before = Interface();
    ASSERT_TRUE(StepUntil(IsPromotionShown));
    Step();

    const std::vector<Rect> box = BoxParts();
    const float pixels = 474 * Box().GetComponentInParent<Canvas>()->Root().ScaleFactor();
    const Rect video = OnScreen(*Box().Find("Promo")->GetComponent<UiRect>());
    EXPECT_NEAR(video.width, pixels, 0.5f) << "the box keeps its size";
    EXPECT_NEAR(video.height, pixels, 0.5f);
    for (const Rect& part : box) EXPECT_TRUE(screen.Contains(part.Min()) && screen.Contains(part.Max()));
    const std::vector<Drawn> around = Interface();
    std::vector<std::string> paths;
    for (const Drawn& drawn : around) paths.push_back(drawn.path);
    for (const char* part :
         {"Safe/Settings", "Skip/Button", "Skip/Minutes", "Restart/Button", "Museum/Button", "Bonus/Label",
          "coins(Clone)/Counter/Label", "tickets(Clone)/Counter/Label", "ProgressBar/Next", "Row/Play/Label"}) {
        EXPECT_THAT(paths, testing::Contains(testing::HasSubstr(part)));
    }
    for (const Drawn& drawn : around) EXPECT_FALSE(Covers(box, drawn.rect)) << drawn.path;

    const UnitRoad road(*CustomGenerator::Instance(), 1);
    int units = 0;
    for (UnitRank rank; rank.stateIndex < road.ChestStateIndex(); ++rank.stateIndex) {
        for (rank.chunkIndex = 0; rank.chunkIndex < road.ChunkCount(rank.stateIndex); ++rank.chunkIndex) {
            SCOPED_TRACE(fmt::format("{} {}", EnumName(road.StateAt(rank.stateIndex)), rank.chunkIndex));
            Destroy(*shown);
            shown = &Instantiate(*road.TemplateOf(rank), &stand).Owner();
            Step();
            const std::optional<Rect> unit = BestUnit(*shown);
            ASSERT_TRUE(unit);
            ++units;
            EXPECT_FALSE(Covers(box, *unit));
            EXPECT_TRUE(screen.Contains(unit->Min()) && screen.Contains(unit->Max()));
            for (const Drawn& drawn : around) EXPECT_FALSE(unit->Overlaps(drawn.rect)) << "under " << drawn.path;
        }
    }
    EXPECT_EQ(units, 66);

    Destroy(*shown);
    shown = &Instantiate(*road.TemplateOf({1, 1}), &stand).Owner();
    QuorPromoWrapper::Instance()->HideQuorPromo();
    Step();
    // The unit sways as it idles, so its outline is never quite the same; its feet and its middle are.
    const std::optional<Rect> back = BestUnit(*shown);
    ASSERT_TRUE(back);
    EXPECT_NEAR(back->y, home->y, 1.f) << "the unit's place without a promotion";
    EXPECT_NEAR(back->Center().x, home->Center().x, 10.f);
    const std::vector<Drawn> after = Interface();
    ASSERT_EQ(after.size(), before.size());
    for (size_t index = 0; index < after.size(); ++index) {
        EXPECT_EQ(after[index].rect, before[index].rect) << after[index].path;
    }
}

INSTANTIATE_TEST_SUITE_P(Screens, BoardWithAPromotion,
                         testing::Values(Vector2Int(540, 960), Vector2Int(540, 1260), Vector2Int(768, 1024)),
                         [](const testing::TestParamInfo<Vector2Int>& screen) {
                             return std::to_string(screen.param.x) + "x" + std::to_string(screen.param.y);
                         });

}  // namespace game
