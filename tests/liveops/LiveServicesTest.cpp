// The event and mail clients against a real HTTP server on loopback.

#include <httplib.h>

#include <atomic>
#include <mutex>
#include <thread>

#include "core/save/PlayerSave.h"
#include "liveops/events/EventService.h"
#include "liveops/events/Event_Controller.h"
#include "liveops/mail/MailService.h"
#include "social/settings/SettingPanel.h"
#include "support/LoopbackHost.h"
#include "support/Player.h"

namespace velmora {
namespace {

using testing::ElementsAre;

// Server time 1000 lies between start and end, so this event is running and ends 100 s later.
constexpr const char* kGoodEvents =
    R"({"data":{"server_time":1000,"event_list":[{"event_id":1,"start_buy_time":900,"end_time":1100}]}})";
constexpr const char* kGoodMail = R"({"data":[{"mail_id":7,"title":"Seven"},{"mail_id":12,"title":"Twelve"}]})";

// Runs a local server whose answers a test can change while the game plays. The handler works on
// the server's threads, so the replies, the status and the list of requests are touched only under
// the mutex.
class LiveServices : public testing::Test {
protected:
    LiveServices() {
        host.server.Post(".*", [this](const httplib::Request& request, httplib::Response& response) {
            while (isSilent) std::this_thread::sleep_for(10ms);
            const std::lock_guard lock(mutex);
            requests.push_back(request.path + " " + request.body);
            response.status = status;
            response.set_content(request.path.starts_with("/events") ? eventReply : mailReply, "application/json");
        });
        // Each connection closes after one request, so no idle one lingers when the server stops.
        host.server.set_keep_alive_max_count(1);
        host.Start();
    }
    // Stopping here matters: host is declared first and so destroyed last, after the mutex and
    // strings that a running handler would still use.
    ~LiveServices() override { StopServer(); }

    void StopServer() {
        // Comes first, or a handler waiting in its loop would never end and the stop could hang.
        isSilent = false;
        host.Stop();
    }

    // Sets all three at once: a mail text or status left out goes back to the good mail and 200.
    void Answer(std::string events, std::string mail = kGoodMail, int httpStatus = 200) {
        const std::lock_guard lock(mutex);
        eventReply = std::move(events);
        mailReply = std::move(mail);
        status = httpStatus;
    }

    std::vector<std::string> TakeRequests() {
        const std::lock_guard lock(mutex);
        // Empties the list, so each call returns only what was asked since the last one.
        return std::exchange(requests, {});
    }

    Player Start() const {
        PlayerOptions options;
        options.settings = fmt::format(R"({{"events": {{"url": "{0}/events"}},
                                            "mail": {{"getUrl": "{0}/get", "removeUrl": "{0}/remove"}}}})",
                                       host.Address());
        return Player::From("mid-game", options);
    }

    // An empty list counts as an announcement too; failed requests rely on that.
    static bool AwaitAnnouncement(Player& player) {
        return player.StepUntil([] { return Event_Controller::Instance->serverEventInfo.has_value(); });
    }

    // Both clients' requests, to their end.
    static void Fetch(Player& player, bool isForced = true) {
        // Shared with the callbacks, because they may still come after this function has given up
        // waiting.
        const auto answers = std::make_shared<int>(0);
        EventService::Instance->GetActiveEventInfo([answers](auto*) { ++*answers; }, isForced);
        MailService::Instance->GetMailList([answers](auto&) { ++*answers; }, isForced);
        ASSERT_TRUE(player.StepUntil([&] { return *answers == 2; }));
    }

    static size_t KnownMails() {
        size_t count = 0;
        // Unforced, so a fresh list is handed over within the call; the count is returned without
        // running a frame.
        MailService::Instance->GetMailList([&count](const auto& mails) { count = mails.size(); }, false);
        return count;
    }

    static void ExpectParkPlaysOn(Player& player) {
        const SuperBigFloat before = player.Coins();
        // Growing coins show that the game's frames go on and no request blocks them.
        EXPECT_TRUE(player.StepUntil([&] { return player.Coins() > before; }));
    }

    std::atomic<bool> isSilent = false;

private:
    LoopbackHost host;
    std::mutex mutex;
    std::string eventReply = kGoodEvents, mailReply = kGoodMail;
    int status = 200;
    std::vector<std::string> requests;
};

