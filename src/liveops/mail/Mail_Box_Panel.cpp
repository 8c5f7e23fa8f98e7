/*
 * Fills the mail box and pays out its claims. Open asks for the mails, and Fill gathers them in
 * Saved().mailInfos and builds a row for each one not yet claimed. A claim arrives from
 * Mail_Box_Content already recorded; the panel then takes the row away, passes the rewards to
 * GiveReward, saves, and asks MailService to remove the mail. allContent holds the rows on show
 * and gives the count.
 */
#include "liveops/mail/Mail_Box_Panel.h"

#include "core/design/Database.h"
#include "core/save/PlayerSave.h"
#include "core/support/Lists.h"
#include "liveops/mail/Mail_Box_Content.h"
#include "liveops/mail/Mail_Controller.h"
#include "platform/scene/Log.h"
#include "platform/ui/Label.h"
#include "social/settings/SettingPanel.h"
#include "ui/panels/UI_Panel.h"

namespace velmora {
namespace {

// What the count line promises. Nothing enforces it.
constexpr int kNominalCapacity = 30;

struct CurrencyReward {
    std::string_view word;
    CurrencyType currency;
    void (PlayerSave::*give)(const SuperBigFloat&, bool isNoInvoke);
};

// GiveReward looks here before it tries the other words and the uids. A further currency needs
// only a row, with a giver of the same signature.
constexpr std::array kCurrencyRewards{
    CurrencyReward{"Coin", CurrencyType::soft, &PlayerSave::GiveMeSoftCurrency},
    CurrencyReward{"Gem", CurrencyType::hard, &PlayerSave::GiveMeHardCurrency},
    CurrencyReward{"Heart", CurrencyType::heart, &PlayerSave::GiveMeHeartCurrency},
    CurrencyReward{"event1", CurrencyType::_event, &PlayerSave::GiveMeEventCurrency},
};

// The server may name things that this version of the game does not have.
void Skip(const std::string& uid) {
    engine::Log::Warning("A mail's reward was skipped: there is no {}", engine::Log::Excerpt(uid));
}

void GiveProduct(const std::string& uid) {
    if (!Design().data.iapData.GetIAPContentData(uid)) return Skip(uid);
    Mail_Box_Panel::onGotIAP(uid);
}

void GiveStaffCards(const std::string& uid, std::int64_t count) {
    if (!Design().GetStaffData(uid)) return Skip(uid);
    // Clamped before narrowing: -5 gives 0 cards, and 5,000,000,000 gives 2,147,483,647.
    const int cards = static_cast<int>(std::clamp<std::int64_t>(count, 0, std::numeric_limits<int>::max()));
    Save().GiveStaffCard(uid, static_cast<float>(cards));
    Mail_Box_Panel::onGotStaffCard(uid, cards);
}

void GiveSkin(const std::string& uid) {
    if (!Design().GetStructuresSkinData(uid)) return Skip(uid);
    Saved().skinsInventory.BoughtSkin(uid);
    Mail_Box_Panel::onGotSkin(uid);
}

// The type is either a word or a uid. "Staff" with value 3 becomes one card of STF03, while
// "STF03" with value 10 gives ten; "Skin" with value 12 becomes ST0012.
void GiveReward(const MailRewardInfo& reward, engine::Vec3 position) {
    const std::string& type = reward.RewardType;
    const std::int64_t value = reward.RewardValue;
    if (const CurrencyReward* kind = FindBy(kCurrencyRewards, &CurrencyReward::word, type)) {
        if (value < 0) return engine::Log::Warning("A mail's reward was skipped: {} {} is a debt", value, type);
        const SuperBigFloat amount = static_cast<float>(value);
        (Save().*kind->give)(amount, true);
        return Mail_Box_Panel::onRewardSendPosition(position, amount, kind->currency, false, 0);
    }
    if (type == "IAP") return GiveProduct(fmt::format("SP{:04}", value));
    if (type == "Staff") return GiveStaffCards(fmt::format("STF{:02}", value), 1);
    // Tested before "ST", which a uid with "STF" contains too: a staff card would be taken for a
    // skin.
    if (type.find("STF") != type.npos) return GiveStaffCards(type, value);
    if (type == "Skin") return GiveSkin(fmt::format("ST{:04}", value));
    if (type.find("ST") != type.npos) return GiveSkin(type);
}

}  // namespace

void Mail_Box_Panel::Awake() {
    SettingPanel::onMailBoxBtnTap.Add(this, &Mail_Box_Panel::Open);
    Mail_Box_Content::onMailClaim.Add(this, &Mail_Box_Panel::Mail_Box_Content_onMailClaim);
    ShowCount();
}

// It opens at once, on the rows of the last fetch.
void Mail_Box_Panel::Open() {
    mail_Controller->GetMailList([this](const auto& mails) { Fill(mails); });
    uiPanel->Show();
}

void Mail_Box_Panel::Fill(const std::vector<std::shared_ptr<MailInfo>>& mails) {
    for (const auto& row : std::exchange(allContent, {})) {
        row->GetObject().SetActive(false);
        row->GetObject().Destroy();
    }
    // The service shares the same pointers all through a run, so a mail from an earlier fill is
    // not added again.
    for (const auto& mail : mails) AddOnce(Saved().mailInfos, mail);

    for (const auto& mail : Saved().mailInfos) {
        if (Contains(Saved().mailBoxInventory.mailGot, mail->MailId)) {
            // Claimed but still listed: the removal is asked for again, which sends nothing once
            // the mail's row is gone from the service's dictionary.
            MailService::Instance->RemoveMail(mail->MailId);
        } else {
            allContent.emplace_back(engine::Instantiate<Mail_Box_Content>(contentPrefab, *contentParent))
                ->Initialize(mail);
        }
    }
    ShowCount();
    objHadMail->SetActive(!allContent.empty());
    objNotHadMail->SetActive(allContent.empty());
}

void Mail_Box_Panel::ShowCount() {
    txtMailCount->SetText(fmt::format("{}/{}", allContent.size(), kNominalCapacity));
}

void Mail_Box_Panel::Mail_Box_Content_onMailClaim(const MailInfo& mail) {
    // Matched by address, as the row shares this very object. A second claim of the same mail
    // finds no row and pays nothing.
    const auto found = std::ranges::find(allContent, &mail, [](const auto& row) { return row->mailInfo.get(); });
    if (found == allContent.end()) return;
    // Taken before the erase, which ends the iterator. The mail itself outlives its row, as
    // Saved().mailInfos shares it.
    engine::Object& row = (*found)->GetObject();
    allContent.erase(found);
    row.Destroy();
    ShowCount();

    for (const MailRewardInfo& reward : mail.RewardList) GiveReward(reward, row.Position());
    // Once the service has dropped the mail, the save is the only place where its rewards exist.
    Save().Save(true);
    MailService::Instance->RemoveMail(mail.MailId);
}

}  // namespace velmora
