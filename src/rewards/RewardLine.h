#pragma once

#include <string_view>

#include "core/numbers/SuperBigFloat.h"
#include "platform/scene/Object.h"

namespace engine {
class Label;
}

namespace velmora {

// One kind of reward in a summary: an object that is shown only when there is some of it, and its text.
struct RewardLine {
    engine::Ref<engine::Object> obj;
    engine::Ref<engine::Label> txt;

    void ShowText(std::string_view text) const;
    void ShowAmount(const SuperBigFloat& amount) const;
};

}  // namespace velmora
