/*
 * Opens the window of other games from the settings or from the news, and remembers which in
 * `isCameFromWhatsNewsPanel`. When the window turns off, that flag picks the event that brings the
 * right one back.
 */
#include "social/news/Other_Games_Panel.h"

#include "platform/ui/Button.h"
#include "social/links/Links.h"
#include "social/news/Whats_New_Panel.h"
#include "social/settings/SettingPanel.h"
#include "ui/panels/UI_Panel.h"

namespace velmora {

void Other_Games_Panel::Awake() {
    SettingPanel::onOtherGamesBtnTap.Add(this, [this] { Open(false); });
    Whats_New_Panel::onOtherGamesButtonTap.Add(this, [this] { Open(true); });
    uiPanel->OnTurnOff.Add(
        this, [this] { isCameFromWhatsNewsPanel ? onOtherGamesPanelClosed() : onOtherGamesPanelClosedFromSetting(); });
    for (const Game& game : games) {
        // The link's key is link::kGames, a dot and the game's name. It is built once here, so
        // `games` must be filled before Awake.
        game.button->onClick.Add(this,
                                 [setting = fmt::format("{}.{}", link::kGames, game.name)] { OpenLink(setting); });
    }
}

void Other_Games_Panel::Open(bool isFromNews) {
    isCameFromWhatsNewsPanel = isFromNews;
    uiPanel->Show();
}

}  // namespace velmora
