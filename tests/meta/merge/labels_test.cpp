#include "engine/input/screen.h"
#include "engine/ui/ui.h"
#include "game_support/screen_pictures.h"
#include "interface/windows/window_manager.h"
#include "meta/merge/board/board_view.h"
#include "meta/merge/board_test.h"
#include "meta/merge/units/floating_text.h"

namespace game {

// A full board at the screen shapes of a tall phone, of a tablet and of the usual phone: three-star units, eggs, and
// ready and waiting chests, the coins rising from every unit that is out of its egg.
class Labels : public BoardTest, public testing::WithParamInterface<Vector2Int> {
protected:
    static constexpr int CROCODILE = 5;
    static constexpr int DINO = 6;

    Labels() {
        EvolutionPrices table;
        for (const EvolutionState state : {EvolutionState::Crocodile, EvolutionState::Dino}) {
            for (int chunk = 0; chunk < 3; ++chunk)
                table.evolutionPrices[state].evolutionStatePrices[chunk] = {100.f, 0, 0, 30.f};
        }
        Configure("evolution_reward", ToJson(table));
        Configure("egg_info", R"({"eggStateInfo": {"m_keys": [4], "m_values": [
            {"eggChunkInfo": {"m_keys": [0, 1], "m_values": [{"eggOpenTime": 600}, {"eggOpenTime": 600}]}}]}})");
    }

    void OpenFullBoard() {
        const DateTime now = Clock::Now();
        const DateTime ready = now.AddSeconds(-5000.0);
        const std::vector<std::pair<UnitRank, DateTime>> units = {
            {{DINO, 2}, now},     {{DINO, 0}, now}, {{CROCODILE, 2}, now}, {{DINO, 1}, now},
            {{CHESTS, 0}, ready}, {{DINO, 2}, now}, {{DINO, 2}, now},      {{DINO, 0}, now},
            {{CHESTS, 1}, now},   {{DINO, 2}, now}, {{CROCODILE, 2}, now}, {{DINO, 2}, now},
        };
        const Vector2Int screen = GetParam();
        OpenBoard({DINO, 2}, {}, [&] {
            Screen::Resize(screen.x, screen.y);
            ProgressManager::SetUnlockedStonesCount(6);
            std::vector<SavedUnitInfo> saved;
            for (const auto& [rank, time] : units) {
                saved.push_back(
                    {rank.stateIndex, rank.chunkIndex, static_cast<int>(saved.size()), SavedDateTime::From(time)});
            }
            ProgressManager::SetSavedUnitsList(saved);
        });
        ASSERT_EQ(Board().UnitsInfo().size(), units.size());
    }

    using Objects = std::vector<SceneObject*>;

    struct Overlap {
        int shared = 0;      // pixels where either would show on its own
        int backHidden = 0;  // of them, where the picture shows `front` and not `back`
    };

    static Overlap Cover(const Objects& back, const Objects& front) {
        Objects both = back;
        both.insert(both.end(), front.begin(), front.end());
        // Everything is hidden once before the pictures that are compared: a label is laid out anew when it comes back.
        const Image none = PictureWithout(both);
        const Image backAlone = PictureWithout(front);
        const Image frontAlone = PictureWithout(back);
        const Image all = PictureWithout({});
        Overlap overlap;
        for (int y = 0; y < all.height; ++y) {
            for (int x = 0; x < all.width; ++x) {
                if (!Differs(backAlone, none, x, y) || !Differs(frontAlone, none, x, y)) continue;
                ++overlap.shared;
                if (!Differs(all, frontAlone, x, y) && Differs(all, backAlone, x, y)) ++overlap.backHidden;
            }
        }
        return overlap;
    }

    static Objects Plates() {
        Objects plates;
        for (const UnitMergeInfo& entry : Board().UnitsInfo()) {
            for (const char* plate : {"Stars", "Timer", "shell(Clone)/Timer"}) {
                if (SceneObject* found = entry.unitInfo->Owner().Find(plate); found && found->IsActiveInHierarchy()) {
                    plates.push_back(found);
                }
            }
        }
        return plates;
    }

    static Objects RisingCoins() {
        Objects coins;
        for (IdleRewardNotification* coin : Scenes::FindAll<IdleRewardNotification>()) coins.push_back(&coin->Owner());
        return coins;
    }
};

TEST_P(Labels, PlatesStayOverTheCoinsThatRiseAcrossThem) {
    OpenFullBoard();
    Overlap total;
    StepSeconds(4.4f);
    for (int moment = 0; moment < 12; ++moment) {
        StepSeconds(0.2f);
        const Objects coins = RisingCoins();
        if (coins.empty()) continue;
        const Overlap overlap = Cover(Plates(), coins);
        total.shared += overlap.shared;
        total.backHidden += overlap.backHidden;
    }
    EXPECT_GT(total.shared, 2000) << "the coins of a row pass over the plates of the row behind";
    // What remains are the rims of see-through plates, whose colour the coins behind them change.
    EXPECT_LT(total.backHidden, total.shared / 10) << "pixels of plates under coins, of " << total.shared;
}

