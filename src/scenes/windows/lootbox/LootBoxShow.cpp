/*
 * Plays the opening of a loot box and the dealing out of the summary. Both are made of tweens,
 * each handing a pose function a time fraction once a frame. Open waits for the shake, swaps the
 * shut stage for the open one, then lets the throw and the flash run side by side. Which stage is
 * active also decides what Advance does, so OnEnable has to bring back the shut one.
 */
#include "scenes/windows/lootbox/LootBoxShow.h"

#include "platform/motion/Easing.h"
#include "platform/render/Particles.h"
#include "platform/ui/Canvas.h"
#include "ui/audio/SfxController.h"

namespace velmora {
namespace {

namespace ease = engine::ease;

constexpr float kShakeSeconds = 0.7f;
constexpr float kFlashSeconds = 0.35f;
constexpr float kThrowSeconds = 0.45f;
constexpr float kDealSeconds = 0.7f;

// Calls `pose` once a frame with a time fraction that ends on exactly 1.
template <class Pose>
engine::Routine Tween(float seconds, Pose pose) {
    // A length of zero skips the loop and goes straight to the final pose.
    for (float elapsed = 0; elapsed < seconds; elapsed += engine::Time::RealDelta()) {
        pose(elapsed / seconds);
        co_await engine::NextFrame();
    }
    pose(1.0f);
}

}  // namespace

// The shake ends with the box 1.3 wide and 0.88 high, so a second showing would start deformed
// without this reset.
void LootBoxShow::OnEnable() {
    shutBox->SetLocalScale(1);
    shutBox->SetLocalRotation(engine::kNoRotation);
    shutStage->SetActive(true);
    openStage->SetActive(false);
    flash->alpha = 0;
}

void LootBoxShow::Advance() {
    // The open stage becomes active only after the shake. Until then the handle in `opening` keeps
    // further taps from starting a second Open.
    if (openStage->IsActiveSelf()) return Restart(throwing, ThrowPrize());
    if (!opening) opening = Run(Open());
}

engine::Routine LootBoxShow::Open() {
    rattleSound->Play();
    co_await Shake();

    shutStage->SetActive(false);
    openStage->SetActive(true);
    burst->Play();
    burstSound->Play();
    fanfareSound->Play();
    Restart(throwing, ThrowPrize());
    co_await FadeFlash();
}

engine::Routine LootBoxShow::Shake() {
    return Tween(kShakeSeconds, [this](float t) {
        const float strain = ease::InCubic(t);
        // The swing grows from 4 to 12 degrees and quickens: the wave's argument reaches 2.5 at
        // half time and 7 at the end.
        shutBox->SetLocalRotation(engine::Euler(0, 0, glm::mix(4.0f, 12.0f, t) * ease::Wave(t * (3 + 4 * t))));
        shutBox->SetLocalScale({1 + 0.3f * strain, 1 - 0.12f * strain, 1});
    });
}

engine::Routine LootBoxShow::FadeFlash() {
    return Tween(kFlashSeconds, [this](float t) { flash->alpha = 0.85f * (1 - t); });
}

// The prize leaves the box edge on and turns to face the player as it rises.
engine::Routine LootBoxShow::ThrowPrize() {
    flipSound->Play();
    sparkle->Play();
    return Tween(kThrowSeconds, [this](float t) {
        const float size = glm::mix(0.25f, 1.0f, ease::OutBack(t));
        prize->SetLocalScale({size * glm::mix(0.05f, 1.0f, ease::InOut(ease::Phase(t, 0.1f, 0.7f))), size, 1});
        prize->Get<engine::UiRect>()->nudge.y = -prizeRise * (1 - ease::OutCubic(t));

        const float recoil = 0.14f * ease::Arc(ease::Phase(t, 0, 0.5f));
        openBox->SetLocalScale({1 + recoil, 1 - recoil, 1});
    });
}

void LootBoxSummaryShow::OnEnable() {
    Run(Deal());
}

engine::Routine LootBoxSummaryShow::Deal() {
    return Tween(kDealSeconds, [this](float t) {
        for (size_t i = 0; i < pieces.size(); ++i) {
            // Starts are spread over the first 0.65 of the time. With six pieces the last begins
            // at about 0.54 and is done by 0.89, before the tween ends.
            const float begin = 0.65f * static_cast<float>(i) / static_cast<float>(pieces.size());
            pieces[i]->SetLocalScale(glm::mix(0.01f, 1.0f, ease::OutBack(ease::Phase(t, begin, begin + 0.35f))));
        }
        // Tween's closing call passes exactly 1, so this comparison is sure to be met once.
        page->blocksInput = t == 1;
    });
}

}  // namespace velmora
