#pragma once

#include "platform/scene/Component.h"

namespace engine {
class Group;
class Particles;
}  // namespace engine

namespace velmora {

class SfxController;

// The motion of the reveal page. The box starts shut whenever the page is shown; the first Advance shakes it until it
// bursts, and that one and each later one throws whatever is in `prize` out of it.
class LootBoxShow : public engine::Component {
public:
    engine::Ref<engine::Object> shutStage, shutBox;
    engine::Ref<engine::Object> openStage, openBox, prize;
    engine::Ref<engine::Group> flash;
    engine::Ref<engine::Particles> burst, sparkle;
    engine::Ref<SfxController> rattleSound, burstSound, fanfareSound, flipSound;
    float prizeRise = 0;  // from the open box up to where the prize rests

    void Advance();

private:
    void OnEnable() override;
    engine::Routine Open();
    engine::Routine Shake();
    engine::Routine FadeFlash();
    engine::Routine ThrowPrize();

    engine::RoutineHandle opening, throwing;
};

// Brings the summary in piece by piece. It ignores touches until the last piece is there, so that a player who taps
// quickly through the reveal does not buy another box by accident.
class LootBoxSummaryShow : public engine::Component {
public:
    engine::Ref<engine::Group> page;
    std::vector<engine::Ref<engine::Object>> pieces;

private:
    void OnEnable() override;
    engine::Routine Deal();
};

}  // namespace velmora