TEST_P(Labels, TheCoinsStayUnderTheProgressBar) {
    OpenFullBoard();
    const auto* window = WindowManager::Instance().GetActiveWindow(WindowType::MergeWindow);
    ASSERT_NE(window, nullptr);
    float barBottom = std::numeric_limits<float>::infinity();
    for (const UiRect* rect : window->Owner().Find("Bars/ProgressBar")->GetComponentsInChildren<UiRect>()) {
        for (const Vector3& corner : rect->WorldCorners()) barBottom = std::min(barBottom, corner.y);
    }
    int seen = 0;
    float highest = -std::numeric_limits<float>::infinity();
    StepSeconds(4.f);
    for (int frame = 0; frame < 150; ++frame) {
        Step();
        for (IdleRewardNotification* coin : Scenes::FindAll<IdleRewardNotification>()) {
            ++seen;
            for (const Vector3& corner : coin->Owner().GetComponent<UiRect>()->WorldCorners()) {
                highest = std::max(highest, BoardView::ToScreen(corner).y);
            }
        }
    }
    EXPECT_GT(seen, 0);
    EXPECT_LE(highest, barBottom + 0.5f) << "the top of the highest coin, against the bar's lower edge";
}

TEST_P(Labels, AnEggsTimeLeavesItsStarsBare) {
    OpenFullBoard();
    int eggs = 0;
    for (const UnitMergeInfo& entry : Board().UnitsInfo()) {
        SceneObject* timer = entry.unitInfo->Owner().Find("shell(Clone)/Timer");
        if (!timer) continue;
        ++eggs;
        SceneObject& stars = *entry.unitInfo->Owner().Find("Stars");
        EXPECT_EQ(Cover({&stars}, {timer}).shared, 0) << "pixels of an egg's stars under its time";
    }
    EXPECT_EQ(eggs, 3);
}

// The units of a full row stand as high as the foot of the stands behind them, where a unit's stars would sit on their
// faces; each unit's stars stay whole and clear of every other unit, whatever the units' idle motion.
TEST_P(Labels, NoUnitsFaceIsUnderTheStarsOfAnother) {
    OpenFullBoard();
    const auto models = [](const UnitMergeInfo& entry) {
        Objects found;
        for (const char* part : {"Lift", "shell(Clone)/Shell"}) {
            if (SceneObject* model = entry.unitInfo->Owner().Find(part); model && model->IsActiveInHierarchy()) {
                found.push_back(model);
            }
        }
        return found;
    };
    int ranks = 0;
    for (int moment = 0; moment < 2; ++moment) {
        StepSeconds(0.6f);
        for (const UnitMergeInfo& entry : Board().UnitsInfo()) {
            SceneObject* stars = entry.unitInfo->Owner().Find("Stars");
            if (!stars) continue;  // a chest
            ++ranks;
            Objects others;
            for (const UnitMergeInfo& other : Board().UnitsInfo()) {
                if (&other != &entry) std::ranges::copy(models(other), std::back_inserter(others));
            }
            const Image bare = PictureWithout({stars});
            const Image shown = PictureWithout({});
            int pixels = 0;
            for (int y = 0; y < shown.height; ++y) {
                for (int x = 0; x < shown.width; ++x) pixels += Differs(shown, bare, x, y);
            }
            const std::string& slot = entry.transform->Name();
            // A star shows some 180 pixels, and a unit as many stars as its chunk's place in its state.
            EXPECT_GT(pixels, 150 * (entry.unitInfo->ChunkIndex() + 1)) << "pixels of the stars on " << slot;
            EXPECT_EQ(Cover({stars}, others).shared, 0) << "pixels of other units under the stars on " << slot;
        }
    }
    EXPECT_EQ(ranks, 2 * 10);
}

// Only the rows are crowded: on its stand of its own, the best unit shows its stars under its feet.
TEST_P(Labels, TheBestUnitShowsItsStarsUnderItsFeet) {
    OpenFullBoard();
    const UnitInfo& best = *Board().MainUnit();
    const float feet = BoardView::ToScreen(best.Owner().Position()).x;
    EXPECT_NEAR(BoardView::ToScreen(best.Owner().Find("Stars")->Position()).x, feet, 2.f);
    const UnitInfo& inRow = *UnitOn(0);
    EXPECT_GT(BoardView::ToScreen(inRow.Owner().Find("Stars")->Position()).x,
              BoardView::ToScreen(inRow.Owner().Position()).x + 10.f);
}

INSTANTIATE_TEST_SUITE_P(Screens, Labels,
                         testing::Values(Vector2Int(540, 1260), Vector2Int(768, 1024), Vector2Int(540, 960)),
                         [](const testing::TestParamInfo<Vector2Int>& screen) {
                             return std::to_string(screen.param.x) + "x" + std::to_string(screen.param.y);
                         });

}  // namespace game
