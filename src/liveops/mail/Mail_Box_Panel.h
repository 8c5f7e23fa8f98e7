#pragma once

#include "liveops/mail/MailInfo.h"
#include "platform/scene/Component.h"
#include "ui/counters/RewardEvent.h"

namespace engine {
class Label;
}

namespace velmora {

class Mail_Box_Content;
class Mail_Controller;
class UI_Panel;

// The mail box: one row for each mail not yet claimed. A claim is paid at once and never waits for the service; the
// save remembers it, so a mail that is sent again stays hidden.
class Mail_Box_Panel : public engine::Component {
public:
    static inline RewardEvent onRewardSendPosition;
    static inline engine::Event<const std::string&, int> onGotStaffCard;
    // One mail may raise these several times in a row.
    static inline engine::Event<const std::string&> onGotIAP;
    static inline engine::Event<const std::string&> onGotSkin;

    engine::Wired<UI_Panel> uiPanel{this, "uiPanel"};
    engine::Wired<engine::Label> txtMailCount{this, "txtMailCount"};
    engine::Wired<Mail_Controller> mail_Controller{this, "mail_Controller"};
    engine::Wired<engine::Object> objHadMail{this, "objHadMail"}, objNotHadMail{this, "objNotHadMail"};
    engine::Template contentPrefab;
    engine::Wired<engine::Object> contentParent{this, "contentParent"};

private:
    void Awake() override;
    void Open();
    void Fill(const std::vector<std::shared_ptr<MailInfo>>& mails);
    void ShowCount();
    void Mail_Box_Content_onMailClaim(const MailInfo& mail);

    std::vector<engine::Ref<Mail_Box_Content>> allContent;
};

}  // namespace velmora
