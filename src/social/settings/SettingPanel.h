#pragma once

#include "platform/scene/Component.h"

namespace velmora {

// The settings window: the two sound switches and the buttons that lead elsewhere.
class SettingPanel : public engine::Component {
public:
    static inline engine::Event<> onLanguageBtnTap, onMailBoxBtnTap, onEmailUsBtnTap;
    static inline engine::Event<bool> onRestoreIAPTap;
};

}  // namespace velmora
