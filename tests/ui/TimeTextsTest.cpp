/*
 * Pins down the exact texts made from durations and dates. One table runs each duration through
 * six formats side by side, so their differences show in a row, and single checks cover the
 * optional arguments, the hour format and the date words. The terms are loaded before each test.
 */
#include <gmock/gmock.h>

#include "platform/text/Terms.h"
#include "ui/text/GetDateText.h"
#include "ui/text/GetTimerTextBySecond.h"

namespace velmora {
namespace {

using Timer = GetTimerTextBySecond;

class TimeTexts : public testing::Test {
    void SetUp() override { engine::Terms::Load(); }
};

TEST_F(TimeTexts, Durations) {
    // The plain format leaves a space after the larger unit when the smaller one is zero ("1m "),
    // which callers see. 59.9996 counts as a full minute, yet 0.9 is cut down to zero seconds.
    // Negative and NaN input gives an empty text in every format.
    const struct {
        float seconds;
        const char *plain, *min, *fullMin, *fullWord, *singleUnit, *minimal;
    } cases[] = {
        {-1, "", "", "", "", "", ""},
        {NAN, "", "", "", "", "", ""},
        {0.9f, "", "0s", "", "", "0s", "0s"},
        {45, "45s", "45s", "45s", "45 sec", "45s", "45s"},
        {59.9996f, "1m ", "1m", "1m 0s", "1 min", "1m", "1m 0s"},
        {75, "1m 15s", "1m 15s", "1m 15s", "1 min 15 sec", "1m", "1m 15s"},
        {3'600, "1h ", "1h", "1h 0m", "1 hr", "1h", "1h 0m"},
        {3'725, "1h 2m", "1h 2m", "1h 2m", "1 hr 2 min", "1h", "1h 2m"},
        {88'200, "1d ", "1d", "1d 0h", "1 day(s)", "1d", "1d 0h"},
        {90'061, "1d 1h", "1d 1h", "1d 1h", "1 day(s) 1 hr", "1d", "1d 1h"},
        {40 * 86'400, "40d ", "40d", "40d 0h", "40 day(s)", "40d", "40d 0h"},
    };
    for (const auto& row : cases) {
        SCOPED_TRACE(row.seconds);
        EXPECT_EQ(Timer::ToString(row.seconds), row.plain);
        EXPECT_EQ(Timer::ToStringMin(row.seconds), row.min);
        EXPECT_EQ(Timer::ToStringFullMin(row.seconds), row.fullMin);
        EXPECT_EQ(Timer::ToStringFullWord(row.seconds), row.fullWord);
        EXPECT_EQ(Timer::ToStringSingleUnit(row.seconds), row.singleUnit);
        EXPECT_EQ(Timer::ToStringMinimal(row.seconds), row.minimal);
    }

    EXPECT_EQ(Timer::ToStringMin(75, 60), "1<size=60%>m</size> 15<size=60%>s</size>");
    EXPECT_EQ(Timer::ToStringFull(86'400), "1 day(s) 0 hr");
    // 90,061 s is 1 day, 1 hour, 1 minute and 1 second; with 2 as the second argument the day is
    // dropped from the text.
    EXPECT_EQ(Timer::ToStringMinimal(90'061, 2), "1h 1m");
    // The argument is in minutes, unlike the seconds taken above: 100 / 60 is 1.67, shown as 1.7.
    EXPECT_EQ(Timer::ToHourOnly(100), "1.7h");
    EXPECT_EQ(Timer::ToHourOnly(600), "10h");
}

TEST_F(TimeTexts, Dates) {
    std::string days;
    // 11, 12 and 13 take "th" although they end in 1, 2 and 3; 21, 22 and 23 do not.
    for (int day : {1, 2, 3, 4, 11, 12, 13, 21, 22, 23, 30}) days += GetDateText::GetDayWithPostFix(day) + ' ';
    EXPECT_EQ(days, "1st 2nd 3rd 4th 11th 12th 13th 21st 22nd 23rd 30th ");
    EXPECT_EQ(GetDateText::GetMonthNumberByInt(7), "07");
    EXPECT_EQ(GetDateText::GetMonthByInt(12), "December");
}

}  // namespace
}  // namespace velmora
