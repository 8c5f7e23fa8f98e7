#include "world/structures/UI_Process.h"

#include "platform/motion/Animator.h"
#include "platform/ui/Image.h"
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

void UI_Process::PlayFillAnimation(float seconds) {
    currentTimer = 0;
    Restart(fillRoutine, Fill(seconds));
}

engine::Routine UI_Process::Fill(float seconds) {
    barRoot->SetActive(true);
    while (currentTimer < seconds) {
        const float speed = structures->RunSpeed();
        anim->SetBool("On", speed > 1);
        currentTimer += speed * engine::Time::Delta();
        fillImage->fillAmount = engine::Clamp01(currentTimer / seconds);
        co_await engine::NextFrame();
    }
    fillImage->fillAmount = 0;
    anim->SetBool("On", false);
}

}  // namespace velmora
