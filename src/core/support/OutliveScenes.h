#pragma once

#include "platform/scene/Stage.h"

namespace velmora {

// For components of which a process has one: the first to wake is kept across scene changes and becomes `instance`;
// any later one destroys its object and gets false.
template <class T>
bool OutliveScenes(T& component, engine::Ref<T>& instance) {
    if (instance) {
        component.SetEnabled(false);
        component.GetObject().Destroy();
        return false;
    }
    instance = component;
    engine::Stage::KeepAcrossScenes(component.GetObject());
    return true;
}

}  // namespace velmora
