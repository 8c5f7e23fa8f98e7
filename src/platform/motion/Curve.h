#pragma once

#include <initializer_list>
#include <optional>
#include <vector>

namespace engine {

// A value over time, drawn smoothly through keyframes and level beyond the first and the last.
// Between two keys it never overshoots unless a key's own slope makes it. The default is the line from 0 to 1.
class Curve {
public:
    struct Key {
        float time = 0;
        float value = 0;
        std::optional<float> slope{};
    };

    Curve() : Curve({{0, 0}, {1, 1}}) {}
    // At least one key, in rising time.
    Curve(std::initializer_list<Key> keyframes);

    static Curve Linear() { return {}; }
    static Curve Constant(float value) { return {Key{0, value}}; }
    static Curve EaseIn() { return {{0, 0, 0}, {1, 1, 2}}; }
    static Curve EaseOut() { return {{0, 0, 2}, {1, 1, 0}}; }
    static Curve EaseInOut() { return {{0, 0, 0}, {1, 1, 0}}; }

    float Evaluate(float time) const;
    float operator()(float time) const { return Evaluate(time); }

private:
    float AutomaticSlope(size_t index) const;

    std::vector<Key> keys;
};

}  // namespace engine
