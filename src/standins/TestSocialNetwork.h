#pragma once

#include "platform/scene/Ref.h"
#include "platform/services/SocialNetwork.h"

namespace velmora {

// A social network of one test account and three made-up friends. It asks in small dialogs, remembers the login in the
// preferences and logs to the EventJournal. The setting "socialNetwork.test" takes "fail" or "silent";
// "socialNetwork.testPictureUrl" is where everybody's profile picture is, and empty gives nobody one.
class TestSocialNetwork : public engine::SocialNetwork, public engine::Referable {
public:
    TestSocialNetwork();

    void Initialize(std::function<void()> done, std::function<void(bool)> onGameShown) override;
    bool IsInitialized() const override { return isInitialized; }
    void ActivateApp() override {}
    void SetAdvertiserTracking(bool /*isEnabled*/) override {}

    void LogAppEvent(const std::string& name, const engine::EventParams& params) override;
    void LogPurchase(double amount, const std::string& currency, const engine::EventParams& params) override;

    void LogIn(std::vector<std::string> readPermissions, std::function<void()> done) override;
    void LogOut() override;
    std::optional<AccessToken> CurrentToken() const override;

    void SendAppRequest(const AppRequest& request, Callback done) override;
    void ShareLink(const std::string& link, Callback done) override;
    void Query(const std::string& graphPath, Callback done) override;

private:
    void Later(std::function<void()> answer);
    // Puts the question, and gives the reply `accepted` if the player agrees.
    void Ask(std::string question, const char* buttonName, std::string_view buttonTerm, std::string accepted,
             Callback done);

    std::string behaviour;
    std::string pictureUrl;
    bool isInitialized = false;
    std::function<void(bool)> showGame = [](bool) {};
    std::vector<std::string> permissions;
};

}  // namespace velmora
