#pragma once

#include <string_view>

#include "platform/scene/Object.h"

namespace velmora {
class Driver;
}

namespace velmora::bot {

// One finger, as quick as a person's. It drags the park or a list until its target is on screen, and everything that
// it does takes game time, in which the target may go away: so a miss is an answer, not an error.
class Hand {
public:
    explicit Hand(Driver& driver) : driver(driver) {}

    // These two find their way to the target first.
    bool Tap(std::string_view path);
    bool Tap(engine::Ref<engine::Object> object);
    // Only if it can be touched where it is.
    bool TapInPlace(const engine::Object& object);
    // Brings it to where it can be touched.
    bool Reach(engine::Ref<engine::Object> object);
    void Back();

private:
    // In pixels, y up. It lets go at rest, so that nothing coasts.
    void Slide(engine::Vec2 from, engine::Vec2 to);

    Driver& driver;
    engine::Vec2 lastPoint{0};
};

}  // namespace velmora::bot
