#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/services/Analytics.h"

namespace engine {

// The social network: sign-in, requests to friends, profile queries and its own log of app events. It answers in a
// later frame, or never.
class SocialNetwork {
public:
    struct AccessToken {
        std::string userId;
        std::string secret;  // never logged or saved
        std::vector<std::string> permissions;
    };

    struct Reply {
        std::string raw{};  // a JSON object
        std::string error{};
        bool isCancelled = false;
    };
    using Callback = std::function<void(const Reply&)>;

    struct AppRequest {
        std::string title;
        std::string message;
        int maxRecipients = 0;
    };

    // The app installs one before the first scene is loaded.
    static inline std::shared_ptr<SocialNetwork> current;

    virtual ~SocialNetwork() = default;

    // `onGameShown` hears false when a window of the network's covers the game, and true when that has gone.
    virtual void Initialize(std::function<void()> done, std::function<void(bool)> onGameShown) = 0;
    virtual bool IsInitialized() const = 0;
    virtual void ActivateApp() = 0;
    virtual void SetAdvertiserTracking(bool isEnabled) = 0;

    virtual void LogAppEvent(const std::string& name, const EventParams& params) = 0;
    virtual void LogPurchase(double amount, const std::string& currency, const EventParams& params) = 0;

    // However it ends, `done` is called; CurrentToken tells how.
    virtual void LogIn(std::vector<std::string> readPermissions, std::function<void()> done) = 0;
    virtual void LogOut() = 0;
    // Nothing while nobody is logged in.
    virtual std::optional<AccessToken> CurrentToken() const = 0;

    // The reply's "to" names the recipients: one text joined by "," on Android, a list elsewhere.
    virtual void SendAppRequest(const AppRequest& request, Callback done) = 0;
    // The reply may hold a "postId".
    virtual void ShareLink(const std::string& link, Callback done) = 0;
    virtual void Query(const std::string& graphPath, Callback done) = 0;
};

}  // namespace engine