TEST_F(LiveServices, AreAskedInTheirOwnFraming) {
    Player player = Start();
    ASSERT_TRUE(AwaitAnnouncement(player));
    EXPECT_THAT(TakeRequests(),
                ElementsAre(R"(/events/dev/ {"data":"{\"game_code\":\"zqt_dev\",\"platform\":\"android\"}"})"));

    MailService::Instance->Init(nullptr, "né\"e", {});
    const auto mailRequest = [](std::string_view endpoint, int id) {
        return fmt::format(R"(/{}/1_0_0/ {{"data":"{{\"game_code\":\"zqt\",\"user_id\":\"n\\u00e9\\\"e\",)"
                           R"(\"mail_id\":{},\"platform\":\"android\"}}"}})",
                           endpoint, id);
    };
    // The first fetch sends mail_id 0, as no mail is known; once 7 and 12 have come, the second
    // sends 12.
    SettingPanel::onMailBoxBtnTap();
    player.Tap("Mail_Box_Panel/mail7/btnClaim");
    player.Step(1s);
    SettingPanel::onMailBoxBtnTap();
    player.Step(1s);

    // This server never confirms a removal, so the claimed mail is reported again, and stays hidden.
    EXPECT_THAT(TakeRequests(), ElementsAre(mailRequest("get", 0), mailRequest("remove", 7), mailRequest("get", 12),
                                            mailRequest("remove", 7)));
    // Two mails came and the claimed one is hidden, which leaves one.
    EXPECT_EQ(player.TextOf("txtMailCount"), "1/30");
}

TEST_F(LiveServices, ListIsFreshUntilAnEventEndsAndTheClockRunsOn) {
    Player player = Start();
    ASSERT_TRUE(AwaitAnnouncement(player));
    Fetch(player);
    TakeRequests();
    player.Step(2.5s);
    // The reply said 1000 and 2.5 s have passed; the clock gives whole seconds, so 1002.
    EXPECT_EQ(EventService::Instance->GetNowServerTime(), 1002);

    Fetch(player, false);
    EXPECT_THAT(TakeRequests(), testing::IsEmpty());
    player.Step(58s);
    Fetch(player, false);
    // At about 1060 the event has not ended and its list still holds, while the mail list is
    // already stale.
    EXPECT_THAT(TakeRequests(), ElementsAre(testing::StartsWith("/get")));
    player.Step(45s);
    Fetch(player, false);
    // At about 1105 the event that ended at 1100 is over, so its list is fetched again as well.
    EXPECT_THAT(TakeRequests(), testing::SizeIs(2));

    player.Away(1h);
    // That reply set the clock back to 1000, and an hour away makes 4600.
    EXPECT_NEAR(static_cast<double>(EventService::Instance->GetNowServerTime()), 4600, 2);
}

TEST_F(LiveServices, EventsForANewerAppAreLeftOut) {
    const auto event = [](int id, std::string_view version) {
        return fmt::format(R"({{"event_id":{},"start_buy_time":1,"end_time":{},"version":{}}})", id, id * 900, version);
    };
    // The app is 1_0_0. The same version stays, 1.0.1 and the bare number 101 are left out, and
    // 2.0 and beta are kept.
    Answer(fmt::format(R"({{"data":{{"server_time":1000,"event_list":[{},{},{},{},{}]}}}})", event(1, R"("1_0_0")"),
                       event(2, R"("1.0.1")"), event(3, R"("2.0")"), event(4, R"("beta")"), event(5, "101")));
    Player player = Start();
    ASSERT_TRUE(AwaitAnnouncement(player));

    std::vector<int> kept;
    for (const auto& info : *Event_Controller::Instance->serverEventInfo) kept.push_back(info.EventId);
    EXPECT_THAT(kept, ElementsAre(1, 3, 4));
    // Event 1 ended at 900, before the server time of 1000; event 3 lasts until 2700 and comes
    // before 4.
    EXPECT_EQ(Event_Controller::Instance->RunningEvent()->EventId, 3);
}

