/*
 * Does arithmetic, parsing and printing for amounts kept as a float mantissa times a power of
 * 1000. Operations hand raw products, quotients and sums to the two-argument constructor, and
 * NotationUpdate there brings them back into range, so no operation normalises by itself. Text is
 * tried as a plain float first and split into decimal mantissa and exponent only when that fails.
 * Code that writes the two fields directly must call NotationUpdate before comparing or printing.
 */
#include "core/numbers/SuperBigFloat.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <vector>

#include "platform/scene/Log.h"
#include "platform/storage/Record.h"
#include "platform/text/Numbers.h"

namespace velmora {

namespace {

constexpr float kStep = 1000;
constexpr float kLargest = std::numeric_limits<float>::max();
constexpr int kWidestGap = 2;  // a mantissa's seven digits cannot show an operand further below than this
constexpr int kKeptDigits = 6;
constexpr int kLargestNotation = 1'000'000;  // far beyond any park, and sums of exponents stay inside an int

bool IsDigits(std::string_view text) {
    // all_of is true for an empty range, so emptiness is tested separately.
    return !text.empty() && std::ranges::all_of(text, [](char c) { return c >= '0' && c <= '9'; });
}

// mantissa x 10^exponent, for sizes that no float holds.
SuperBigFloat FromDecimal(double mantissa, std::int64_t exponent) {
    // The logarithm of zero is minus infinity, which cannot be cast to an integer, so zero leaves
    // first.
    if (mantissa == 0) return {};
    const double magnitude = std::floor(std::log10(std::abs(mantissa)));
    exponent += static_cast<std::int64_t>(magnitude);
    // For 250 x 10^45 the magnitude is 2 and the exponent becomes 47; 2.5 x 10^(47 % 3) gives 250,
    // and 47 / 3 gives notation 15.
    const double scaled = mantissa / std::pow(10.0, magnitude) * std::pow(10.0, exponent % 3);
    return {static_cast<float>(scaled), static_cast<int>(exponent / 3)};
}

std::optional<SuperBigFloat> ParseBeyondFloat(std::string_view text) {
    if (IsDigits(text) && text.size() > kKeptDigits) {
        // Of a 40-digit number the first six digits become the mantissa and the other 34 only
        // raise the exponent.
        return FromDecimal(*engine::ParseDouble(text.substr(0, kKeptDigits)), std::ssize(text) - kKeptDigits);
    }
    const size_t mark = text.find_first_of("eE");
    const auto mantissa = engine::ParseDouble(text.substr(0, mark));
    const auto exponent = mark == text.npos ? 0 : engine::ParseInt(text.substr(mark + 1));
    if (!mantissa || !exponent) return std::nullopt;
    return FromDecimal(*mantissa, *exponent);
}

// `sign` is 1 for a sum and -1 for a difference.
SuperBigFloat Combine(const SuperBigFloat& a, const SuperBigFloat& b, float sign) {
    // Brings `a` to the exponent of `b`, indexed by gap + 2. For 1.5K + 200 the gap is 1, so 1.5 x
    // 1000 + 200 = 1700 at notation 0, which the constructor turns into 1.7K.
    constexpr float kScales[] = {1e-6f, 1e-3f, 1, 1e3f, 1e6f};
    const int gap = a.notation - b.notation;
    if (gap > kWidestGap) return a;
    // Here `a` is dropped, but the sign still applies: 1 - 5B gives -5B.
    if (gap < -kWidestGap) return {sign * b.value, b.notation};
    return {a.value * kScales[gap + kWidestGap] + sign * b.value, b.notation};
}

}  // namespace

SuperBigFloat::SuperBigFloat(float mantissa, int exponent) : value(mantissa), notation(exponent) {
    NotationUpdate();
}

void SuperBigFloat::NotationUpdate() {
    // NaN becomes 0 and an infinity the largest float; either would otherwise spoil the loops
    // below.
    value = std::isnan(value) ? 0 : std::clamp(value, -kLargest, kLargest);
    notation = std::clamp(notation, -kLargestNotation, kLargestNotation);
    // Turns 2,500,000 into 2.5 at notation 2, and also lifts a negative notation: 5 at -1 becomes
    // 0.005 at 0.
    for (; value != 0 && (value >= kStep || notation < 0); ++notation) value /= kStep;
    // Turns 0.5 at notation 2 into 500 at 1. A negative value is below 1 too, so it is multiplied
    // down to notation 0 and held at the lowest float.
    for (; value != 0 && value < 1 && notation > 0; --notation) value = std::max(value * kStep, -kLargest);
    notation = std::min(notation, kLargestNotation);
    // Zero has one form only, so that all zeros compare equal.
    if (value == 0) *this = {};
}

std::optional<SuperBigFloat> SuperBigFloat::FromString(std::string_view text) {
    std::string digits(text);
    std::erase(digits, ',');
    if (const auto plain = engine::ParseFloat(digits)) return *plain;
    const auto number = ParseBeyondFloat(digits);
    if (!number) engine::Log::Error("Input string is not in a number format : {}", engine::Log::Excerpt(digits));
    return number;
}

float SuperBigFloat::ToFloat(const SuperBigFloat& number) {
    float result = number.value;
    // Stopping at infinity keeps the loop short even for a huge notation: from 1, thirteen steps
    // already overflow a float.
    for (int i = 0; i < number.notation && std::isfinite(result); ++i) result *= kStep;
    return result;
}

std::span<const std::string> SuperBigFloat::NotationNames() {
    // Built on the first call and shared afterwards. The index is the notation, so "aa" is 5 and
    // "zz" is 680.
    static const std::vector<std::string> names = [] {
        std::vector<std::string> table{"", "K", "M", "B", "T"};
        for (char first = 'a'; first <= 'z'; ++first) {
            for (char second = 'a'; second <= 'z'; ++second) table.push_back({first, second});
        }
        return table;
    }();
    return names;
}

SuperBigFloat SuperBigFloat::Plus(const SuperBigFloat& amount) const {
    return Combine(*this, amount, 1);
}

SuperBigFloat SuperBigFloat::Minus(const SuperBigFloat& amount) const {
    return Combine(*this, amount, -1);
}

SuperBigFloat SuperBigFloat::Multiply(const SuperBigFloat& amount) const {
    // 500K x 4K gives 2000 at notation 2, which normalises to 2B.
    return {value * amount.value, notation + amount.notation};
}

SuperBigFloat SuperBigFloat::Divide(const SuperBigFloat& amount) const {
    if (amount.value == 0) return {};
    return {value / amount.value, notation - amount.notation};
}

SuperBigFloat SuperBigFloat::Pow(int exponent) const {
    if (exponent == 0) return 1;
    // Halving the exponent takes about log2 steps. The division truncates towards zero, so -3 goes
    // to -1 and then 0, and each odd negative step divides by the base once more.
    const SuperBigFloat root = Pow(exponent / 2);
    const SuperBigFloat square = root.Multiply(root);
    if (exponent % 2 == 0) return square;
    return exponent > 0 ? square.Multiply(*this) : square.Divide(*this);
}

std::string SuperBigFloat::ToString(std::string_view format, bool isUseTextCode) const {
    const auto names = NotationNames();
    const std::string suffix =
        notation < 0 ? fmt::format("[{}]", notation) : names[std::min<size_t>(notation, names.size() - 1)];
    return engine::FormatNumber(value, format) + (isUseTextCode ? "<size=75%>" + suffix + "</size>" : suffix);
}

void SuperBigFloat::Fields(engine::Record& r) {
    r("value", value);
    r("notation", notation);
    // Comparisons are only right on normalised numbers, and a save may have been edited by hand.
    if (r.IsReading()) NotationUpdate();
}

}  // namespace velmora
