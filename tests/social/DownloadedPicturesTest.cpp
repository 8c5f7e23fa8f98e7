// Profile pictures made to break the game, served on the loopback address and fetched by the real program, as a
// developer build does after each sign-in: whatever the file, the game goes on answering, decodes it within a frame,
// holds little memory, logs one line about a file that it refuses, leaves standard error to its log, and exits as
// usual.

#include <gmock/gmock.h>
#include <httplib.h>

#include <fmt/format.h>

#include <chrono>
#include <csignal>
#include <map>
#include <nlohmann/json.hpp>
#include <ranges>
#include <regex>
#include <sstream>
#include <thread>

#include "platform/storage/Files.h"
#include "support/HostilePictures.h"
#include "support/LoopbackHost.h"
#include "support/Process.h"

namespace velmora {
namespace {

using namespace std::chrono_literals;
using Clock = std::chrono::steady_clock;

// Beyond what the game holds anyway, which the sanitizers make several times larger: a picture takes a few megabytes.
constexpr long kMostExtraKilobytes = 150 << 10;
// Far beyond any frame, and short of the time that the slowest of the old faults took.
constexpr auto kAnswerLimit = 60s;
constexpr int kFramesToWaitFor = 600;
// A frame that decodes the largest picture takes some tens of milliseconds; the sanitizers make that several times
// more.
constexpr auto kMostProcessorForAFrame = 1000ms;

class PictureHost {
public:
    explicit PictureHost(const std::vector<pictures::File>& files) {
        for (const pictures::File& file : files) {
            host.server.Get("/" + file.name, [&file](const httplib::Request&, httplib::Response& reply) {
                reply.set_content(file.bytes, "application/octet-stream");
            });
        }
        host.Start();
        address = host.Address();
    }

