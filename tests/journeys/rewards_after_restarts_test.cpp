#include "game_support/meta_test.h"
#include "harness/bot/bot.h"
#include "journeys/binary_tails.h"

namespace game {

using testing::ElementsAre;
using testing::IsEmpty;

struct Restarts {
    int count;
    std::string winReward;  // of the first level, which pays 20 coins before the restart table raises them
};

void PrintTo(const Restarts& restarts, std::ostream* out) {
    *out << restarts.count << " restarts";
}

// The shipped table raises rewards by 50%, 40% and then 30% a restart, and the player holds odd coins.
class RewardsAfterRestarts : public MetaTest, public testing::WithParamInterface<Restarts> {
protected:
    // Plays on until `isThere` holds, gathering every tailed number shown on the way.
    bool PlayUntil(const std::function<bool()>& isThere) {
        const auto look = [&] {
            std::ranges::copy(BinaryTailsOnScreen(), std::inserter(tails, tails.end()));
            return isThere();
        };
        return bot.PlayGame(200.f, look).finished;
    }

    std::set<std::string> tails;
    harness::FrameMeter frames;
    harness::Bot bot{frames};
};

TEST_P(RewardsAfterRestarts, ReadAsWholeCoinsInTheLevelItsWinAndOnTheBoard) {
    Launch("SampleScene", [] {
        ProgressManager::SetCanShowIntroScreen(false);
        ProgressManager::SetCanShowDnaScene(false);
        ProgressManager::SetTutorialSteps(3);
        ProgressManager::SetGameRestartCount(GetParam().count);
        ProgressManager::SetCoinsCount(1234.567f);
    });
    ASSERT_TRUE(Await(WindowType::GameScreen));
    ASSERT_TRUE(PlayUntil([] { return IsOpen(WindowType::WinScreen); }));
    ASSERT_TRUE(Await(WindowType::WinScreen));
    EXPECT_THAT(Texts("Rewards/Coins"), ElementsAre(GetParam().winReward));

    ASSERT_TRUE(PlayUntil([] { return IsOpen(WindowType::MergeWindow); }));
    Settle();
    std::ranges::copy(BinaryTailsOnScreen(), std::inserter(tails, tails.end()));
    EXPECT_THAT(tails, IsEmpty());
}

INSTANTIATE_TEST_SUITE_P(Shipped, RewardsAfterRestarts,
                         testing::Values(Restarts{1, "+30"}, Restarts{2, "+38"}, Restarts{3, "+44"},
                                         Restarts{7, "+68"}),
                         [](const auto& test) { return std::to_string(test.param.count); });

}  // namespace game
