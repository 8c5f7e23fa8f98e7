/*
 * Opens the language window on request and keeps the rows' ticks in step with the current
 * language. Awake settles the first language before it refreshes the rows, so the ticks start out
 * right.
 */
#include "ui/text/LanguagePanel.h"

#include "platform/storage/Preferences.h"
#include "platform/text/Terms.h"
#include "social/settings/SettingPanel.h"
#include "ui/panels/UI_Panel.h"
#include "ui/text/LanguageContent.h"

namespace velmora {

using engine::Preferences;
using engine::Terms;

void LanguagePanel::Awake() {
    SettingPanel::onLanguageBtnTap.Add(this, [this] { uiPanel->Show(); });
    LanguageContent::onBtnTap.Add(this, &LanguagePanel::GetLanguageList);
    CheckDefaultLangaugeFromDevice();
    GetLanguageList();
}

void LanguagePanel::CheckDefaultLangaugeFromDevice() {
    constexpr std::string_view kIsChosenKey = "initialDefaultLocalize";
    if (Preferences::GetInt(kIsChosenKey) != 0) return;
    // English steps in when the device's language is refused. The key is stored either way, so
    // later starts leave the language alone.
    if (!Terms::SetLanguage(Terms::DeviceLanguage())) Terms::SetLanguage("English");
    Preferences::SetInt(kIsChosenKey, 1);
}

void LanguagePanel::GetLanguageList() {
    for (const auto& row : objsLanguage) row->Refresh();
}

}  // namespace velmora
