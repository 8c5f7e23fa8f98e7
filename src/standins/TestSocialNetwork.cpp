/*
 * Plays a social network through two helpers: Ask turns a dialog's button into a reply, and Later
 * defers an answer or drops it. Login, invitations and sharing go through Ask, while Query builds
 * its reply from the fixed people below. The login is a preference that CurrentToken reads and
 * Query depends on, so it outlasts this object.
 */
#include "standins/TestSocialNetwork.h"

#include <fmt/ranges.h>

#include <nlohmann/json.hpp>

#include "platform/host/Device.h"
#include "platform/scene/Stage.h"
#include "platform/services/Dialogs.h"
#include "platform/storage/Json.h"
#include "platform/storage/Preferences.h"
#include "platform/storage/Settings.h"
#include "platform/text/Terms.h"
#include "standins/EventJournal.h"

namespace velmora {
namespace {

using engine::Preferences;
using engine::Term;

struct Person {
    std::string_view id;
    std::string_view name;
};

constexpr const char* kLoggedInKey = "testSocial.isLoggedIn";
constexpr Person kPlayer{"1000", "Test Player"};
constexpr std::array<Person, 3> kFriends{{{"1001", "Pia"}, {"1002", "Otto"}, {"1003", "Wren"}}};

engine::SocialNetwork::Reply Failure() {
    return {.raw = R"({"error":"unavailable"})", .error = "The test network cannot answer that."};
}

}  // namespace

TestSocialNetwork::TestSocialNetwork()
    : behaviour(engine::Settings::Text("socialNetwork.test")),
      pictureUrl(engine::Settings::Text("socialNetwork.testPictureUrl")) {}

void TestSocialNetwork::Later(std::function<void()> answer) {
    // With "silent" the answer is dropped here, so whoever waits for it is never called.
    if (behaviour != "silent") engine::Stage::Defer(this, std::move(answer));
}

void TestSocialNetwork::Ask(std::string question, const char* buttonName, std::string_view buttonTerm,
                            std::string accepted, Callback done) {
    // Any setting at all skips the dialog. "fail" delivers the failure, and "silent" loses it in
    // Later.
    if (!behaviour.empty()) return Later([done] { done(Failure()); });

    // The game is told that it is hidden before the dialog opens, and that it is back before
    // `done` runs, so the callback meets a game that is already showing.
    showGame(false);
    // buttonName is held as a bare pointer until the player answers, so callers must pass text
    // that lives that long, as string literals do.
    engine::Dialogs::Show({Term("txt_test_network_title"),
                           std::move(question),
                           {{buttonName, Term(buttonTerm)}, {"cancelButton", Term("txt_cancel")}},
                           [=, this, done = std::move(done)](const std::string& answer) {
                               showGame(true);
                               done(answer == buttonName ? Reply{accepted} : Reply{R"({"cancelled":true})", "", true});
                           },
                           "friends"});
}

void TestSocialNetwork::Initialize(std::function<void()> done, std::function<void(bool)> onGameShown) {
    showGame = std::move(onGameShown);
    Later([this, done] {
        // `done` is called after a failure too, so the caller has to look at IsInitialized to
        // learn the outcome.
        isInitialized = behaviour != "fail";
        done();
    });
}

void TestSocialNetwork::LogAppEvent(const std::string& name, const engine::EventParams& params) {
    EventJournal::Write("social", name, params);
}

void TestSocialNetwork::LogPurchase(double amount, const std::string& currency, const engine::EventParams& params) {
    engine::EventParams all{{"amount", fmt::to_string(amount)}, {"currency", currency}};
    // The caller's parameters follow the two above; one that is also named "amount" would be a
    // second entry, not a replacement.
    all.insert(all.end(), params.begin(), params.end());
    LogAppEvent("purchase", all);
}

void TestSocialNetwork::LogIn(std::vector<std::string> readPermissions, std::function<void()> done) {
    // Stored before the player answers, and in memory only, unlike the login itself.
    permissions = std::move(readPermissions);
    Ask(Term("txt_test_network_sign_in"), "signInButton", "txt_social_sign_in", "{}", [done](const Reply& reply) {
        // Written before `done`, so that the callback can already rely on CurrentToken. A refusal
        // stores 0, which ends an earlier login as well.
        Preferences::SetInt(kLoggedInKey, !reply.isCancelled && reply.error.empty());
        done();
    });
}

void TestSocialNetwork::LogOut() {
    Preferences::DeleteKey(kLoggedInKey);
}

std::optional<engine::SocialNetwork::AccessToken> TestSocialNetwork::CurrentToken() const {
    if (Preferences::GetInt(kLoggedInKey) == 0) return std::nullopt;
    return AccessToken{std::string(kPlayer.id), "test-token", permissions};
}

void TestSocialNetwork::SendAppRequest(const AppRequest& request, Callback done) {
    std::vector<std::string_view> ids;
    for (const Person& person : kFriends) {
        // A limit of 2 picks 1001 and 1002; a limit above three picks all the friends.
        if (std::ssize(ids) < request.maxRecipients) ids.push_back(person.id);
    }
    // The reply's shape depends on the platform: for two friends iOS gets {"to":["1001","1002"]},
    // the others {"to":"1001,1002"}.
    std::string accepted = engine::Device::IsIos() ? fmt::format(R"({{"to":["{}"]}})", fmt::join(ids, R"(",")"))
                                                   : fmt::format(R"({{"to":"{}"}})", fmt::join(ids, ","));
    Ask(Term("txt_test_network_invite", {{"COUNT", ids.size()}}), "sendButton", "txt_test_network_send",
        std::move(accepted), std::move(done));
}

void TestSocialNetwork::ShareLink(const std::string& /*link*/, Callback done) {
    Ask(Term("txt_test_network_share"), "sendButton", "txt_test_network_send", "{}", std::move(done));
}

// It knows names and ids. Everybody has the picture that the setting names, if it names one.
void TestSocialNetwork::Query(const std::string& graphPath, Callback done) {
    // Stays a failure if a test behaviour is set, nobody is logged in, or the path matches none of
    // the people.
    Reply reply = Failure();
    const auto answerAbout = [&](std::string_view node, const Person& person) {
        // The question mark closes the node, so "/1001/picture?" is not taken for a request for
        // the name, and a path without a query matches nothing.
        if (graphPath.starts_with(fmt::format("/{}?", node))) {
            reply = {fmt::format(R"({{"name":"{}","id":"{}"}})", person.name, person.id)};
        }
        if (graphPath.starts_with(fmt::format("/{}/picture?", node)) && !pictureUrl.empty()) {
            reply = {engine::JsonText(engine::Json{{"data", {{"url", pictureUrl}}}})};
        }
    };
    if (behaviour.empty() && CurrentToken()) {
        answerAbout("me", kPlayer);
        for (const Person& person : kFriends) answerAbout(person.id, person);
    }
    // The reply is settled before it is deferred, so a logout in between does not change it.
    Later([done, reply] { done(reply); });
}

}  // namespace velmora
