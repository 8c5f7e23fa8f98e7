/*
 * Formats and parses numbers without consulting the locale. Format turns the magnitude into
 * decimal Digits, has KeepFirst round them, then lays them out with Plain or General and puts the
 * sign in front. Parsing goes through one template over from_chars, which Digits also uses, by way
 * of ParseInt, to read its exponent.
 */
#include "platform/text/Numbers.h"

#include <fmt/format.h>

#include <algorithm>
#include <charconv>
#include <cmath>

#include "platform/text/Strings.h"

namespace engine {
namespace {

constexpr int kFloatDigits = 7;
constexpr int kDoubleDigits = 15;
constexpr int kMaxPrecision = 99;
constexpr int kLowestPlainExponent = -4;

// A magnitude as decimal digits, the first of which stands for 10^exponent. Rounding these rather than the binary
// value gives what a reader expects: 1.005f shows as 1.01.
struct Digits {
    Digits(double magnitude, int count) {
        // One digit stands before the point, hence count - 1 decimals: 1.005f with 7 digits gives
        // "1.005000e+00". The value must be finite, or there is no exponent to read.
        const std::string text = fmt::format("{:.{}e}", magnitude, count - 1);
        const auto e = text.find('e');
        digits = text.substr(0, e);
        std::erase(digits, '.');
        exponent = ParseInt(text.substr(e + 1)).value();
    }

    void KeepFirst(int count) {
        if (count < std::ssize(digits)) {
            // The count can be 0 or less when a small value has few decimals. 0.006 as "f2" keeps
            // 0 digits, but its 6 rounds up to 0.01; 0.0006 gives -1 and becomes zero.
            const bool roundsUp = count >= 0 && digits[count] >= '5';
            digits.resize(std::max(count, 0));
            if (roundsUp) Increment();
        }
        digits.erase(digits.find_last_not_of('0') + 1);
        // No digits at all stands for zero, and exponent 0 sends it through Plain.
        if (digits.empty()) exponent = 0;
    }

    void Increment() {
        // Trailing nines would become zeros, which are left implicit: "199" becomes "2", and "999"
        // becomes "1" with the exponent one higher.
        digits.erase(digits.find_last_not_of('9') + 1);
        if (digits.empty()) {
            digits = "1";
            ++exponent;
        } else {
            ++digits.back();
        }
    }

    std::string Plain(int decimals) const {
        std::string text;
        // Starts at the units or higher, so 0.05 gets its leading zero; places without a digit are
        // filled with '0'.
        for (int power = std::max(exponent, 0); power >= -decimals; --power) {
            if (power == -1) text += '.';
            const int index = exponent - power;
            text += index >= 0 && index < std::ssize(digits) ? digits[index] : '0';
        }
        return text;
    }

    std::string General(int precision) const {
        if (exponent >= kLowestPlainExponent && exponent < precision) {
            // Just the decimals that the digits need: "1235" with exponent 1 needs 2, giving
            // 12.35.
            return Plain(std::max(static_cast<int>(digits.size()) - 1 - exponent, 0));
        }
        return fmt::format("{}{}{}E{:+03}", digits[0], digits.size() > 1 ? "." : "", digits.substr(1), exponent);
    }

    std::string digits;
    int exponent;
};

std::string Format(double value, std::string_view format, int typeDigits) {
    if (std::isnan(value)) return "NaN";
    if (std::isinf(value)) return value > 0 ? "Infinity" : "-Infinity";

    const bool isFixed = format.starts_with('f') || format.starts_with('F');
    // Skips the format's letter. An empty format gives 0, which below selects the type's own
    // digits.
    const int asked = ParseInt(format.substr(format.empty() ? 0 : 1)).value_or(isFixed ? 2 : 0);
    const int precision = std::clamp(asked, 0, kMaxPrecision);
    const int significant = precision > 0 ? precision : typeDigits;

    Digits number(std::abs(value), isFixed ? typeDigits : std::max(typeDigits, significant));
    // Fixed form keeps the digits before the point plus the decimals: 12.345 as "f1" keeps 1 + 1 +
    // 1 = 3, giving 12.3.
    number.KeepFirst(isFixed ? number.exponent + 1 + precision : significant);
    // Decided after rounding, so -0.004 as "f2" is "0.00".
    const char* sign = value < 0 && !number.digits.empty() ? "-" : "";
    return sign + (isFixed ? number.Plain(precision) : number.General(significant));
}

template <class T>
std::optional<T> Parse(std::string_view text) {
    text = Trimmed(text);
    // from_chars takes no plus sign, so one is dropped here; "+-5" keeps its own and fails.
    if (text.starts_with('+') && !text.starts_with("+-")) text.remove_prefix(1);

    T value{};
    const char* end = std::to_address(text.end());
    const auto [stop, error] = std::from_chars(std::to_address(text.begin()), end, value);
    // Checking stop refuses "12px", and isfinite refuses the "inf" and "nan" that from_chars
    // accepts.
    if (error != std::errc() || stop != end || !std::isfinite(value)) return std::nullopt;
    return value;
}

}  // namespace

std::string FormatNumber(float value, std::string_view format) {
    return Format(value, format, kFloatDigits);
}

std::string FormatNumber(double value, std::string_view format) {
    return Format(value, format, kDoubleDigits);
}

std::optional<int> ParseInt(std::string_view text) {
    return Parse<int>(text);
}

std::optional<std::int64_t> ParseLong(std::string_view text) {
    return Parse<std::int64_t>(text);
}

// Text such as "1e39" is out of range for a float and gives nothing, though ParseDouble takes it.
std::optional<float> ParseFloat(std::string_view text) {
    return Parse<float>(text);
}

std::optional<double> ParseDouble(std::string_view text) {
    return Parse<double>(text);
}

}  // namespace engine
