/*
 * Shows one mail's title and text and, on a tap of the claim button, records the claim and passes
 * the mail to onMailClaim; Initialize must run before a tap, since the handler reads mailInfo.
 */
#include "liveops/mail/Mail_Box_Content.h"

#include "core/design/Database.h"
#include "core/save/PlayerSave.h"
#include "platform/ui/Button.h"
#include "platform/ui/Label.h"

namespace velmora {
namespace {

// A message wins; otherwise the first reward stands for all of them, as its value and its design
// name.
std::string Description(const MailInfo& mail) {
    if (!mail.Message.empty() || mail.RewardList.empty()) return mail.Message;
    const MailRewardInfo& reward = mail.RewardList.front();
    return (reward.RewardValue > 0 ? std::to_string(reward.RewardValue) : "") + " " +
           Design().GetRewardName(reward.RewardType);
}

}  // namespace

void Mail_Box_Content::Awake() {
    btnClaim->onClick.Add(this, [this] {
        // First, so that any save made while paying already holds the claim.
        Saved().mailBoxInventory.Claim(mailInfo->MailId);
        onMailClaim(*mailInfo);
    });
}

void Mail_Box_Content::Initialize(std::shared_ptr<MailInfo> mail) {
    mailInfo = std::move(mail);
    GetObject().name = fmt::format("mail{}", mailInfo->MailId);
    txtTitle->SetText(mailInfo->Title);
    txtDesc->SetText(Description(*mailInfo));
}

}  // namespace velmora
