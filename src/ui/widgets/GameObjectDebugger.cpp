/*
 * Writes a log line whenever the object is enabled or disabled. The path, unlike the bare name,
 * tells apart objects that share a name.
 */
#include "ui/widgets/GameObjectDebugger.h"

#include "core/support/LogManager.h"
#include "platform/scene/Log.h"

namespace velmora {

void GameObjectTester::OnEnable() {
    engine::Log::Info(GetObject().name + " Enabled");
}

void GameObjectTester::OnDisable() {
    engine::Log::Info(GetObject().name + " Disabled");
}

void GameObjectDebugger::OnEnable() {
    LogManager().Log(GetObject().Path() + " Enabled");
}

void GameObjectDebugger::OnDisable() {
    LogManager().Log(GetObject().Path() + " Disabled");
}

}  // namespace velmora