    std::string address;

private:
    LoopbackHost host;
};

int CountOf(const std::string& text, std::string_view part) {
    int count = 0;
    for (auto at = text.find(part); at != text.npos; at = text.find(part, at + part.size())) ++count;
    return count;
}

// Lines that the log did not start: each of its own opens with the time, or is indented under one that does.
std::vector<std::string> NotFromTheLog(const std::string& errors) {
    static const std::regex logged(R"(^(\d\d:\d\d:\d\d\.\d\d\d | ).*)");
    std::vector<std::string> lines;
    std::istringstream stream(errors);
    for (std::string line; std::getline(stream, line);) {
        if (!std::regex_match(line, logged)) lines.push_back(line);
    }
    return lines;
}

// Sends one command and waits for its answer; how long it took, or nothing if the game did not answer in time.
std::optional<Clock::duration> Timed(Process& drive, std::string_view command) {
    const auto answers = CountOf(drive.Output(), "\n");
    const auto start = Clock::now();
    drive.Send(std::string(command) + "\n");
    while (CountOf(drive.Output(), "\n") == answers) {
        if (Clock::now() - start > kAnswerLimit) return std::nullopt;
        std::this_thread::sleep_for(1ms);
    }
    return Clock::now() - start;
}

nlohmann::json Game() {
    auto game = nlohmann::json::parse(
        *engine::Files::Read(engine::Files::BakedPath().parent_path() / "fixtures/saves/mid-game.json"));
    game["isStartGameInstagramShow"] = true;
    return game;
}

// The real game in a developer build, its test network naming `pictureUrl` as everybody's picture (none when empty),
// signed in from the settings; it is not answering if it missed a step.
std::unique_ptr<Process> SignedIn(const TempFolder& folder, const std::string& pictureUrl, bool& isAnswering) {
    const auto save = folder.Write("save.json", Game().dump());
    std::string command = fmt::format("{} --data-dir {} --now 1750000000 --debug --save {}",
                                      ProgramPath("velmora-drive"), (folder.path / "data").string(), save.string());
    if (!pictureUrl.empty()) {
        const auto settings =
            folder.Write("settings.json", nlohmann::json{{"socialNetwork", {{"testPictureUrl", pictureUrl}}}}.dump());
        command += " --settings " + settings.string();
    }
    auto drive = std::make_unique<Process>(command);
    isAnswering = true;
    // What's new, then the event's how-to, stand before the park at this start.
    for (const char* step : {"boot", "tap btnWhatsNewsClose", "step 1", "key back", "step 1", "tap btnSetting",
                             "tap btnFacebookLogin", "tap btnLogin", "tap signInButton"}) {
        isAnswering = isAnswering && Timed(*drive, step);
    }
    return drive;
}

TEST(DownloadedPictures, NoFileStopsTheGameOrFreezesItOrFillsItsMemory) {
    const auto& files = pictures::HostileFiles();
    const PictureHost host(files);
    std::map<std::string, long> peaks;
    for (const pictures::File& file : files) {
        SCOPED_TRACE(file.name);
        TempFolder folder;
        bool isAnswering = true;
        const auto game = SignedIn(folder, host.address + "/" + file.name, isAnswering);
        Process& drive = *game;
        Clock::duration longestFrame{};
        std::chrono::milliseconds mostProcessor{};
        const auto isFetched = [&] { return CountOf(drive.Errors(), "download profile picture") > 0; };
        for (int frame = 0; isAnswering && frame < kFramesToWaitFor && !isFetched(); ++frame) {
            const auto processorBefore = drive.ProcessorTime();
            const auto took = Timed(drive, "step 0.001");
            isAnswering = took.has_value();
            longestFrame = std::max(longestFrame, took.value_or(kAnswerLimit));
            mostProcessor = std::max(mostProcessor, drive.ProcessorTime() - processorBefore);
        }
        EXPECT_LT(mostProcessor, kMostProcessorForAFrame);
        EXPECT_TRUE(isAnswering);
        if (!isAnswering) drive.Signal(SIGKILL);
        const int exitCode = drive.Finish();
        EXPECT_EQ(exitCode, 0);
        EXPECT_THAT(drive.Output(), testing::Not(testing::HasSubstr(R"("ok":false)")));

        const std::string log = drive.Errors();
        EXPECT_EQ(CountOf(log, "Failed to download profile picture"), file.isPicture ? 0 : 1);
        if (!file.isPicture) {
            EXPECT_THAT(log, testing::HasSubstr(file.refusal));
        }
        EXPECT_EQ(CountOf(log, "Success to download profile picture"), file.isPicture ? 1 : 0);
        // The decoder's own warnings too: at most one line of them, in the log.
        EXPECT_THAT(NotFromTheLog(log), testing::IsEmpty());
        EXPECT_LE(CountOf(log, "CRC error"), 1);
        peaks[file.name] = drive.PeakKilobytes();
        // For the record; the time depends too much on the machine to be held to a closer bound.
        fmt::print("{:<30}{:>9} bytes: longest frame {:>6} ms, {:>5} ms of processor; peak memory {:>4} MB\n",
                   file.name, file.bytes.size(),
                   std::chrono::duration_cast<std::chrono::milliseconds>(longestFrame).count(), mostProcessor.count(),
                   drive.PeakKilobytes() >> 10);
    }
    const long fewest = std::ranges::min(peaks | std::views::values);
    for (const auto& [name, peak] : peaks) EXPECT_LT(peak, fewest + kMostExtraKilobytes) << name;
}

// Nothing in the game shows the player's picture, so a developer build asks for it only where one is set to be tried.
TEST(DownloadedPictures, AreAskedForAtSignInOnlyWhereATestPictureIsSet) {
    const auto& files = pictures::HostileFiles();
    const PictureHost host(files);
    for (const bool isSet : {false, true}) {
        SCOPED_TRACE(isSet ? "a test picture" : "the default settings");
        TempFolder folder;
        bool isAnswering = true;
        const auto drive = SignedIn(folder, isSet ? host.address + "/noise-96.png" : "", isAnswering);
        const auto isFetched = [&] { return CountOf(drive->Errors(), "download profile picture") > 0; };
        for (int frame = 0; isAnswering && frame < kFramesToWaitFor && (isSet ? !isFetched() : frame < 60); ++frame) {
            isAnswering = Timed(*drive, "step 0.02").has_value();
        }
        EXPECT_TRUE(isAnswering);
        EXPECT_EQ(drive->Finish(), 0);
        const std::string log = drive->Errors();
        EXPECT_EQ(CountOf(log, "FacebookController >> LoginCallback"), 1);
        EXPECT_EQ(CountOf(log, "FacebookController >> GetFacebookProfilePicture"), isSet ? 1 : 0);
        EXPECT_EQ(CountOf(log, "Get Facebook Profile Picture >> Result"), isSet ? 1 : 0);
        EXPECT_THAT(log, testing::Not(testing::HasSubstr("Get Facebook Profile Picture >> Error")));
        EXPECT_EQ(CountOf(log, "Success to download profile picture"), isSet ? 1 : 0);
    }
}

}  // namespace
}  // namespace velmora
