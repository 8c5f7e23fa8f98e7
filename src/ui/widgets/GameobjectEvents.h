#pragma once

#include <string_view>

#include "platform/scene/Component.h"

namespace velmora {

// Logs the five moments of its object's life and lets the scene hang actions on each.
class GameobjectEvents : public engine::Component {
public:
    engine::Event<> awake, start, enable, disable, destroy;

private:
    void Awake() override { Relay("Awake", awake); }
    void Start() override { Relay("Start", start); }
    void OnEnable() override { Relay("OnEnable", enable); }
    void OnDisable() override { Relay("OnDisable", disable); }
    void OnDestroy() override { Relay("OnDestroy", destroy); }
    void Relay(std::string_view moment, const engine::Event<>& actions) const;
};

}  // namespace velmora
