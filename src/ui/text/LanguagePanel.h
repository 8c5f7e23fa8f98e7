#pragma once

#include <vector>

#include "platform/scene/Component.h"

namespace velmora {

class LanguageContent;
class UI_Panel;

// The window, opened from the settings, in which the player picks a language.
class LanguagePanel : public engine::Component {
public:
    engine::Wired<UI_Panel> uiPanel{this, "uiPanel"};
    std::vector<engine::Ref<LanguageContent>> objsLanguage;

    // On the very first run, takes the device's language if the game has it and English if not.
    static void CheckDefaultLangaugeFromDevice();
    // Puts the tick on the current language.
    void GetLanguageList();

private:
    void Awake() override;
};

}  // namespace velmora
