/*
 * Builds the language window from the list in engine::Terms::Languages(), one tappable row per
 * entry. Each row fills its own LanguageContent, and the panel keeps those contents in the order
 * of the list.
 */
#include "platform/text/Strings.h"
#include "platform/text/Terms.h"
#include "scenes/Features.h"
#include "scenes/theme/Screen.h"
#include "ui/text/LanguageContent.h"
#include "ui/text/LanguagePanel.h"

namespace velmora {
namespace {

// Each language is written in itself, so that a player lost in another can find the way back.
LanguageContent& AddLanguageRow(Widget list, const engine::Language& language) {
    Widget row = list.Card(std::string(language.name)).AsRow().AsButton().Height(theme::kButtonHeight + theme::kGap);
    auto& content = row.Add<LanguageContent>();
    // This is the same name the row goes by. What the player sees comes from the other two fields:
    // the code in capitals on the chip and the native name as the heading.
    content.currentLanguage = language.name;
    content.btn = row;

    const std::string code = engine::InCapitals(language.code);
    row.Chip("code", Tone::Teal).Width(120).Caption("caption").Get<engine::Label>().SetText(code);
    content.txtLanguage = row.Value("txtLanguage", TextStyle::Heading, language.nativeName).Left().Flex();
    // The tick goes to the content as an object of its own, apart from the button.
    content.objTick = row.Icon("check", 84).Named("objTick");
    return content;
}

}  // namespace

void AddLanguageWindow(Screen& screen) {
    auto window = screen.Window("LanguagePanel", {.title = "txt_language_title"});
    auto& panel = window.Add<LanguagePanel>();
    panel.uiPanel = window.Panel();
    for (const auto& language : engine::Terms::Languages())
        panel.objsLanguage.emplace_back(AddLanguageRow(window.Body(), language));
}

}  // namespace velmora
