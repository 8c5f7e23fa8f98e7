#pragma once

#include <compare>
#include <optional>
#include <span>
#include <string>
#include <string_view>

namespace engine {
class Record;
}

namespace velmora {

// An amount that may grow without bound: `value` x 1000^`notation`. It is a small value type, and a plain float
// converts to it. Every constructor and result is normalised: the mantissa is below 1000, and at least 1 whenever
// `notation` is above 0; zero and negative numbers sit at `notation` 0.
class SuperBigFloat {
public:
    enum class MathType { plus, minus, multiply, pow };

    float value = 0;
    int notation = 0;

    SuperBigFloat() = default;
    SuperBigFloat(float mantissa, int exponent = 0);

    // Reads a money cell such as "1,250" or "1.5E+45". Logs an error and gives nothing when it is no number.
    static std::optional<SuperBigFloat> FromString(std::string_view text);
    // Infinite beyond the float range: for bars, ratios and rates only.
    static float ToFloat(const SuperBigFloat& number);
    // "", "K", "M", "B", "T", then "aa" to "zz".
    static std::span<const std::string> NotationNames();

    // Normalises after `value` or `notation` were written directly.
    void NotationUpdate();

    // An operand three or more exponents below the other is beyond the mantissa's precision and is dropped.
    [[nodiscard]] SuperBigFloat Plus(const SuperBigFloat& amount) const;
    [[nodiscard]] SuperBigFloat Minus(const SuperBigFloat& amount) const;
    [[nodiscard]] SuperBigFloat Multiply(const SuperBigFloat& amount) const;
    // Dividing by zero gives zero.
    [[nodiscard]] SuperBigFloat Divide(const SuperBigFloat& amount) const;
    [[nodiscard]] SuperBigFloat Pow(int exponent) const;
    [[nodiscard]] SuperBigFloat Percent(float percent) const { return Multiply(percent).Divide(100); }

    void Add(const SuperBigFloat& amount) { *this = Plus(amount); }
    void Deduct(const SuperBigFloat& amount) { *this = Minus(amount); }
    void Clone(const SuperBigFloat& amount) { *this = amount; }

    bool IsGreater(const SuperBigFloat& target) const { return *this > target; }
    bool IsGreaterOrEqual(const SuperBigFloat& target) const { return *this >= target; }
    bool operator==(const SuperBigFloat&) const = default;
    std::partial_ordering operator<=>(const SuperBigFloat& other) const {
        return notation != other.notation ? notation <=> other.notation : value <=> other.value;
    }

    // The mantissa in `format` ("G4": significant digits, "f0": decimals) and the suffix, which `isUseTextCode` wraps
    // in a rich-text tag that draws it smaller. Labels normally use AmountText instead.
    std::string ToString(std::string_view format = "G4", bool isUseTextCode = false) const;

    void Fields(engine::Record& r);
};

}  // namespace velmora
