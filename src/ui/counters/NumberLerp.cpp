/*
 * Rolls a label's number towards a target frame by frame, raising events at the start, along the
 * way and at the end. Update opens a roll when initialValue and finalValue differ, Step moves
 * lerpingValue, and Finish lands on the target. Reset then makes the three values equal again, so
 * that the next difference opens a new roll.
 */
#include "ui/counters/NumberLerp.h"

#include "core/numbers/ScriptableFloat.h"
#include "platform/scene/Log.h"
#include "platform/text/Numbers.h"
#include "platform/ui/Label.h"

namespace velmora {
namespace {

std::string SpriteTagOf(const std::string& text) {
    const size_t start = text.find("<sprite=");
    // Without a tag, start is npos, so this search gives npos too and the result is empty.
    const size_t end = text.find('>', start);
    return end == std::string::npos ? "" : text.substr(start, end - start + 1);
}

}  // namespace

void NumberLerp::Awake() {
    if (!label) label = GetObject().Get<engine::Label>();
    if (currency) {
        finalValue = currency->amount;
        currency->OnAmountChanged.Add(this, [this](float amount) { finalValue = amount; });
    } else if (!CustomUse) {
        engine::Log::Error("SCRIPTABLE NUMBER MISSING IN PUBLIC REFERENCE");
    }
}

void NumberLerp::OnEnable() {
    // A roll cut short by hiding is dropped here, and the present amount shows at once.
    if (!CustomUse) Reset();
}

void NumberLerp::Update() {
    if (!isLerping && initialValue != finalValue) {
        isLerping = true;
        Trace("StartLerp");
        startLerp();
    }
    if (!isLerping) return;
    if (MayRoll()) Step();
    // With Up, a target below the shown value fails MayRoll, so the label jumps within the frame:
    // startLerp and endLerp are raised, onLerping is not.
    if (!MayRoll() || lerpingValue == finalValue || lerpTime >= 1) Finish();
}

bool NumberLerp::MayRoll() const {
    if (lerpDirection == LerpDirection::Both) return true;
    return lerpDirection == LerpDirection::Up ? lerpingValue < finalValue : lerpingValue > finalValue;
}

void NumberLerp::Step() {
    const bool isGraph = lerpType == LerpType::Graph;
    // Constant time grows with the distance: at 0.025 s a number, 0 to 100 takes 2.5 s. A graph
    // roll takes `duration` whatever the distance.
    lerpTime += engine::Time::Delta() / (isGraph ? duration : waitPerNum * std::abs(finalValue - initialValue));
    const float value = std::trunc(engine::Lerp(initialValue, finalValue, isGraph ? graph(lerpTime) : lerpTime));
    Trace("OnLerping");

    eventFQholder += std::abs(value - std::exchange(lerpingValue, value));
    if (eventFQholder >= eventsFrequency) {
        // The exchange runs even with debugMode off, as arguments are evaluated before the call.
        // With a frequency of 10, three moves of 4 raise once at 12, and the count restarts from
        // 0.
        Trace(fmt::format("Moved {}", std::exchange(eventFQholder, 0)));
        onLerping();
    }
    Show();
}

void NumberLerp::Finish() {
    lerpingValue = finalValue;
    Reset();
    Trace("EndLerp");
    endLerp();
}

void NumberLerp::Reset() {
    initialValue = finalValue = lerpingValue = currency ? currency->amount : lerpingValue;
    lerpTime = 0;
    isLerping = false;
    Show();
}

void NumberLerp::Show() const {
    label->SetText(SpriteTagOf(label->Text()) + engine::FormatNumber(lerpingValue, "G"));
}

void NumberLerp::ReadLabel() {
    std::string digits = label->PlainText();
    std::erase_if(digits, [](char c) { return c != '-' && (c < '0' || c > '9'); });
    initialValue = static_cast<float>(engine::ParseInt(digits).value_or(0));
}

void NumberLerp::Trace(std::string_view line) const {
    if (debugMode) engine::Log::Info(line);
}

}  // namespace velmora
