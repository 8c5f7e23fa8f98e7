#pragma once

#include <cstdint>
#include <string>

#include "core/numbers/CurrencyType.h"
#include "core/numbers/SuperBigFloat.h"
#include "platform/scene/Event.h"
#include "platform/scene/Math.h"

namespace velmora {

// The event shapes that many classes share. A class whose events carry anything else declares its own beside them.
struct Delegates {
    using NoArg = engine::Event<>;
    // A uid: a structure bought, a manager hired, a quest done, a loot box gained, an ad skipped.
    using StringArg = engine::Event<const std::string&>;
    // Whole seconds, such as those left of the ad pier's boost.
    using LongArg = engine::Event<std::int64_t>;
    // Seconds of speed booster.
    using FloatArg = engine::Event<float>;
    // Ad type, placement and two numbers, for the panels that offer a video and for analytics.
    using OnAdsEvent = engine::Event<const std::string&, const std::string&, float, float>;
    // A reward granted silently, announced for its flight to the counter: where on screen it was paid, how much, in
    // which currency, whether it was doubled, and how many coins to show (0 for the usual number).
    using OnRewardSendPosition = engine::Event<engine::Vec3, const SuperBigFloat&, CurrencyType, bool, int>;
};

}  // namespace velmora
