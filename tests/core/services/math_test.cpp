/*
 * Pins down the results of the math, text and list helpers with small inputs whose answers can be
 * worked out by hand. Most tests call plain functions and need no scene; the pose test spawns an
 * object and lets time pass for its tween. Random helpers are checked by their ranges, by what
 * they can never return and by frequencies over many draws.
 */
#include <set>

#include "core/extensions/extensions.h"
#include "core/math/array_map.h"
#include "core/math/bezier_curve_helper.h"
#include "core/math/custom_math.h"
#include "core/math/linear_movement.h"
#include "core/math/lines.h"
#include "core/math/location.h"
#include "core/math/weight_handler.h"
#include "game_support/matchers.h"
#include "interface/animation/animation_info.h"
#include "support/engine_test.h"

namespace game {

using testing::ElementsAre;
using Poses = EngineTest;

TEST(ArrayMaps, WrapAroundOnBothAxes) {
    ArrayMap<int> map(100);
    // The centre of a map of 100 lies at index 51, so -52 gives -1 and wraps to 99. Below, (49, 0)
    // and (-51, 200) both end at (0, 51): 100 and 0 on the first axis, 51 and 251 on the second.
    EXPECT_EQ(map.GetIndexes({0, 0}), Vector2Int(51, 51));
    EXPECT_EQ(map.GetIndexes({-52, 48}), Vector2Int(99, 99));
    map[{49, 0}] = 7;
    EXPECT_EQ((map[{-51, 200}]), 7);
    EXPECT_EQ(std::ranges::count(map, 7), 1);
}

TEST(RandomPicks, KeepToTheirRangesAndWeights) {
    const std::vector<WeightedChance<int>> weighted{{0, 1.f}, {1, 0.f}, {2, 3.f}};
    std::array<int, 3> drawn{};
    std::set<float> wholeNumbers;
    for (int i = 0; i < 2000; ++i) {
        ++drawn[WeightHandler::GetRandom(weighted)];
        // Whole-number draws leave out the upper bound, so 5 never appears.
        wholeNumbers.insert(MinMaxValue{2.f, 5.f}.RandomValue(true));
    }
    EXPECT_THAT(wholeNumbers, ElementsAre(2.f, 3.f, 4.f));
    EXPECT_EQ(drawn[1], 0);
    // Weights of 1, 0 and 3 give the last value three quarters of 2000 draws, and the tolerance is
    // about five standard deviations. When the weights are all zero, the last entry is returned.
    EXPECT_NEAR(drawn[2], 1500, 100);
    EXPECT_EQ(WeightHandler::GetRandom<int>({{1, 0.f}, {2, 0.f}}), 2);

    const std::vector list{1, 2, 3};
    // Without repeats the request for five is cut to the three values there are; with repeats it
    // is met in full.
    EXPECT_THAT(Extensions::RandomValues(list, 5, false), testing::UnorderedElementsAre(1, 2, 3));
    EXPECT_EQ(Extensions::RandomValues(list, 5, true).size(), 5u);
    EXPECT_EQ(Extensions::RandomValue(std::vector<int>()), 0);
}

TEST(Curves, RunFromTheirFirstPointToTheirLast) {
    const std::vector<Vector3> corner{{0, 0, 0}, {10, 0, 0}, {10, 0, 10}};
    // At half time the three points weigh 0.25, 0.5 and 0.25, which gives (7.5, 0, 2.5). Times
    // above 1 stay at the end point.
    EXPECT_THAT(BezierCurveHelper::GetBezierPositionForTime(0.5f, corner), IsAt(7.5f, 0, 2.5f));
    EXPECT_THAT(BezierCurveHelper::GetBezierPositionForTime(1.7f, corner), IsAt(10, 0, 10));
    // A step of 0.25 samples both ends and three points between them. A step of zero gives an
    // empty list instead of looping forever.
    EXPECT_THAT(BezierCurveHelper::GetPositionsByBeziePoints(corner, 0.25f), testing::SizeIs(5));
    EXPECT_THAT(BezierCurveHelper::GetPositionsByBeziePoints(corner, 0.f), testing::IsEmpty());
    EXPECT_THAT(BezierCurveHelper::RoundLine(corner[1], corner[2], corner[0], 2.f, 1.f),
                ElementsAre(IsAt(8, 0, 0), IsAt(10, 0, 8)));

    int index = 0;
    // Seven seconds at speed 2 cover 14 units: 10 along the first leg and 4 along the second. The
    // index then names the point being approached.
    EXPECT_THAT(LinearMovement::PositionBytTime(corner, 7.f, 2.f, index), IsAt(10, 0, 4));
    EXPECT_EQ(index, 2);
    EXPECT_THAT(LinearMovement::PositionBytTime(corner, 100.f, 2.f, index), IsAt(10, 0, 10));
    EXPECT_FLOAT_EQ(CustomMath::YAngleBetweenPoints(corner[0], corner[1]), 90.f);

    Lines ellipse;
    ellipse.isEllipse = true;
    ellipse.a = 2.f;
    ellipse.rotationAngle = 90.f;
    // A step of 50 puts the points half a turn apart, with the last one closing on the first; the
    // rotation of 90 lays the semi-axis of 2 along Z.
    ellipse.step = 50;
    EXPECT_THAT(ellipse.GetPositions(), ElementsAre(IsAt(0, 0, 2), IsAt(0, 0, -2), IsAt(0, 0, 2)));
}

TEST(Texts, ChangeCaseAndParse) {
    for (const auto& [pascal, snake] :
         {std::pair{"KingKong", "king_kong"}, {"Stage12", "stage_12"}, {"A1B2", "a_1_b_2"}, {"", ""}}) {
        EXPECT_EQ(Extensions::ToSnakeCase(pascal), snake);
        EXPECT_EQ(Extensions::ToPascalCase(snake), pascal);
    }
    EXPECT_EQ(Extensions::ToPascalCase("_a__ bC _"), "ABc");

    bool isAllSuccess = true;
    // A part that is no number clears the flag but does not discard the numbers around it.
    EXPECT_THAT(Extensions::TryGetNumbersByString("4,x,-2", ',', isAllSuccess), ElementsAre(4, -2));
    EXPECT_FALSE(isAllSuccess);
    // 3903 seconds are 65 minutes and 3 seconds; the full hour is dropped, not shown as 65.
    EXPECT_EQ(Extensions::ToTotalMMSS(TimeSpan::FromSeconds(3903)), "05:03");
    EXPECT_EQ(Extensions::ToTotalMMSS(TimeSpan::FromSeconds(-3)), "00:00");
}

TEST_F(Poses, AreApproachedInStepsOrTweened) {
    SceneObject& object = Spawn("{}");
    const Location pose({3, 4, 0}, {0, 90, 0}, Vector3(2));
    // The target is 5 away, so 2.5 goes half way to (1.5, 2, 0). The flag then keeps the height,
    // leaving (1.5, 0, 0). The next call includes height and stops at the target despite its large
    // step.
    pose.MoveTowardsLocation(object, ZERO, 2.5f, false);
    EXPECT_THAT(object.Position(), IsAt(1.5f, 0, 0));
    pose.MoveTowardsLocation(object, FORWARD, 99.f, true);
    EXPECT_THAT(object.Position(), IsAt(3, 4, 1));

    int arrivals = 0;
    pose.ApplyLocation(object, UP, AnimationInfo(), this, [&] { ++arrivals; });
    StepSeconds(0.3f);
    EXPECT_EQ(arrivals, 1);
    EXPECT_THAT(object.Position(), IsAt(3, 5, 0));
    EXPECT_THAT(object.Forward(), IsAt(1, 0, 0));

    // The pose left the scale at 2, so going to 4 doubles the distance from the pivot: x goes from
    // 2 to 4 units away, which is 5.
    Extensions::ScaleAround(object, {1, 5, 0}, Vector3(4));
    EXPECT_THAT(object.Position(), IsAt(5, 5, 0));
}

TEST(Lists, LoseTheFirstOfEqualElementsAndAreMixedWithoutLoss) {
    std::vector<int> list{1, 2, 3, 2, 4, 1};
    // Only the values actually found are returned, and 9 is not. The list is now 1, 3, 2, 1;
    // RemoveLast takes the last value and drops its first match, which leaves 3, 2, 1.
    EXPECT_THAT(Extensions::RemoveSequence(list, {2, 9, 4}), ElementsAre(2, 4));
    Extensions::RemoveLast(list);
    EXPECT_THAT(list, ElementsAre(3, 2, 1));
    EXPECT_THAT(Extensions::MixValues(list), testing::UnorderedElementsAreArray(list));
}

}  // namespace game
