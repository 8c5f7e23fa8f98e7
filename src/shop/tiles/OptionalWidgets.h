#pragma once

// A tile has only the widgets that its layout needs; these do nothing to one that it lacks.

#include "platform/ui/Label.h"

namespace velmora {

inline void ShowIf(const engine::Ref<engine::Object>& object, bool isShown) {
    if (object) object->SetActive(isShown);
}

inline void Write(const engine::Ref<engine::Label>& label, std::string_view text) {
    if (label) label->SetText(text);
}

}  // namespace velmora
