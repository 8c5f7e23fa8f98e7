/*
 * Checks the text that LogManager hands to engine::Log: the caller's place, the colour tags and
 * the path of a context object. The Logger fixture listens to the engine's log and gathers each
 * line, marking those not at Info level with an exclamation mark, so a test makes its calls and
 * then compares the list. A dropped message therefore shows as a missing line.
 */
#include "core/support/LogManager.h"

#include <gmock/gmock.h>

#include "platform/scene/Log.h"
#include "platform/scene/Object.h"
#include "platform/scene/Stage.h"

namespace velmora {
namespace {

using testing::ElementsAre;

class Logger : public testing::Test {
protected:
    Logger() {
        engine::Log::SetListener([this](engine::Log::Level level, std::string_view line) {
            lines.push_back(fmt::format("{}{}", level == engine::Log::Level::Info ? "" : "! ", line));
        });
    }
    ~Logger() override {
        engine::Stage::Shutdown();
        // The listener holds this fixture, so it must go before the list of lines does. The switch
        // below is shared by all loggers and would stay off for the next test.
        engine::Log::SetListener({});
        LogManager::logsEnabled = true;
    }

    std::vector<std::string> lines;
};

TEST_F(Logger, PutsTheCallersLineBeforeTheMessageUnlessTheIndexPassesIt) {
    // The call must stay on the very next line, or the expected number is wrong.
    const int here = __LINE__ + 1;
    LogManager(0x00FF80).Log("ready");
    const std::string place = fmt::format("LogManagerTest.cpp:{}", here);
    EXPECT_THAT(lines, ElementsAre("<color=#00FF80>" + place + ":ready</color>"));

    struct Case {
        int index;
        LogManager::Color color;
        std::string message, line;
    };
    // With index 4, 100 or -1 the message stands without a place. The colour keeps its leading
    // zeros, six digits in all.
    const Case cases[] = {
        {2, {}, "tapped", "LogManager.Log:tapped"},
        {4, {}, "tapped", "tapped"},
        {100, 0x0A0B0C, "tapped", "<color=#0A0B0C>tapped</color>"},
        {-1, {}, "tapped", "tapped"},
    };
    for (const auto& [index, color, message, line] : cases) {
        EXPECT_EQ(LogManager::GetLogInfo(index, color, message), line) << index;
    }
    const int callLine = __LINE__ + 1;
    const std::string bare = LogManager::GetLogInfo(LogManager::DEFAULT_STACKTRACE_INDEX, {}, "");
    EXPECT_EQ(bare, fmt::format("LogManagerTest.cpp:{}", callLine));
}

TEST_F(Logger, TakesItsIndexAndColourUnlessTheCallGivesThemAndNamesTheContextObject) {
    engine::Object& ride = engine::Stage::Root().AddChild("park").AddChild("ST00");
    const LogManager logger(0x112233, 4);

    logger.Log(&ride, "full");
    // Passing nullopt means no colour at all; it does not fall back to the logger's 0x112233.
    logger.Log(&ride, 5, std::nullopt, "idle");
    logger.LogError(&ride, 7, "no seats");
    logger.LogWarning(&ride, 3, "never shown");
    logger.LogHandledException(&ride, std::runtime_error("late"));

    EXPECT_THAT(lines, ElementsAre("<color=#112233>full</color> (park/ST00)", "idle (park/ST00)",
                                   "! no seats (park/ST00)", "! Handled exception: late (park/ST00)"));
}

TEST_F(Logger, AReleaseBuildKeepsOnlyErrorsAndExceptions) {
    LogManager::logsEnabled = false;
    const LogManager logger;

    logger.Log("plain");
    logger.Log(nullptr, "plain too");
    logger.LogWarning("warned");
    logger.LogError("broken");
    logger.LogHandledException(std::runtime_error("caught"));
    logger.LogException(std::runtime_error("thrown"));

    ASSERT_EQ(lines.size(), 3u);
    EXPECT_THAT(lines[0], testing::MatchesRegex(R"(! LogManagerTest\.cpp:[0-9]+:broken)"));
    EXPECT_EQ(lines[1], "! Handled exception: caught");
    EXPECT_EQ(lines[2], "! thrown");
}

}  // namespace
}  // namespace velmora
