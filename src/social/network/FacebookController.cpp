/*
 * Starts the social network service, reports to it what other parts of the game announce, and
 * carries logins, invites and profile queries to it and back. Awake starts the service and
 * subscribes to the events. Login leads to LoginCallback, which puts the token in the save, tells
 * the listeners and then runs the waiting callback. InviteFriends leads to InviteFriendsCallback,
 * which reads the recipients from the reply and remembers them. The profile queries return
 * nothing; their answers land later in the public fields.
 */
#include "social/network/FacebookController.h"

#include "core/save/PlayerSave.h"
#include "platform/host/Device.h"
#include "platform/host/Random.h"
#include "platform/scene/Log.h"
#include "platform/storage/Settings.h"
#include "rewards/ads/AppLovinController.h"
#include "shop/store/IAPController.h"
#include "social/analytics/AppsFlyerService.h"
#include "social/links/Links.h"
#include "social/network/Connect_Panel.h"
#include "social/network/Graph.h"

namespace velmora {
namespace {

namespace Log = engine::Log;
using engine::SocialNetwork;

// Limits an app request, and is also the number of ids that GetNewFriendsList makes up.
constexpr int kMaxInviteRecipients = 5;
constexpr const char* kTestPictureSetting = "socialNetwork.testPictureUrl";

// The first text is for the log and the second goes to the service: VideoWatched is logged under
// that name but sent as "log_events".
struct AppEvent {
    const char* member;
    const char* name;
};
// By EventName.
constexpr std::array<AppEvent, 3> kAppEvents{
    {{"VideoWatched", "log_events"}, {"EnterGame", "enter_game"}, {"CallIAP", "call_iap"}}};

SocialNetwork& Network() {
    return *SocialNetwork::current;
}

}  // namespace

void FacebookController::Awake() {
    Log::Info("FacebookController >> Initialize");
    Instance = this;
    // A service that is already running has no start to wait for, so the app is activated here,
    // and the entry is reported as "open_app_event" where InitCallback uses
    // "open_app_inapp_event".
    if (Network().IsInitialized()) {
        Network().ActivateApp();
        EnterGame("open_app_event");
    } else {
        // Game time stands still while the service hides the game. Afterwards the scale becomes 1,
        // whatever it was before.
        Network().Initialize(InitCallback, [](bool isGameShown) { engine::Time::SetScale(isGameShown ? 1 : 0); });
    }

    AppLovinController::onRewarded.Add(
        this, [] { LogEvent(EventName::VideoWatched, "video_watched_inapp_event", "Rewarded video watched"); });
    // Sent when a purchase starts, whether or not it is completed. The purchase itself is reported
    // once it has been validated.
    IAPController::onIAPStartPurchase.Add(
        this, [] { LogEvent(EventName::CallIAP, "open_app_inapp_event", "Call when start IAP events."); });
    Connect_Panel::onFacebookLoginBtnTap.Add(this, [this] { IsLogin() ? Log::Info("Already login.") : Login(); });
    AppsFlyerService::onAppsFlyerIAPValidated.Add(this, [](const engine::StoreProduct& product) {
        Log::Info("FacebookController >> AppsFlyerService_onAppsFlyerIAPValidated");
        AppsFlyerIAPSuccessBoughtCallback(product);
    });
}

void FacebookController::InitCallback() {
    // Being called does not prove that the start succeeded, so the service is asked. If it failed,
    // nothing is activated or reported.
    if (!Network().IsInitialized()) return Log::Warning("The social network failed to initialize.");
    Network().ActivateApp();
    Network().SetAdvertiserTracking(true);
    EnterGame("open_app_inapp_event");
}

// App events

void FacebookController::EnterGame(const std::string& contentID) {
    LogEvent(EventName::EnterGame, contentID, "Enter game events.");
    Log::Info("FacebookController >> Initialize success");
}

void FacebookController::LogEvent(EventName eventName, const std::string& contentID, const std::string& description,
                                  bool isSuccess) {
    // The enum's value is the index, so both must keep the same order: CallIAP is 2 and finds
    // "call_iap".
    const AppEvent& event = kAppEvents[static_cast<size_t>(eventName)];
    Log::Info("FacebookController >> LogEvent >> eventName: {}, ContentID: {}, Description: {}, isSuccess: {}",
              event.member, contentID, description, isSuccess ? "True" : "False");
    Network().LogAppEvent(
        event.name,
        {{"fb_content_id", contentID}, {"fb_description", description}, {"fb_success", isSuccess ? "1" : "0"}});
}

void FacebookController::AppsFlyerIAPSuccessBoughtCallback(const engine::StoreProduct& product) {
    Log::Info("FacebookController >> AppsFlyerIAPSuccessBoughtCallback");
    Log::Info("FacebookController >> m_args: {}", Log::Excerpt(product.id));
    Log::Info("FacebookController >> iapPrice: {}", product.localizedPrice);
    Log::Info("FacebookController >> iapCurrency: {}", Log::Excerpt(product.isoCurrencyCode));
    Log::Info("FacebookController >> harbolio_sku: {}", Log::Excerpt(product.id));
    Log::Info("FacebookController >> harbolio_purchased_product: {}", Log::Excerpt(product.localizedTitle));
    Network().LogPurchase(product.localizedPrice, product.isoCurrencyCode,
                          {{"harbolio_sku", product.id}, {"harbolio_purchased_product", product.localizedTitle}});
}

// Logging in

void FacebookController::Login(std::function<void()> callback) {
    Log::Info("FacebookController >> Login");
    // An empty callback leaves a waiting one in place, so the login button does not discard what
    // an earlier caller asked for. A new callback replaces the old.
    if (callback) loginCallback = std::move(callback);
    // The answer may come after this component is gone, so the lambda holds a Ref and tests it
    // instead of capturing a bare pointer.
    Network().LogIn({"public_profile", "email"}, [self = engine::Ref(this)] {
        if (self) self->LoginCallback();
    });
}

void FacebookController::LoginCallback() {
    Log::Info("FacebookController >> LoginCallback");
    const auto token = Network().CurrentToken();
    Facebook_Inventory& saved = Saved().facebookInventory;
    // The save follows the token. The old secret is cleared before the test below, so a cancelled
    // login leaves none behind.
    saved.isLogin = token.has_value();
    saved.token.reset();
    if (!token) return Log::Info("User cancelled login");

    saved.token = token->secret;
    Log::Info(Log::Excerpt(token->userId));
    for (const std::string& permission : token->permissions)
        Log::Info("Permission grant: {}", Log::Excerpt(permission));
    // The listeners run before the callback, and both find the login already in the save.
    onLoginSuccess();
    // Taken out before it is called, so it runs once, and if it calls Login with a new callback,
    // that one is kept.
    if (const auto callback = std::exchange(loginCallback, {})) callback();
    // Nothing in the game asks for the player's picture. A developer build does where the test network is given one,
    // so that its download can be tried from outside; with the default settings it signs in as any build does.
    if (engine::Device::isDebugBuild && !engine::Settings::Text(kTestPictureSetting).empty()) {
        GetFacebookProfilePicture();
    }
}

bool FacebookController::IsLogin() {
    // Asks the service for its present token, since the saved isLogin only tells how the last
    // login ended.
    return Network().CurrentToken().has_value();
}

void FacebookController::Logout() {
    if (!IsLogin()) return Log::Info("Already logout");
    Network().LogOut();
}

// Invites

void FacebookController::InviteFriends(InviteCallback callback) {
    Log::Info("FacebookController >> InviteFriends");
    if (!IsLogin()) return Log::Info("FacebookController >> InviteFriends >> Need Facebook login");
    // The callback moves into the lambda because the reply comes after this method's own copy may
    // be gone. It is not called if the controller no longer exists.
    Network().SendAppRequest(
        {"My park need assistance!", "Please help me build piers!", kMaxInviteRecipients},
        [self = engine::Ref(this), callback = std::move(callback)](const SocialNetwork::Reply& reply) {
            if (self) self->InviteFriendsCallback(reply, callback);
        });
}

void FacebookController::InviteFriendsCallback(const SocialNetwork::Reply& reply, const InviteCallback& callback) {
    // An empty reply and an error both end here without calling the callback. A cancelled invite
    // goes on and calls it with false.
    if (reply.raw.empty()) return Log::Info("InviteFriendsCallback >> result.RawResult null.");
    Log::Info("Invite Result: {}", Log::Excerpt(reply.raw));
    if (!reply.error.empty()) return Log::Warning("Invite error: {}", Log::Excerpt(reply.error));

    Log::Info(reply.isCancelled ? "Invite cancelled" : "Invite success");
    // Only an invite that was sent replaces the list. After one to two friends, a cancelled one
    // passes false with the same two ids.
    if (!reply.isCancelled) lastRecipients = graph::Recipients(reply.raw);
    callback(!reply.isCancelled, lastRecipients);
}

// The player's profile

void FacebookController::GetFacebookID() {
    Log::Info("FacebookController >> GetFacebookID");
    graph::Query(*this, "/me?fields=id", "Get Facebook ID",
                 [this](const std::string& raw) { facebookID = graph::Text(raw, "/id"); });
}

void FacebookController::GetFacebookName() {
    Log::Info("FacebookController >> GetFacebookName");
    graph::Query(*this, "/me?fields=name", "Get Facebook Name", [this](const std::string& raw) {
        // The order is that of FacebookNameData, name before id. Both are strings, so the compiler
        // would not notice a swap.
        facebookNameData = {graph::Text(raw, "/name"), graph::Text(raw, "/id")};
    });
}

void FacebookController::GetFacebookProfilePicture() {
    Log::Info("FacebookController >> GetFacebookProfilePicture");
    // With redirect=false the network answers with JSON that holds the picture's address rather
    // than with the picture, hence the second request.
    graph::Query(*this, "/me/picture?redirect=false", "Get Facebook Profile Picture", [this](const std::string& raw) {
        const std::string url = facebookProfilePictureData.url = graph::Text(raw, "/data/url");
        graph::DownloadPicture(*this, url, [this, url](const engine::SpritePixels& picture) {
            // A newer query may have changed the address meanwhile. If the download for A ends
            // when the field already says B, its picture is discarded.
            if (url != facebookProfilePictureData.url) return;
            facebookProfilePictureData.profilePicture =
                engine::RegisterSprite("profile:" + url, [picture](int) { return picture; });
        });
    });
}

std::vector<std::string> FacebookController::GetInstalledFriendsList() {
    Log::Info("FacebookController >> GetInstalledFriendsList");
    if (IsLogin()) {
        graph::Query(*this, "/me/?fields=friends{name,id,profile_pic}", "Get Facebook GetInstalledFriendsList");
    } else {
        Log::Info("FacebookController >> GetInstalledFriendsList >> Need Facebook login");
    }
    return {"test_ID1", "test_ID2"};
}

std::vector<int> FacebookController::GetNewFriendsList() {
    std::vector<int> uids(kMaxInviteRecipients);
    // Nine-digit numbers, which fit an int. Nothing keeps two of the five from being equal.
    for (int& uid : uids) uid = engine::Random::Range(100'000'000, 900'000'000);
    return uids;
}

void FacebookController::Share() {
    Log::Info("FacebookController >> Share");
    Network().ShareLink(engine::Settings::Text(link::kShare), [](const SocialNetwork::Reply& reply) {
        // A cancelled share takes the same path as a failed one, so the logged error may be empty.
        if (reply.isCancelled || !reply.error.empty()) {
            return Log::Warning("ShareLink Error: {}", Log::Excerpt(reply.error));
        }
        const std::string postId = graph::Text(reply.raw, "/postId");
        // A share can succeed without a post id in the reply, and the log then only states the
        // success.
        Log::Info(postId.empty() ? "ShareLink success!" : Log::Excerpt(postId));
    });
}

}  // namespace velmora
