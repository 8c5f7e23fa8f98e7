/*
 * Cuts marked-up text into runs of one style each. Parser walks the text from the front and offers
 * each bracketed piece to Obey, which either carries it out or leaves it to be added as plain
 * text. The open sizes and colours lie on two stacks, whose tops style the next run, so the two
 * kinds of tag need not be nested in each other. WithoutTags goes through the same parser, so it
 * drops just what the styled text would not show as words.
 */
#include "platform/ui/RichText.h"

#include <charconv>

namespace engine {
namespace {

constexpr std::pair<std::string_view, std::string_view> kColorNames[] = {
    {"red", "#F03A3A"},    {"green", "#3FBF3F"}, {"blue", "#3A8CF0"},  {"yellow", "#FFE030"}, {"orange", "#FF9020"},
    {"purple", "#A050E8"}, {"white", "#FFFFFF"}, {"black", "#000000"}, {"grey", "#909090"},
};

// #RGB, #RGBA, #RRGGBB, #RRGGBBAA or a name.
std::optional<Color> ParseColor(std::string_view text) {
    // A name is swapped for its hex form and read by the code below; names match in lower case
    // only.
    for (const auto& [name, hex] : kColorNames) {
        if (text == name) text = hex;
    }
    if (!text.starts_with('#')) return std::nullopt;
    text.remove_prefix(1);
    // Up to four digits means one a channel, otherwise two; the check below then leaves lengths of
    // 3, 4, 6 and 8.
    const size_t digits = text.size() <= 4 ? 1 : 2;
    if (text.size() != 3 * digits && text.size() != 4 * digits) return std::nullopt;

    float channels[4] = {1, 1, 1, 1};
    for (size_t i = 0; i * digits < text.size(); ++i) {
        const char* first = text.data() + i * digits;
        unsigned level = 0;
        // Stopping short means a character that is not a hex digit.
        if (std::from_chars(first, first + digits, level, 16).ptr != first + digits) return std::nullopt;
        // Dividing by the highest level makes the short and long forms agree: 8 of 15 and 88 of
        // 255 are both about 0.53.
        channels[i] = static_cast<float>(level) / (digits == 1 ? 15 : 255);
    }
    return Color{channels[0], channels[1], channels[2], channels[3]};
}

// 40, 70%, +8 or -8.
std::optional<float> ParseSize(std::string_view text, float baseSize) {
    const bool relative = text.starts_with('+') || text.starts_with('-');
    // from_chars reads a minus but not a plus. With a base of 40, "70%" gives 28, "+8" gives 48
    // and "-25%" gives 30.
    if (text.starts_with('+')) text.remove_prefix(1);
    const bool percent = text.ends_with('%');
    if (percent) text.remove_suffix(1);

    float number = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), number);
    // The last test is for "inf" and "nan", which from_chars accepts.
    if (error != std::errc() || end != text.data() + text.size() || !std::isfinite(number)) return std::nullopt;
    const float amount = percent ? baseSize * number / 100 : number;
    return std::max(relative ? baseSize + amount : amount, 0.0f);
}

class Parser {
public:
    Parser(float baseSize, std::vector<TextRun>& runs) : baseSize(baseSize), runs(runs) {}

    void Parse(std::string_view text) {
        while (!text.empty()) {
            const size_t close = text.front() == '<' ? text.find('>') : text.npos;
            if (close != text.npos && Obey(text.substr(1, close - 1))) {
                text.remove_prefix(close + 1);
                continue;
            }
            // Searching from 1 steps over a bracket that was no tag, so every pass uses up at
            // least one character. "1<2<b>3" becomes "1", "<2" and "3".
            const std::string_view plain = text.substr(0, text.find('<', 1));
            Add(plain, false);
            text.remove_prefix(plain.size());
        }
    }

private:
    // Returns whether this was a tag.
    bool Obey(std::string_view tag) {
        const size_t equals = tag.find('=');
        const std::string_view name = tag.substr(0, equals);
        std::string_view value = equals == tag.npos ? "" : tag.substr(equals + 1);
        if (value.size() >= 2 && value.front() == '"' && value.back() == '"') value = value.substr(1, value.size() - 2);

        // An unreadable value makes Open return false, and the whole tag is then shown as text.
        if (name == "size") return Open(sizes, ParseSize(value, baseSize));
        if (name == "color") return Open(colors, ParseColor(value));
        if (tag == "/size") return Close(sizes);
        if (tag == "/color") return Close(colors);
        if (name == "sprite") return Add(value, true);
        // This run points to a literal, not into the source text.
        if (tag == "br") return Add("\n", false);
        // Bold and italic tags are swallowed without any effect on the style.
        return tag == "b" || tag == "/b" || tag == "i" || tag == "/i";
    }

    template <class T>
    static bool Open(std::vector<T>& stack, const std::optional<T>& value) {
        if (value) stack.push_back(*value);
        return value.has_value();
    }

    template <class T>
    static bool Close(std::vector<T>& stack) {
        if (!stack.empty()) stack.pop_back();
        return true;
    }

    bool Add(std::string_view text, bool isSprite) {
        runs.push_back({text, isSprite, sizes.empty() ? baseSize : sizes.back(),
                        colors.empty() ? std::nullopt : std::optional(colors.back())});
        return true;
    }

    float baseSize;
    std::vector<TextRun>& runs;
    std::vector<float> sizes;
    std::vector<Color> colors;
};

}  // namespace

void ParseRichText(std::string_view text, float baseSize, std::vector<TextRun>& runs) {
    runs.clear();
    Parser(baseSize, runs).Parse(text);
}

std::string WithoutTags(std::string_view text) {
    std::vector<TextRun> runs;
    // Any base size would do here, since only the text of the runs is read.
    ParseRichText(text, 1, runs);
    std::string plain;
    for (const TextRun& run : runs) {
        if (!run.isSprite) plain += run.text;
    }
    return plain;
}

}  // namespace engine
