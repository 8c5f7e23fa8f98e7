#pragma once

#include "platform/scene/Component.h"
#include "platform/services/SocialNetwork.h"
#include "platform/ui/Sprite.h"
#include "social/invites/Invite_Friends_Inventory.h"

namespace engine {
struct StoreProduct;
}

namespace velmora {

// The one place where the game talks to the social network: it starts the service, reports app events and validated
// purchases, logs the player in and sends invites. Trouble goes to the log only.
class FacebookController : public engine::Component {
public:
    enum class EventName { VideoWatched, EnterGame, CallIAP };

    // The recipients' ids. A cancelled invite repeats those of the last one that was sent.
    using InviteCallback = std::function<void(bool isSuccess, const std::vector<std::string>& ids)>;

    struct FacebookProfilePictureData {
        std::string url;
        engine::Sprite profilePicture;
    };

    static inline engine::Ref<FacebookController> Instance;
    static inline engine::Event<> onLoginSuccess;

    // The player's own profile, filled in as the queries below are answered.
    std::string facebookID;
    FacebookNameData facebookNameData;
    FacebookProfilePictureData facebookProfilePictureData;

    static void LogEvent(EventName eventName, const std::string& contentID, const std::string& description,
                         bool isSuccess = true);

    // The callback waits for the next login that succeeds.
    void Login(std::function<void()> callback = {});
    static bool IsLogin();
    void Logout();
    // The callback is not called without a login, nor when the network fails.
    void InviteFriends(InviteCallback callback);

    void GetFacebookID();
    void GetFacebookName();
    void GetFacebookProfilePicture();
    // These two give placeholders, for trying out a list of friends.
    std::vector<std::string> GetInstalledFriendsList();
    static std::vector<int> GetNewFriendsList();
    static void Share();

private:
    void Awake() override;
    static void InitCallback();
    static void EnterGame(const std::string& contentID);
    static void AppsFlyerIAPSuccessBoughtCallback(const engine::StoreProduct& product);
    void LoginCallback();
    void InviteFriendsCallback(const engine::SocialNetwork::Reply& reply, const InviteCallback& callback);

    std::function<void()> loginCallback;
    std::vector<std::string> lastRecipients;
};

}  // namespace velmora
