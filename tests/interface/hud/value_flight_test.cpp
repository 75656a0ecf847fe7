#include <numeric>

#include "creatures/effects/effect_handler.h"
#include "engine/input/input.h"
#include "engine/render/camera.h"
#include "interface/hud/flights/coin_animation.h"
#include "interface/interface_test.h"

namespace game {
namespace {

class ValueFlightTest : public InterfaceTest {
protected:
    static CoinAnimationInfo Icons(int count, float seconds = 0.5f) {
        CoinAnimationInfo info;
        info.animationsCoinsCount = count;
        info.delayBetweenCoins = 0.1f;
        info.moveAnimationInfo.duration = seconds;
        return info;
    }

    void Fly(float reward, FlightOptions options) {
        options.zOffset = WindowManager::FLIGHT_DEPTH;
        Windows().StartValueCollectedAnimation(
            WindowManager::FlightPoint(Vector2(200.f, 300.f)), reward,
            {.animationEnded = [this] { ++endings; }, .onEndFly = [this](float share) { shares.push_back(share); }},
            options);
    }

    std::vector<float> shares;
    int endings = 0;
};

TEST_F(ValueFlightTest, BarsStackInIndexOrderWithoutGaps) {
    const auto heightOf = [](int index) { return ValueBarAt(index).GetRect().AnchoredY(); };
    for (int index : {DNK_BAR_INDEX, COINS_BAR_INDEX, -1, 99}) Windows().ShowValueBar(index);
    const float first = heightOf(COINS_BAR_INDEX);
    EXPECT_LT(heightOf(DNK_BAR_INDEX), first);

    Windows().HideValueBar(COINS_BAR_INDEX, true);
    EXPECT_FALSE(ValueBarAt(COINS_BAR_INDEX).Owner().IsActiveSelf());
    EXPECT_EQ(heightOf(DNK_BAR_INDEX), first);
}

TEST_F(ValueFlightTest, IconsShareTheRewardAndTheFlightEndsOnceAfterAllOfThem) {
    struct Case {
        float reward;
        int askedFor;
        size_t icons;
    };
    for (const Case& c : {Case{10, 3, 3}, {2.5f, 10, 3}, {0, 4, 4}, {5, 0, 1}}) {
        shares.clear();
        endings = 0;
        Fly(c.reward, {.newCoinAnimationInfo = Icons(c.askedFor)});
        ASSERT_TRUE(StepUntil([this] { return endings > 0; }));
        EXPECT_EQ(shares.size(), c.icons);
        EXPECT_FLOAT_EQ(std::accumulate(shares.begin(), shares.end(), 0.f), c.reward);
        StepSeconds(1);
        EXPECT_EQ(endings, 1);
        EXPECT_TRUE(Scenes::FindAll<CoinAnimation>(Include::Inactive).empty());
    }
}

TEST_F(ValueFlightTest, OverlappingFlightsEachHoldTheirOwnLock) {
    Fly(3, {.newCoinAnimationInfo = Icons(3, 2.f)});
    Fly(3, {.newCoinAnimationInfo = Icons(3, 0.2f)});
    ASSERT_TRUE(StepUntil([this] { return endings == 1; }));
    EXPECT_TRUE(TouchManager::IsInputLocked());
    ASSERT_TRUE(StepUntil([this] { return endings == 2; }));
    EXPECT_FALSE(TouchManager::IsInputLocked());
}

TEST_F(ValueFlightTest, ATapHurriesOnlyAFlightThatAllowsIt) {
    for (bool canSpeedUp : {true, false}) {
        endings = 0;
        Fly(20, {.newCoinAnimationInfo = Icons(20), .canSpeedUpOnTouch = canSpeedUp});
        Step(3);
        Input::PostPointerDown({10.f, 10.f});
        Input::PostPointerUp();
        EXPECT_EQ(StepUntil([this] { return endings > 0; }, 0.5f), canSpeedUp);
    }
}

TEST_F(ValueFlightTest, ARewardFromTheWorldLandsOnTheIconOfItsBarAndCountsItUp) {
    for (int index : {COINS_BAR_INDEX, WindowManager::GetChestValueBarIndex(RewardType::Chest4)}) {
        Windows().Start3DValueAnimation(7, 10, index, {0.f, 0.f, 3.f}, 0.5f, Icons(3), false, [this] { ++endings; });
        StepSeconds(0.4f);
        EXPECT_FALSE(Windows().IsValueBarShown(index));
        ASSERT_TRUE(StepUntil([index] { return BarText(index) == "17"; }));
        Step();

        const Vector2 landed(
            Camera::Main()->WorldToScreenPoint(Scenes::FindFirst<CoinAnimation>()->Owner().Position()));
        EXPECT_LT(Distance(landed, Vector2(ValueBarAt(index).Owner().Find("Counter/Icon")->Position())), 20.f);
        StepSeconds(1);
        EXPECT_FALSE(Windows().IsValueBarShown(index));
    }
    EXPECT_EQ(endings, 2);
}

TEST_F(ValueFlightTest, OnTheCanvasIconsLandOnTheBarOrLeaveItWhenInverse) {
    const Vector3 point(200.f, 300.f, 0.f);
    Windows().ShowValueBar(COINS_BAR_INDEX);
    StepSeconds(1);
    for (bool isInverse : {false, true}) {
        const Vector3 end = isInverse ? point : ValueBarAt(COINS_BAR_INDEX).CoinPosition();
        shares.clear();
        Windows().StartValueCollectedAnimation(
            point, 1, {.onEndFly = [this](float share) { shares.push_back(share); }},
            {.isUiAnimation = true, .newCoinAnimationInfo = Icons(1), .isInverse = isInverse});
        ASSERT_TRUE(StepUntil([this] { return !shares.empty(); }));
        EXPECT_LT(Distance(Scenes::FindFirst<CoinAnimation>()->Owner().Position(), end), 1.f);
        StepSeconds(1);
        EXPECT_FALSE(TouchManager::IsInputLocked());
    }
}

TEST_F(ValueFlightTest, TicketsCountTheirBarUpFromTheGivenStart) {
    Windows().PlaySkipTicketAnimation(4, 3, Windows().Owner(), [this] { ++endings; });
    EXPECT_EQ(BarText(SKIP_TICKETS_BAR_INDEX), "4");
    ASSERT_TRUE(StepUntil([this] { return endings == 1; }));
    EXPECT_EQ(BarText(SKIP_TICKETS_BAR_INDEX), "7");
}

TEST_F(ValueFlightTest, AnIncomeEffectIntervalOfZeroCountsAsOne) {
    AddContent("templates/spark.json", R"({"EffectHandler": {}})");
    auto& bar = Spawn<ValueBar>(R"({"UiRect": {}, "CoinBarWithEvent": {"animationUiRect": ".", "effectTransform": ".",
                                    "valueIncomeEffectTemplate": "@spark", "spawnEffectEvery": 0}})");
    const size_t before = Scenes::FindAll<EffectHandler>().size();
    bar.ValueCollected();
    EXPECT_EQ(Scenes::FindAll<EffectHandler>().size(), before + 1);
}

}  // namespace
}  // namespace game
