#pragma once

#include <string>

#include "platform/scene/Component.h"

namespace engine {
class Button;
class Label;
}  // namespace engine

namespace velmora {

// One row of the language window. Tapping it changes every text at once.
class LanguageContent : public engine::Component {
public:
    static inline engine::Event<> onBtnTap;

    std::string currentLanguage;  // the language this row stands for, by its English name
    engine::Wired<engine::Label> txtLanguage{this, "txtLanguage"};
    engine::Wired<engine::Button> btn{this, "btn"};
    engine::Wired<engine::Object> objTick{this, "objTick"};

    void OnBtnTap();
    void Refresh();

private:
    void Awake() override;
};

}  // namespace velmora
