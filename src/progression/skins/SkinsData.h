#pragma once

#include <memory>
#include <vector>

#include "platform/scene/Component.h"

namespace engine {
class Animator;
struct AnimationClip;
}  // namespace engine

namespace velmora {

// On the root of every skin model: where its riders sit and what moves it.
class SkinsData : public engine::Component {
public:
    std::vector<engine::Ref<engine::Object>> seatsForCapacity;    // the seats' looks, which capacity may hide
    std::vector<engine::Ref<engine::Object>> playingSeats;        // riders are parented to these as they board
    std::vector<engine::Ref<engine::Object>> secondPlayingSeats;  // and move to these for the run, if there are any
    engine::Ref<engine::Animator> animator;
    std::vector<engine::Ref<engine::Animator>> altAnimators;
    std::shared_ptr<const engine::AnimationClip> animationClip;  // one play lasts one run
};

}  // namespace velmora
