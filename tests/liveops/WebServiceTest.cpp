// The real game against a hostile event service on loopback, or a service address that it cannot use.

#include <httplib.h>

#include <atomic>
#include <mutex>
#include <nlohmann/json.hpp>
#include <regex>
#include <sstream>
#include <thread>

#include "support/Fixtures.h"
#include "support/HostileTexts.h"
#include "support/LoopbackHost.h"
#include "support/Process.h"

namespace velmora {
namespace {

using testing::HasSubstr;

class WebService : public testing::Test {
protected:
    WebService() {
        host.server.Post(".*", [this](const httplib::Request& request, httplib::Response& response) {
            {
                const std::lock_guard lock(mutex);
                targets.push_back(request.target);
            }
            response.set_content(reply, "application/json");
        });
        host.Start();
    }
    ~WebService() override { host.Stop(); }

    // The game from the mid-game save, with the event service at that address: "{0}" stands for the server's
    // "http://host:port", "{1}" for its "host:port".
    Process Start(std::string_view eventsUrl) {
        return StartWith(fmt::format(R"({{"events": {{"url": "{}"}}}})", eventsUrl));
    }
    // The same with these settings, in which "{0}" and "{1}" stand for the server as above, from a fresh data folder.
    Process StartWith(std::string settingsText) {
        std::filesystem::remove_all(folder.path / "data");
        for (const auto& [mark, text] : {std::pair{"{0}", host.Address()}, std::pair{"{1}", host.Host()}}) {
            for (auto at = settingsText.find(mark); at != std::string::npos; at = settingsText.find(mark, at))
                settingsText.replace(at, 3, text);
        }
        const auto settings = folder.Write("settings.json", settingsText);
        return Process(fmt::format("{} --data-dir {} --save {} --settings {}", ProgramPath("velmora-drive"),
                                   (folder.path / "data").string(), FixturePath("mid-game").string(),
                                   settings.string()));
    }
    // With the mail service at the server, whose mail 7 is claimed, after the reply that lists it has been logged.
    void ClaimMail(Process& drive) {
        drive.Send("boot\n" + PassTheGreetings() + "tap btnSetting\nstep 0.2\ntap btnMailBox\n");
        ASSERT_TRUE(Eventually([&] {
            drive.Send("step 0.1\n");
            return drive.Errors().find(R"("mail_id":7)") != std::string::npos;
        })) << drive.Errors().substr(0, 2000);
        drive.Send("step 0.5\ntap Mail_Box_Panel/mail7/btnClaim\nstep 0.5\n");
    }

    std::vector<std::string> Targets() {
        const std::lock_guard lock(mutex);
        return targets;
    }

    std::string reply = R"({"data":{"server_time":1000,"event_list":[]}})";

private:
    TempFolder folder;
    LoopbackHost host;
    std::mutex mutex;
    std::vector<std::string> targets;
};

// Each line starts with the log's time and level, or is the indented rest of a text of several lines; it is short,
// and printable.
void ExpectOnlyTheLogsOwnLines(const std::string& log) {
    static const std::regex kStart(R"(^(\d\d:\d\d:\d\d\.\d{3} (info|warning|error): |    ))");
    std::istringstream lines(log);
    for (std::string line; std::getline(lines, line);) {
        EXPECT_LT(line.size(), 1000u) << line.substr(0, 200);
        EXPECT_TRUE(std::ranges::all_of(line, [](unsigned char letter) { return letter >= 0x20 && letter < 0x7F; }))
            << line.substr(0, 200);
        EXPECT_TRUE(std::regex_search(line, kStart)) << "a line that the log did not start: " << line.substr(0, 200);
    }
}

TEST_F(WebService, ARepliesBytesReachTheLogOnlyAsAShortPrintableExcerpt) {
    // Bytes that would ring the terminal, retitle it and garble it, and all of it on one line of 104 KB.
    reply = "\x01\x07\x1b]0;owned\x07\xff\xfe" + std::string(104 << 10, 'x') + "\r\n\x1b[2J";
    Process drive = Start("{0}/events");
    drive.Send("boot\n");
    // The reply comes in a frame, and frames run only when asked for.
    ASSERT_TRUE(Eventually([&] {
        drive.Send("step 0.1\n");
        return drive.Errors().find("Request Finished Successfully!") != std::string::npos;
    })) << drive.Errors().substr(0, 2000);
    EXPECT_EQ(drive.Finish(), 0);

    const std::string log = drive.Errors();
    const std::string excerpt = log.substr(log.find('\n', log.find("Request Finished Successfully!")) + 1);
    EXPECT_TRUE(excerpt.starts_with("    \\x01\\x07\\x1b]0;owned")) << excerpt.substr(0, 200);
    ExpectOnlyTheLogsOwnLines(log);
}

// A mail's reward that names nothing in this game is logged as skipped, with the name that the server gave.
TEST_F(WebService, AMailsRewardReachesTheLogOnlyAsAShortPrintableExcerpt) {
    for (const auto& [name, rewardType] : HostileTexts("ST99")) {
        SCOPED_TRACE(name);
        reply =
            nlohmann::json{
                {"data",
                 {{{"mail_id", 7}, {"title", "Seven"}, {"reward_detail", {{{"type", rewardType}, {"value", 1}}}}}}}}
                .dump();
        Process drive = StartWith(R"({"mail": {"getUrl": "{0}/get", "removeUrl": "{0}/remove"}})");
        ClaimMail(drive);
        ASSERT_EQ(drive.Finish(), 0);

        const std::string log = drive.Errors();
        EXPECT_THAT(log, HasSubstr("A mail's reward was skipped: there is no ST99"));
        ExpectOnlyTheLogsOwnLines(log);
        EXPECT_THAT(log, testing::Not(HasSubstr("\n12:00:00.000 error: "))) << "the server's line passes for the log's";
    }
}

// The line names the address, but neither what follows its "?" or "#" nor the user and password before its host, all
// of which may be secrets.
TEST_F(WebService, AnAddressWithAQueryIsRefusedAndNothingIsSentToIt) {
    for (const char* address : {"{0}/events?key=abc", "http://parkadmin:hunter2@{1}/events#key=abc"}) {
        SCOPED_TRACE(address);
        Process drive = Start(address);
        drive.Send("boot\nstep 2\n");
        EXPECT_TRUE(Eventually([&] { return std::ranges::count(drive.Output(), '\n') == 2; })) << drive.Errors();
        EXPECT_EQ(drive.Finish(), 0);

        EXPECT_THAT(Targets(), testing::IsEmpty());
        const std::string log = drive.Errors();
        EXPECT_THAT(log, testing::ContainsRegex(R"(http://127\.0\.0\.1:[0-9]+/events has a query or a fragment)"));
        for (const char* secret : {"key=abc", "parkadmin", "hunter2"})
            EXPECT_THAT(log, testing::Not(HasSubstr(secret)));
    }
}

}  // namespace
}  // namespace velmora
