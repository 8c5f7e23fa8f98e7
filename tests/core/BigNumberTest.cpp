/*
 * Checks numbers kept as a float times a power of 1000, so that {1.5, 4} means 1.5e12, and the
 * wallet built on them. Random sums are compared with long double arithmetic through Exact and
 * IsNormalised, while tables cover odd inputs, labels and parsing. The wallet tests follow the
 * balance and what its listeners hear.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <random>

#include "core/numbers/AmountText.h"
#include "core/numbers/Currency.h"
#include "platform/scene/Log.h"

namespace velmora {
namespace {

constexpr float kInfinity = std::numeric_limits<float>::infinity();

// A long double has 64 bits of mantissa against the float's 24, and room for 1000^1600.
long double Exact(const SuperBigFloat& number) {
    // The base has to be a long double: as a float, the power would overflow from notation 13 on,
    // at 1e39.
    return number.value * std::pow(1000.0L, number.notation);
}

bool IsNormalised(const SuperBigFloat& number) {
    // Above notation 0 the value lies from 1 up to but not including 1000. Fractions, zero and
    // negative numbers of any size stay at notation 0.
    return std::isfinite(number.value) && number.value < 1000 && number.notation >= 0 &&
           (number.notation == 0 || number.value >= 1);
}

TEST(BigNumbers, AgreeWithExactArithmetic) {
    constexpr long double kTolerance = 4e-7L;
    std::mt19937 random(3);
    std::uniform_real_distribution<float> digits(0, 3);
    std::uniform_int_distribution<int> size(0, 680), gap(-4, 4);

    for (int i = 0; i < 100'000; ++i) {
        // Odd rounds span all sizes up to the last label, even ones stay at notations 0 to 3,
        // where results reach the lower bound. The gap of up to four falls on both sides of the
        // exponent-gap rule.
        SuperBigFloat a(std::pow(10.0f, digits(random)), i % 2 ? size(random) : size(random) % 4);
        SuperBigFloat b(std::pow(10.0f, digits(random)), std::max(0, a.notation + gap(random)));
        const long double x = Exact(a), y = Exact(b);
        // The exponent-gap rule drops an operand of up to a millionth of the other.
        const long double sumError = (std::abs(a.notation - b.notation) < 3 ? kTolerance : 1e-6L) * (x + y);
        const auto isClose = [](const SuperBigFloat& result, long double exact, long double error) {
            return IsNormalised(result) && std::abs(Exact(result) - exact) <= error;
        };

        ASSERT_TRUE(isClose(a.Plus(b), x + y, sumError)) << x << " + " << y;
        // The larger goes first because a negative result is held at notation 0, where a float
        // soon runs out of range.
        ASSERT_TRUE(isClose(std::max(a, b).Minus(std::min(a, b)), std::abs(x - y), sumError)) << x << " - " << y;
        ASSERT_TRUE(isClose(a.Multiply(b), x * y, kTolerance * x * y)) << x << " * " << y;
        ASSERT_TRUE(isClose(a.Divide(b), x / y, kTolerance * x / y)) << x << " / " << y;
        ASSERT_EQ(a.IsGreater(b), x > y) << x << " > " << y;
    }
}

TEST(BigNumbers, NormaliseWhateverTheyAreGiven) {
    // Infinity becomes the largest float, 3.4028235e38, which is 340.28235 times 1000^12. In 1e9 +
    // 999 the gap is three notations, so the 999 is dropped.
    const struct {
        SuperBigFloat number;
        float value;
        int notation;
    } cases[] = {
        {{1000, 0}, 1, 1},
        {{999.99f, 0}, 999.99f, 0},
        {{0.5f, 1}, 500, 0},
        {{0, 4}, 0, 0},
        {{5, -1}, 0.005f, 0},
        {{-5, 2}, -5e6f, 0},
        {{kInfinity, 0}, 340.28235f, 12},
        {{std::nanf(""), 7}, 0, 0},
        {{-1, 600}, -std::numeric_limits<float>::max(), 0},
        {SuperBigFloat(1, 3).Plus(999), 1, 3},
        {SuperBigFloat(1).Minus({1, 3}), -1e9f, 0},
        {SuperBigFloat(1).Divide(0), 0, 0},
        {SuperBigFloat(20).Pow(5), 3.2f, 2},
    };
    for (const auto& [number, value, notation] : cases) {
        EXPECT_FLOAT_EQ(number.value, value);
        EXPECT_EQ(number.notation, notation) << value;
    }
}

TEST(BigNumbers, ReadAsLabels) {
    // Two-letter labels start at notation 5, with 26 to each first letter: 5 + 26 = 31 is "ba" and
    // 5 + 25 * 26 + 25 = 680 is "zz", which larger numbers keep. Rounding does not move a number
    // to the next label, hence "1000K".
    const std::pair<SuperBigFloat, const char*> cases[] = {
        {0, "0"},
        {742.4f, "742"},
        {1000, "1K"},
        {{12.3456f, 1}, "12.35K"},
        {{999.96f, 1}, "1000K"},
        {{1.5f, 4}, "1.5T"},
        {{1, 5}, "1aa"},
        {{1, 31}, "1ba"},
        {{1, 680}, "1zz"},
        {{2, 700}, "2zz"},
    };
    for (const auto& [number, text] : cases) EXPECT_EQ(AmountText(number), text);
    EXPECT_EQ(SuperBigFloat(1.2345f, 2).ToString("G3", true), "1.23<size=75%>M</size>");
}

TEST(BigNumbers, ParseMoneyCellsAtTheirTrueSize) {
    // In the forty-digit cell, digits past the sixth are cut rather than rounded, yet they still
    // count towards the size.
    const std::pair<std::string, long double> cases[] = {
        {"1,234", 1234},
        {"0.25", 0.25},
        {"1.5E+45", 1.5e45L},
        {"27e400", 27e400L},
        {"1234569" + std::string(33, '9'), 1.23456e39L},
        {"5" + std::string(41, '0') + ".75", 5e41L},
    };
    for (const auto& [text, exact] : cases) {
        // The division is done in long double, since 27e400 does not fit a double. Only the ratio,
        // close to 1, is converted.
        EXPECT_NEAR(static_cast<double>(Exact(SuperBigFloat::FromString(text).value()) / exact), 1, 3e-7) << text;
    }

    std::vector<std::string> errors;
    engine::Log::SetListener([&](engine::Log::Level, std::string_view line) { errors.emplace_back(line); });
    for (const char* text : {"123456abc", "", "1e", "inf", "1e99999999999"})
        EXPECT_FALSE(SuperBigFloat::FromString(text)) << text;
    // The listener refers to the local `errors`, so it is removed before that goes out of scope.
    engine::Log::SetListener({});
    EXPECT_THAT(errors, testing::Contains("Input string is not in a number format : 123456abc"));
}

// The second gain is silent, so 2 and 3 make 5 with one plus heard. The refused 6 changes nothing,
// and emptying the wallet is told as 5, the amount that really left.
TEST(Wallet, NeverGoesBelowZeroAndAnnouncesOnlyRealChanges) {
    using enum SuperBigFloat::MathType;
    Currency wallet;
    std::vector<std::pair<float, SuperBigFloat::MathType>> heard;
    wallet.onChangeValue.Add(
        [&](const auto&, const SuperBigFloat& amount, auto kind) { heard.emplace_back(amount.value, kind); });

    wallet.Earn(2);
    wallet.Earn(3, true);
    EXPECT_FALSE(wallet.Spend(6));
    wallet.Deduct(6);
    EXPECT_TRUE(wallet.Spend(wallet));

    EXPECT_EQ(wallet, SuperBigFloat());
    EXPECT_THAT(heard, testing::ElementsAre(testing::Pair(2, plus), testing::Pair(5, minus)));
}

TEST(Wallet, ATinyGainNeverRoundsTheBalanceDown) {
    for (float mantissa = 200; mantissa < 300; mantissa += 0.137f) {
        const SuperBigFloat before(mantissa, 9);
        Currency wallet;
        wallet.Clone(before);
        // The gain is a millionth of the balance's unit, far below the float's step of about
        // 0.000015 at 200, so the sum may stay the same but must not shrink.
        wallet.Earn({1, 7});
        ASSERT_GE(wallet.value, before.value);
    }
}

}  // namespace
}  // namespace velmora
