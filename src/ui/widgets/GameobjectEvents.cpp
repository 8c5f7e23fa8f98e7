/*
 * Relay logs first, so its line stands before whatever the actions themselves log.
 */
#include "ui/widgets/GameobjectEvents.h"

#include "platform/scene/Log.h"

namespace velmora {

void GameobjectEvents::Relay(std::string_view moment, const engine::Event<>& actions) const {
    engine::Log::Info("{} | {}", GetObject().name, moment);
    actions();
}

}  // namespace velmora
