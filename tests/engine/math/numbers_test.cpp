/*
 * Pins down the number handling that the rest of the engine builds on: rotations, random ranges,
 * noise, curves, number formatting and stored dates. The tests are plain ones without a fixture,
 * so each makes its own values and none depends on another. Many expected values sit on an edge,
 * such as a tie in rounding, a look straight down or a float just short of a whole number, and
 * changing one means changing a convention.
 */
#include "engine/math/curve.h"
#include "engine/math/noise.h"
#include "engine/math/random.h"
#include "engine/text/format.h"
#include "engine/time/clock.h"
#include "support/engine_test.h"

namespace engine {

TEST(Numbers, HeadingNinetyIsRightAndAnglesReadBack) {
    EXPECT_TRUE(Approximately(FromEuler(0, 90, 0) * FORWARD, RIGHT));
    EXPECT_TRUE(Approximately(FromEuler(90, 0, 0) * FORWARD, -UP));
    // Angles read back in the range from 0 up to 360, so 350 must not return as -10. The last case
    // looks straight down, where forward is parallel to up and a look rotation has no natural
    // sideways axis.
    for (const Vector3& angles : {Vector3(0, 0, 0), Vector3(50, 0, 0), Vector3(350, 181, 5), Vector3(90, 30, 0)}) {
        EXPECT_LT(Distance(ToEuler(FromEuler(angles)), angles), 0.01f);
        const Vector3 forward = FromEuler(angles) * FORWARD;
        EXPECT_LT(Distance(LookRotation(forward) * FORWARD, forward), 1e-4f);
    }
    EXPECT_EQ(LookRotation(ZERO), NO_ROTATION);
    // A tie goes to the even neighbour, so 2.5 gives 2 and not 3.
    EXPECT_EQ(RoundToInt(2.5f), 2);
}

TEST(Numbers, RandomRangesAndNoiseStayInBounds) {
    RandomStream random(7);
    std::array<int, 3> seen{};
    for (int i = 0; i < 3000; ++i) {
        // The upper bound is left out, so the draws are -1, 0 and 1, moved to the indices 0 to 2;
        // at() throws on anything else.
        ++seen.at(random.Range(-1, 2) + 1);
        EXPECT_NEAR(PerlinNoise(random.Range(-50.f, 50.f), random.Range(-50.f, 50.f)), 0.5f, 0.5f);
    }
    // 3000 draws over three values give about 1000 each, and the fixed seed makes the counts the
    // same in every run.
    EXPECT_THAT(seen, testing::Each(testing::Gt(900)));
}

TEST(Numbers, CurvesOvershootAndHoldTheirEnds) {
    const Curve back = Curve::Named("outBack").value();
    EXPECT_GT(back.Evaluate(0.6f), 1.05f);
    EXPECT_EQ(back.Evaluate(5.f), 1.f);
    EXPECT_FLOAT_EQ(Curve::Named("inQuad")->Evaluate(0.3f), 0.09f);
}

TEST(Numbers, FormatIsTolerant) {
    EXPECT_EQ(Format("{0:D2}:{1:00} {2}", 5, 7.5f, "left"), "05:08 left");
    // 2.675f is really stored as slightly less than 2.675, yet F2 must give 2.68, so rounding
    // starts from the decimal digits a reader sees. A negative number that rounds to zero loses
    // its minus sign.
    EXPECT_EQ(Format("{0:0.#} {0:F2} {1:N0} {2:0.##}", 2.675f, 1234567, -0.001), "2.7 2.68 1,234,567 0");
    // A placeholder without an argument, an unknown name and a lone brace stay as written, while
    // doubled braces become single ones.
    EXPECT_EQ(Format("{1} {x} %s {{0}} {0} {", 0.1f), "{1} {x} %s {0} 0.1 {");
}

// A computed reward such as 20 × 2.1999998 must read as a person would write it.
TEST(Numbers, TextWithoutAMaskKeepsTheDigitsThatTheTypeHolds) {
    // Floats keep seven significant digits, so 43.999996 becomes 44, but a whole number such as
    // 12345678 keeps all its digits.
    const std::pair<float, std::string_view> floats[] = {
        {43.999996f, "44"},      {-43.999996f, "-44"},     {12.25f, "12.25"},    {56.299995f, "56.3"},
        {0.1f, "0.1"},           {1.2345678f, "1.234568"}, {1e-7f, "0.0000001"}, {1234567.f, "1234567"},
        {1234567.5f, "1234568"}, {12345678.f, "12345678"}, {0.f, "0"},           {0.00123456789f, "0.001234568"}};
    for (const auto& [value, text] : floats) EXPECT_EQ(FormatNumber(value), text) << value;

    // Doubles keep fifteen digits, so a float widened to double shows its error instead of
    // rounding to 44.
    const std::pair<double, std::string_view> doubles[] = {
        {0.1 + 0.2, "0.3"},       {43.999996f, "43.9999961853027"},   {2.675, "2.675"},
        {-0.000015, "-0.000015"}, {1e15 + 0.125, "1000000000000000"}, {123456789012.5, "123456789012.5"}};
    for (const auto& [value, text] : doubles) EXPECT_EQ(FormatNumber(value), text) << value;

    EXPECT_EQ(Format("+{0} of {1}", 20.f * 2.1999998f, 12345678), "+44 of 12345678");
}

TEST(Numbers, DatesKeepTheirStoredForm) {
    const DateTime date = DateTime::FromParts({.year = 2020}, DateTime::Kind::Utc);
    // Ticks are 100 nanoseconds counted from the start of year 1: 737,424 days of 864,000,000,000
    // ticks each.
    EXPECT_EQ(date.ticks, 637134336000000000);
    // The kind is stored above the ticks, with bit 62 standing for UTC.
    EXPECT_EQ(date.ToBinary(), 637134336000000000 | int64_t{1} << 62);
    // 59 days after 1 January is 29 February, as 2020 is a leap year.
    EXPECT_EQ(DateTime::FromBinary(date.ToBinary())->AddSeconds(86400 * 59).ToParts().day, 29);
    EXPECT_FALSE(DateTime::FromBinary(-1));
}

}  // namespace engine
