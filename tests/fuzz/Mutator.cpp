/*
 * Makes damaged input out of sound input, drawing each choice from the one dice, so that the same
 * seed and the same order of calls give the same damage again. A document is damaged value by
 * value: the tree is flattened into pointers, one of them is picked, and that value is changed in
 * place. Strings are replaced from the known words, a table of awkward texts or a run of markup
 * pieces, or have their bytes damaged. Byte damage can also follow as a last step on whole
 * documents and markup, and may leave text that no longer parses.
 */
#include "fuzz/Mutator.h"

#include <nlohmann/json.hpp>

namespace velmora::fuzz {
using engine::Json;
namespace {

// Small counts stand beside the limits of 32 and 64 bits. 4'294'967'296 is 2 to the power of 32,
// so code that narrows it to 32 bits gets 0.
constexpr std::int64_t kIntegers[] = {0,
                                      1,
                                      -1,
                                      2,
                                      3,
                                      5,
                                      17,
                                      100,
                                      1000,
                                      -1000,
                                      86'400,
                                      1'000'000,
                                      INT32_MAX,
                                      INT32_MIN,
                                      INT32_MAX - 1,
                                      4'294'967'296,
                                      253'402'300'799,
                                      INT64_MAX,
                                      INT64_MIN};
// 1e-40 is below the smallest normal float, 3e38 still fits a float but overflows when doubled,
// and 1e308 fits only a double.
constexpr double kFractions[] = {0.5, -0.5, 1e-40, 999.9999, 1e10, 3e38, -3e38, 1e308};

// Several have the right shape and an impossible value: twenty nines exceed 64 bits, 1E+999
// exceeds a double, and 2025/02/30 25:61:61 is no real day or time.
constexpr std::string_view kTexts[] = {"",
                                       " ",
                                       "0",
                                       "-1",
                                       "1",
                                       "2147483647",
                                       "-2147483648",
                                       "99999999999999999999",
                                       "1e38",
                                       "1E+999",
                                       "1.5E+2147483647",
                                       "1e-999",
                                       "NaN",
                                       "inf",
                                       "0.0001",
                                       "1,,2",
                                       ",",
                                       "a,b",
                                       "TRUE",
                                       "{}",
                                       "{0}",
                                       "%s%n",
                                       "../../x",
                                       "\xff\xfe",
                                       "ñ🎡",
                                       "0001/01/01 00:00:00",
                                       "9999/12/31 23:59:59",
                                       "2025/02/30 25:61:61",
                                       "2025/06/16 11:00:00",
                                       "1969/12/31 23:59:59"};

// Broken pieces stand beside whole ones, so a run of them gives unclosed tags and stray ends. The
// N in {[N]} is the name FuzzRichText fills in. The zero byte needs its length spelled out, or the
// view would end before it.
constexpr std::string_view kMarkup[] = {"<",
                                        ">",
                                        "</",
                                        "=",
                                        "\"",
                                        "%",
                                        "<size=",
                                        "<size=40>",
                                        "<size=70%>",
                                        "<size=+8>",
                                        "<size=-900>",
                                        "<size=0>",
                                        "<size=1e38>",
                                        "<size=3e38%>",
                                        "<size=1e-38>",
                                        "<size=9999>",
                                        "<size=nan>",
                                        "</size>",
                                        "<color=",
                                        "<color=#",
                                        "<color=red>",
                                        "<color=#12345678>",
                                        "<color=#F0F>",
                                        "</color>",
                                        "<sprite=",
                                        "<sprite=coin>",
                                        "<sprite=>",
                                        "<sprite=emoji:>",
                                        "<sprite=emoji:🎡>",
                                        "<sprite=../x>",
                                        "<br>",
                                        "<b>",
                                        "{[",
                                        "]}",
                                        "{[N]}",
                                        "\n",
                                        "\r",
                                        "\t",
                                        " ",
                                        "word",
                                        "WWWWWWWWWWWWWWWWWWWWWWWW",
                                        "ñ",
                                        "🎡",
                                        "🛍️",
                                        "👨‍👩‍👧",
                                        "\u200d",
                                        "\ufe0f",
                                        "漢",
                                        "\xf0\x9f",
                                        "\xc0\x80",
                                        "\xed\xa0\x80",
                                        "\xf7\xbf\xbf\xbf",
                                        {"\0", 1}};

// Lists the value itself before its members, so the list is never empty: {"a": [1, 2]} gives four
// pointers. They hold only until the tree is changed.
void Collect(Json& value, std::vector<Json*>& values) {
    values.push_back(&value);
    // The library iterates over a number or string as one element, the value itself, so without
    // this check the recursion would not end.
    if (!value.is_structured()) return;
    for (Json& member : value) Collect(member, values);
}

}  // namespace

// Makes one to three changes, and stops early once the text is empty, because there is then no
// position to draw.
std::string Mutator::Bytes(std::string text) {
    for (std::size_t changes = 1 + dice.Below(3); changes > 0 && !text.empty(); --changes) {
        const std::size_t at = dice.Below(text.size());
        const std::size_t length = 1 + dice.Below(16);
        switch (dice.Below(6)) {
            case 0: text[at] = static_cast<char>(dice.Below(256)); break;
            // A length that runs past the end is clipped, here and in substr: at 4 and length 16,
            // "abcdef" becomes "abcd". Only the position has to be in range.
            case 1: text.erase(at, length); break;
            case 2: text.insert(at, text.substr(dice.Below(text.size()), length)); break;
            case 3: text.insert(at, dice.Pick(kTexts)); break;
            case 4: text.insert(at, dice.OneIn(10) ? 20'000 : length, text[at]); break;
            // Position 0 empties the text, which ends the loop.
            default: text.resize(at); break;
        }
    }
    return text;
}

// Makes between one change and the given number. The document is a copy, so a caller can damage
// the same seed again and again.
std::string Mutator::Document(Json document, std::size_t changes) {
    for (changes = 1 + dice.Below(changes); changes > 0; --changes) {
        // Gathered anew for each change, since the last one may have freed or moved values the old
        // pointers named.
        std::vector<Json*> values;
        Collect(document, values);
        Change(*dice.Pick(values));
    }
    const std::string text = engine::JsonText(document);
    return dice.OneIn(15) ? Bytes(text) : text;
}

// With words to draw on, half the results are one of them; of the rest, a sixth is markup, and
// what remains is one quarter damaged bytes and three quarters table texts.
std::string Mutator::Text(std::string text) {
    if (!words.empty() && dice.OneIn(2)) return dice.Pick(words);
    if (dice.OneIn(6)) return RichText();
    return dice.OneIn(4) ? Bytes(std::move(text)) : std::string(dice.Pick(kTexts));
}

std::string Mutator::RichText() {
    std::string text;
    for (std::size_t pieces = dice.Below(dice.OneIn(20) ? 400 : 16); pieces > 0; --pieces) text += dice.Pick(kMarkup);
    return dice.OneIn(5) ? Bytes(text) : text;
}

// Mostly keeps the type. A null or an empty container stays as it is unless the change of type is
// drawn.
void Mutator::Change(Json& value) {
    if (dice.OneIn(12)) {
        // All six are built before one is picked, so Number and Text use up rolls each time;
        // reordering them changes what a seed replays.
        const Json otherTypes[] = {nullptr, true, Number(0), Text({}), Json::array(), Json::object()};
        value = dice.Pick(otherTypes);
    } else if (value.is_boolean()) {
        value = !value.get<bool>();
    } else if (value.is_number()) {
        value = Number(value.get<double>());
    } else if (value.is_string()) {
        value = Text(value.get<std::string>());
    } else if (value.is_structured() && !value.empty()) {
        const auto member = std::next(value.begin(), static_cast<std::ptrdiff_t>(dice.Below(value.size())));
        if (value.is_array() && dice.OneIn(2)) {
            // Copied first, because the member lives in the array that is about to grow.
            value.push_back(Json(*member));
        } else {
            value.erase(member);
        }
    }
}

Json Mutator::Number(double near) {
    if (dice.OneIn(4)) return dice.Pick(kFractions);
    // The bound keeps llround within 64 bits, and turns NaN away too. A count of 10 can become
    // anything from -20 to 40, so small counts also go negative.
    if (dice.OneIn(4) && std::abs(near) < 1e15) return std::llround(near + dice.Between(-30, 30));
    return dice.Pick(kIntegers);
}

}  // namespace velmora::fuzz