TEST_F(LiveServices, ABadReplyChangesNothing) {
    Player player = Start();
    ASSERT_TRUE(AwaitAnnouncement(player));
    Fetch(player);
    for (const char* line : {"error code:", "reply is unreadable", "dict is null"}) {
        player.ExpectError(line);
    }

    // Each list starts with a sound entry, which must not get in either.
    const auto events = [](std::string_view second) {
        return fmt::format(R"({{"data":{{"server_time":5,"event_list":[)"
                           R"({{"event_id":2,"start_buy_time":1,"end_time":9}},{}]}}}})",
                           second);
    };
    const auto mails = [](std::string_view second) {
        return fmt::format(R"({{"data":[{{"mail_id":20}},{}]}})", second);
    };
    // Used for replies that fail by size or depth alone: 8 MiB of blanks after a sound document,
    // and 50,000 nested brackets.
    const std::string padding(8 << 20, ' '), nested = std::string(50'000, '[') + std::string(50'000, ']');
    // Pairs of an event reply and a mail reply. The id 4294967297 is 2^32 + 1 and would pass for 1
    // if cut to 32 bits.
    const std::pair<std::string, std::string> replies[] = {
        {R"({"error_code":3,"data":{"server_time":5,"event_list":[]}})", R"({"error_code":3,"data":[{"mail_id":20}]})"},
        {R"({"error_code":"3"})", R"({"error_code":1.5,"data":[{"mail_id":20}]})"},
        {"", ""},
        {"[]", "<html>"},
        {events("{}").substr(0, 80), mails("{}").substr(0, 24)},
        {R"({"data":[]})", R"({"data":{}})"},
        {events("7"), mails("7")},
        {events(R"({"event_id":3,"start_buy_time":1})"), mails(R"({"title":"No id"})")},
        {events(R"({"event_id":3,"start_buy_time":1.0,"end_time":9})"), mails(R"({"mail_id":21,"title":5})")},
        {events(R"({"event_id":3,"start_buy_time":1,"end_time":9223372036854775807})"),
         mails(R"({"mail_id":21,"reward_detail":[{"type":"Coin","value":"9"}]})")},
        {events(R"({"event_id":4294967297,"start_buy_time":1,"end_time":9})"), mails(R"({"mail_id":4294967297})")},
        {events(R"({"event_id":3,"start_buy_time":1,"end_time":9})") + padding, mails(R"({"mail_id":21})") + padding},
        {nested, nested},
    };
    for (const auto& [eventText, mailText] : replies) {
        // Cut to 200 characters, as one of the replies is over 8 MiB long.
        SCOPED_TRACE(eventText.substr(0, 200));
        Answer(eventText, mailText);
        Fetch(player);
        EXPECT_THAT(EventService::Instance->ActiveEventInfo(),
                    ElementsAre(testing::Field(&ServerEventInfo::EventId, 1)));
        // The bad event replies carry a server time of 5, so a clock below 1000 would mean that
        // part of one was taken.
        EXPECT_GE(EventService::Instance->GetNowServerTime(), 1000);
        EXPECT_EQ(KnownMails(), 2u);
    }
    ExpectParkPlaysOn(player);
}

TEST_F(LiveServices, AnErrorStatusIsReadLikeAnyOtherReply) {
    Player player = Start();
    ASSERT_TRUE(AwaitAnnouncement(player));
    Fetch(player);
    for (const char* line : {"reply is unreadable", "dict is null"}) player.ExpectError(line);

    // Fails for its unreadable body, not for the 503.
    Answer("<html>Service Unavailable</html>", "<html>Service Unavailable</html>", 503);
    Fetch(player);
    EXPECT_THAT(EventService::Instance->ActiveEventInfo(), ElementsAre(testing::Field(&ServerEventInfo::EventId, 1)));
    EXPECT_EQ(KnownMails(), 2u);

    Answer(R"({"data":{"server_time":2000,"event_list":[{"event_id":2,"start_buy_time":1,"end_time":3000}]}})",
           R"({"data":[{"mail_id":13,"title":"Thirteen"}]})", 500);
    Fetch(player);
    EXPECT_THAT(EventService::Instance->ActiveEventInfo(), ElementsAre(testing::Field(&ServerEventInfo::EventId, 2)));
    // A readable body counts even with status 500. Events are replaced, so only 2 is left, while
    // mail 13 joins 7 and 12.
    EXPECT_EQ(KnownMails(), 3u);
    ExpectParkPlaysOn(player);
}

TEST_F(LiveServices, ARefusedConnectionMeansNoEventAndNoMail) {
    // Stopped before the game starts, so its very first requests are refused. The destructor stops
    // the server a second time.
    StopServer();
    Player player = Start();
    ASSERT_TRUE(AwaitAnnouncement(player));
    EXPECT_THAT(*Event_Controller::Instance->serverEventInfo, testing::IsEmpty());
    EXPECT_FALSE(player.IsVisible("btnEvent"));

    SettingPanel::onMailBoxBtnTap();
    player.Step(1s);
    EXPECT_TRUE(player.Sees("No mail"));
    ExpectParkPlaysOn(player);
}

TEST_F(LiveServices, ASilentServerTimesOutWhileTheParkPlaysOn) {
    // Set before the start, so that the first event request hangs as well.
    isSilent = true;
    Player player = Start();
    bool hasMailAnswered = false;
    MailService::Instance->GetMailList([&](auto&) { hasMailAnswered = true; }, true);
    // Both requests are still open here; only afterwards does the test wait for them to time out.
    ExpectParkPlaysOn(player);

    ASSERT_TRUE(AwaitAnnouncement(player));
    ASSERT_TRUE(player.StepUntil([&] { return hasMailAnswered; }));
    EXPECT_THAT(*Event_Controller::Instance->serverEventInfo, testing::IsEmpty());
}

}  // namespace
}  // namespace velmora
