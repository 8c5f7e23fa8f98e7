#pragma once

#include "liveops/mail/MailInfo.h"
#include "platform/scene/Component.h"

namespace engine {
class Button;
class Label;
}  // namespace engine

namespace velmora {

// One mail's row in the mail box. It records a claim; the box pays it.
class Mail_Box_Content : public engine::Component {
public:
    static inline engine::Event<const MailInfo&> onMailClaim;

    engine::Wired<engine::Button> btnClaim{this, "btnClaim"};
    engine::Ref<engine::Label> txtTitle, txtDesc;
    std::shared_ptr<MailInfo> mailInfo;

    void Initialize(std::shared_ptr<MailInfo> mail);

private:
    void Awake() override;
};

}  // namespace velmora
