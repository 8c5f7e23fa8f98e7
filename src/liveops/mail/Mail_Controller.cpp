/*
 * Starts the mail service, passes list requests on to it while the device is online, and turns a
 * tap on any of three buttons into a support e-mail. EmailUs gathers the build and device details,
 * escapes them and hands the finished mailto link to Device::OpenUrl.
 */
#include "liveops/mail/Mail_Controller.h"

#include "platform/host/Clock.h"
#include "platform/host/Device.h"
#include "social/links/Links.h"
#include "social/news/Whats_New_Panel.h"
#include "social/rating/Rate_Us_Panel.h"
#include "social/settings/SettingPanel.h"

namespace velmora {
namespace {

using engine::Device;

constexpr std::string_view kMarker = "--------DO NOT DELETE!--------";

bool IsUnreserved(char c) {
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') ||
           std::string_view("-._~").find(c) != std::string_view::npos;
}

}  // namespace

void Mail_Controller::Awake() {
    SettingPanel::onEmailUsBtnTap.Add(this, &Mail_Controller::EmailUs);
    Whats_New_Panel::onEmailUsButtonTap.Add(this, &Mail_Controller::EmailUs);
    Rate_Us_Panel::onFeedbackButtonTap.Add(this, &Mail_Controller::EmailUs);
}

void Mail_Controller::Start() {
    mailService->Init(MailDatabase::Open(DatabaseName), Device::uniqueId, {});
}

void Mail_Controller::GetMailList(MailService::ListCallback callback) {
    if (Device::IsOnline()) mailService->GetMailList(std::move(callback), true);
}

void Mail_Controller::EmailUs() const {
    // With no address set, the player is told so, as for every other link.
    if (supportAddress.empty()) {
        OpenLink("mail.supportAddress");
        return;
    }
    // The marker is argument 0 and appears twice, so it fences the details off from the player's
    // own text, which follows the greeting.
    const std::string body =
        fmt::format("{0}\n \nUTC Time:{1}\nGame:{2}\nVersion:{3}\nReference ID:{4}\n{5}\n \n{0}\nDear Kelvora, ",
                    kMarker, engine::DateTimeText(engine::Clock::UtcNow()), Device::productName, Device::version,
                    Device::uniqueId, Device::model);
    Device::OpenUrl(fmt::format("mailto:{}?subject={}&body={}", supportAddress,
                                MyEscapeURL("Support For " + Device::productName), MyEscapeURL(body)));
}

std::string Mail_Controller::MyEscapeURL(std::string_view text) {
    std::string escaped;
    for (const char c : text) {
        // Works byte by byte: a space becomes %20 and a two-byte UTF-8 letter such as é becomes
        // %C3%A9. Without the cast, a byte above 127 could be negative where char is signed and
        // would not print as two hex digits.
        escaped += IsUnreserved(c) ? std::string(1, c) : fmt::format("%{:02X}", static_cast<unsigned char>(c));
    }
    return escaped;
}

}  // namespace velmora
