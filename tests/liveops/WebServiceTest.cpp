// The real game against a hostile event service on loopback, or a service address that it cannot use.

#include <httplib.h>

#include <atomic>
#include <mutex>
#include <nlohmann/json.hpp>
#include <sstream>
#include <thread>

#include "support/Fixtures.h"
#include "support/Process.h"

namespace velmora {
namespace {

using testing::HasSubstr;

class WebService : public testing::Test {
protected:
    WebService() {
        server.Post(".*", [this](const httplib::Request& request, httplib::Response& response) {
            {
                const std::lock_guard lock(mutex);
                targets.push_back(request.target);
            }
            response.set_content(reply, "application/json");
        });
        port = server.bind_to_any_port("127.0.0.1");
        serving = std::thread([this] { server.listen_after_bind(); });
        while (!server.is_running()) std::this_thread::yield();
    }
    ~WebService() override {
        server.stop();
        serving.join();
    }

    // The game from the mid-game save, with the event service at that address (its host and port filled in).
    Process Start(std::string_view eventsUrl) {
        const std::string url = fmt::format(fmt::runtime(eventsUrl), fmt::format("http://127.0.0.1:{}", port));
        const auto settings = folder.Write("settings.json", fmt::format(R"({{"events": {{"url": "{}"}}}})", url));
        return Process(fmt::format("{} --data-dir {} --save {} --settings {}", ProgramPath("velmora-drive"),
                                   (folder.path / "data").string(), FixturePath("mid-game").string(),
                                   settings.string()));
    }

    std::vector<std::string> Targets() {
        const std::lock_guard lock(mutex);
        return targets;
    }

    std::string reply = R"({"data":{"server_time":1000,"event_list":[]}})";

private:
    TempFolder folder;
    httplib::Server server;
    std::thread serving;
    int port = 0;
    std::mutex mutex;
    std::vector<std::string> targets;
};

TEST_F(WebService, ARepliesBytesReachTheLogOnlyAsAShortPrintableExcerpt) {
    // Bytes that would ring the terminal, retitle it and garble it, and all of it on one line of 104 KB.
    reply = "\x01\x07\x1b]0;owned\x07\xff\xfe" + std::string(104 << 10, 'x') + "\r\n\x1b[2J";
    Process drive = Start("{}/events");
    drive.Send("boot\n");
    // The reply comes in a frame, and frames run only when asked for.
    ASSERT_TRUE(Eventually([&] {
        drive.Send("step 0.1\n");
        return drive.Errors().find("Request Finished Successfully!") != std::string::npos;
    })) << drive.Errors().substr(0, 2000);
    EXPECT_EQ(drive.Finish(), 0);

    const std::string log = drive.Errors();
    const std::string excerpt = log.substr(log.find('\n', log.find("Request Finished Successfully!")) + 1);
    EXPECT_TRUE(excerpt.starts_with("\\x01\\x07\\x1b]0;owned")) << excerpt.substr(0, 200);
    std::istringstream lines(log);
    for (std::string line; std::getline(lines, line);) {
        EXPECT_LT(line.size(), 1000u) << line.substr(0, 200);
        EXPECT_TRUE(std::ranges::all_of(line, [](unsigned char letter) { return letter >= 0x20 && letter < 0x7F; }))
            << line.substr(0, 200);
    }
}

TEST_F(WebService, AnAddressWithAQueryIsRefusedAndNothingIsSentToIt) {
    Process drive = Start("{}/events?key=abc");
    drive.Send("boot\nstep 2\n");
    EXPECT_TRUE(Eventually([&] { return std::ranges::count(drive.Output(), '\n') == 2; })) << drive.Errors();
    EXPECT_EQ(drive.Finish(), 0);

    EXPECT_THAT(Targets(), testing::IsEmpty());
    EXPECT_THAT(drive.Errors(), HasSubstr("/events has a query or a fragment"));
    EXPECT_THAT(drive.Errors(), testing::Not(HasSubstr("key=abc"))) << "what follows the \"?\" may be a secret";
}

}  // namespace
}  // namespace velmora
