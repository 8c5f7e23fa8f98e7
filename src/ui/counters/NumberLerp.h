#pragma once

#include "platform/motion/Curve.h"
#include "platform/scene/Component.h"

namespace engine {
class Label;
}

namespace velmora {

class ScriptableFloat;

// Counts a label through the whole numbers up or down to `finalValue`, keeping a sprite tag that leads its text.
// It follows `currency`, or with CustomUse whoever sets `finalValue`.
class NumberLerp : public engine::Component {
public:
    enum class LerpType { Constant, Graph };
    enum class LerpDirection { Up, Down, Both };

    bool CustomUse = false;
    bool debugMode = false;
    LerpType lerpType = LerpType::Constant;
    LerpDirection lerpDirection = LerpDirection::Up;  // the other way it jumps
    std::shared_ptr<ScriptableFloat> currency;
    engine::Ref<engine::Label> label;
    float finalValue = 0;
    float eventsFrequency = 0;  // units between two raises of onLerping
    float waitPerNum = 0.025f;
    engine::Curve graph;
    float duration = 1;

    engine::Event<> startLerp, onLerping, endLerp;

    // Takes the number in the label as the start of the next roll.
    void ReadLabel();

private:
    void Awake() override;
    void OnEnable() override;
    void Update() override;

    bool MayRoll() const;
    void Step();
    void Reset();
    void Finish();
    void Show() const;
    void Trace(std::string_view line) const;

    float initialValue = 0;
    float lerpingValue = 0;
    float lerpTime = 0;
    float eventFQholder = 0;
    bool isLerping = false;
};

}  // namespace velmora
