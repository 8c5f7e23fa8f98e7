/*
 * Checks how values turn into text and back: numbers, dates and the translated terms of the
 * interface. The number and date tests feed literals to the conversions and compare the results.
 * The first term test works on state that outlives it (the asset folder, the preferences and the
 * loaded language), so it puts that back before it ends. The last one reads the shipped languages
 * through ShippedTerms and compares them with the first.
 */
#include <gmock/gmock.h>

#include <nlohmann/json.hpp>

#include "platform/storage/Files.h"
#include "platform/storage/Json.h"
#include "platform/storage/Preferences.h"
#include "platform/text/DateTime.h"
#include "platform/text/Numbers.h"
#include "platform/text/Terms.h"
#include "support/TempFolder.h"

namespace engine {
namespace {

// G counts significant digits and f counts decimals. Halves round away from zero, and a result of
// zero carries no minus sign. G takes an exponent when the rounded number needs more digits than
// asked: 999.6 under G3 becomes 1E+03, while 999.96 under G4 still fits as 1000. 1.005f is stored
// slightly below 1.005 and must still give 1.01.
TEST(Numbers, Formats) {
    const std::tuple<float, const char*, const char*> cases[] = {
        {0, "G4", "0"},
        {1.5f, "G4", "1.5"},
        {123.456f, "G4", "123.5"},
        {999.96f, "G4", "1000"},
        {100, "G3", "100"},
        {999.6f, "G3", "1E+03"},
        {12345, "G4", "1.235E+04"},
        {0.00012f, "G4", "0.00012"},
        {0.1f, "G", "0.1"},
        {0.00001f, "G", "1E-05"},
        {1234567, "", "1234567"},
        {-2.25f, "G2", "-2.3"},
        {0.5f, "f0", "1"},
        {2.5f, "f0", "3"},
        {-0.4f, "f0", "0"},
        {0.04f, "f0", "0"},
        {1.005f, "f2", "1.01"},
        {9.96f, "f1", "10.0"},
        {0.05f, "f1", "0.1"},
        {3, "f2", "3.00"},
        {1e10f, "f0", "10000000000"},
    };
    for (const auto& [value, format, text] : cases) EXPECT_EQ(FormatNumber(value, format), text) << format;
}

TEST(Numbers, ParsingTakesTheWholeTextOrNothing) {
    EXPECT_EQ(ParseInt(" +12 "), 12);
    EXPECT_EQ(ParseFloat("-1.5e3"), -1500.0f);
    // 3000000000 is all digits, but lies above 2147483647, the largest 32-bit signed number.
    for (const char* text : {"", " ", "12a", "1.5", "+-1", "3000000000"})
        EXPECT_EQ(ParseInt(text), std::nullopt) << text;
    for (const char* text : {"1,5", "nan", "inf", "1e39", "0x10"}) EXPECT_EQ(ParseFloat(text), std::nullopt) << text;
}

TEST(DateTime, TextRoundTripsAndBadTextIsNothing) {
    const DateTime leapDay = FromUnixSeconds(1'709'211'909);
    EXPECT_EQ(DateTimeText(leapDay), "2024/02/29 13:05:09");
    EXPECT_EQ(ParseDateTime("2024/02/29 13:05:09"), leapDay);
    EXPECT_EQ(ParseDateTime("2024-02-29 13_05_09"), leapDay);
    // A time too late for four year digits is held at the last second that they can show.
    EXPECT_EQ(DateTimeText(FromUnixSeconds(INT64_MAX)), "9999/12/31 23:59:59");
    for (const char* text :
         {"", "soon", "2023/02/29 13:05:09", "2024/02/29 25:00:00", "2024/02/29", "2024/02/29 13:05:09 PM"}) {
        EXPECT_EQ(ParseDateTime(text), std::nullopt) << text;
    }
}

TEST(Terms, FollowTheRememberedLanguage) {
    const TempFolder assets;
    assets.Write("terms/en/a.json", R"({"hello":"Hi {[WHO]}, {[N]} {[LATER]}"})");
    assets.Write("terms/es/a.json", R"({"hello":"Hola {[WHO]}"})");
    Files::SetAssetFolder(assets.path);
    Terms::Load();
    Referable listener;
    int changes = 0;
    Terms::onLanguageChanged.Add(&listener, [&] { ++changes; });

    // Inserted values are not searched again, so the marker that WHO brings in stays as text.
    // LATER has no value and keeps its marker.
    EXPECT_EQ(Term("hello", {{"WHO", "{[N]}"}, {"N", 3}}), "Hi {[N]}, 3 {[LATER]}");
    // Has leaves no trace, while Term notes a key that it cannot find, so Missing lists only the
    // second one.
    EXPECT_FALSE(Terms::Has("optional"));
    EXPECT_EQ(Term("absent"), "");
    EXPECT_THAT(Terms::Missing(), testing::ElementsAre("absent"));

    // Names must match in case. The refused call tells no listener, which is why the count below
    // is 1.
    EXPECT_FALSE(Terms::SetLanguage("spanish"));
    EXPECT_TRUE(Terms::SetLanguage("Spanish"));
    EXPECT_EQ(changes, 1);
    Terms::Load();
    EXPECT_EQ(Term("hello", {{"WHO", "Ana"}}), "Hola Ana");

    Preferences::Close();
    Files::SetAssetFolder({});
    Terms::Load();
}

// Each shipped term of a language, with the names of its parameters.
std::map<std::string, std::set<std::string>> ShippedTerms(const Language& language) {
    std::map<std::string, std::set<std::string>> terms;
    for (const auto& file : Files::List(Files::AssetPath("terms") / language.code, ".json")) {
        const Json entries = ParseJson(*Files::Read(file));
        EXPECT_TRUE(entries.is_object()) << file;
        for (const auto& [key, value] : entries.items()) {
            const auto text = value.get<std::string>();
            EXPECT_FALSE(terms.contains(key)) << key << " is defined again in " << file;
            auto& params = terms[key];
            // A name keeps its opening marker and drops the closing one: {[WHO]} is stored as
            // {[WHO. The set holds a repeated parameter once.
            for (auto at = text.find("{["); at != text.npos; at = text.find("{[", at + 1)) {
                params.insert(text.substr(at, text.find("]}", at) - at));
            }
        }
    }
    return terms;
}

TEST(Terms, EveryLanguageHasTheSameTermsAndParameters) {
    const auto english = ShippedTerms(Terms::Languages().front());
    // Without this check, languages that are all empty would count as equal.
    ASSERT_FALSE(english.empty());
    for (const Language& language : Terms::Languages().subspan(1)) {
        decltype(ShippedTerms(language)) differences;
        // Both maps are sorted, as the algorithm requires. A key whose parameters differ turns up
        // twice, once from each side.
        std::ranges::set_symmetric_difference(english, ShippedTerms(language),
                                              std::inserter(differences, differences.end()));
        EXPECT_THAT(differences, testing::IsEmpty()) << language.name;
    }
}

}  // namespace
}  // namespace engine
