#pragma once

#include "liveops/mail/MailService.h"

namespace velmora {

// Starts the mail client on the first frame and relays the mail box's fetches. It also writes the e-mail to support
// that three buttons of the game offer.
class Mail_Controller : public engine::Component {
public:
    engine::Wired<MailService> mailService{this, "mailService"};
    std::string DatabaseName;
    std::string supportAddress;

    // Offline the callback is never called.
    void GetMailList(MailService::ListCallback callback);

    // Opens the device's mail app on a message that tells support who is writing, and from which build.
    void EmailUs() const;
    static std::string MyEscapeURL(std::string_view text);

private:
    void Awake() override;
    void Start() override;
};

}  // namespace velmora
