/*
 * Drives the progress bar: UpdateReadyBar shows the rider count, and PlayFillAnimation starts
 * Fill, which grows the bar over the given seconds at the structure's RunSpeed. Fill also switches
 * the sped-up look as that speed changes. The boost setters only store values; Fill asks the
 * structure for the speed instead.
 */
#include "world/structures/UI_Process.h"

#include "platform/motion/Animator.h"
#include "platform/ui/Label.h"
#include "world/structures/Structures.h"

namespace velmora {

void UI_Process::Initialize() {
    barRoot->SetActive(false);
    fillImage->fillAmount = 0;
}

void UI_Process::UpdateReadyBar(int num, int max) {
    barRoot->SetActive(true);
    countText->SetText(fmt::format("{}/{}", num, max));
}

void UI_Process::PlayFillAnimation(float seconds, bool facility) {
    timer = seconds;
    isFacility = facility;
    // Zeroed before Fill starts, because Fill counts on from the value it finds.
    currentTimer = 0;
    if (GetObject().IsActive()) Restart(fillRoutine, Fill());
}

void UI_Process::Boost(bool isOn, float power) {
    boostPower = isOn ? power : 0;
    isBoost = isOn;
}

void UI_Process::TapBoost(bool isOn, float power) {
    tapBoostPower = isOn ? power : 0;
    isTapBoost = isOn;
}

engine::Routine UI_Process::Fill() {
    fillImage->fillAmount = 0;
    barRoot->SetActive(true);
    const float max = timer;
    while (currentTimer < max) {
        const float speed = structures->RunSpeed();
        SetSpeedUpLook(speed > 1);
        currentTimer += speed * engine::Time::Delta();
        // At speed 2, a 10 second fill is at half after 2.5 seconds; the clamp holds a last step
        // past the end at 1.
        fillImage->fillAmount = engine::Clamp01(currentTimer / max);
        co_await engine::NextFrame();
    }
    fillImage->fillAmount = 0;
    SetSpeedUpLook(false);
    co_await engine::NextFrame();
}

namespace {

// The two faces differ in their colours.
bool Shows(const engine::Image& image, const engine::BoxStyle& face) {
    return image.box.fill == face.fill && image.box.fillBottom == face.fillBottom;
}

}  // namespace

// A face set by anyone else stays as it is.
void UI_Process::SetSpeedUpLook(bool isOn) {
    anim->SetBool("On", isOn);
    if (Shows(*fillImage, isOn ? inactiveFillImage : activeFillImage)) {
        fillImage->box = isOn ? activeFillImage : inactiveFillImage;
    }
}

}  // namespace velmora
