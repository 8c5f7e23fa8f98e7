// The tutorial as the real program lays it out on every shape of screen that the game supports: whatever a step asks
// the player to tap stays whole on the screen and clear of the guide's words.

#include <gmock/gmock.h>

#include <fmt/format.h>

#include <nlohmann/json.hpp>
#include <sstream>

#include "platform/storage/Json.h"
#include "support/Process.h"

namespace velmora {
namespace {

using engine::Json;

constexpr std::string_view kShapes[] = {"540x960", "540x1260", "720x1280", "1280x720", "1920x1080"};

struct Box {
    int x, y, width, height;

    static Box Of(const Json& widget) {
        const Json& rect = widget["rect"];
        return {rect[0], rect[1], rect[2], rect[3]};
    }
    bool Meets(const Box& other) const {
        return x < other.x + other.width && other.x < x + width && y < other.y + other.height && other.y < y + height;
    }
    bool IsWithin(int screenWidth, int screenHeight) const {
        return x >= 0 && y >= 0 && x + width <= screenWidth && y + height <= screenHeight;
    }
};

class TutorialOnScreen : public testing::Test {
protected:
    // A new game's save, taken up again at a later step of the tutorial with the coins that the step waits for.
    std::string SaveAtStep(int step, double coins) const {
        Process drive(Drive());
        drive.Send("boot\nsave\n");
        EXPECT_EQ(drive.Finish(), 0);
        Json save = Answers(drive).at(1)["save"];
        save["tutorialSteps"] = step;
        save["softCurrency"] = {{"value", coins}, {"notation", 0}};
        return folder.Write(fmt::format("step{}.json", step), save.dump()).string();
    }

    std::string Drive(const std::string& options = {}) const {
        return ProgramPath("velmora-drive") + " --data-dir " + (folder.path / "data").string() + " --now 1750000000 " +
               options;
    }

    // The drive's answers, one JSON value a line; each must be a success.
    static std::vector<Json> Answers(const Process& drive) {
        std::vector<Json> answers;
        std::istringstream lines(drive.Output());
        for (std::string line; std::getline(lines, line);) {
            answers.push_back(engine::ParseJson(line));
            EXPECT_TRUE(answers.back()["ok"]) << line << "\n" << drive.Errors().substr(0, 2000);
        }
        return answers;
    }

    // Plays the commands, answering each "ui" with a check that the button whose path ends as given is whole on the
    // screen and that none of the guide's words lie over it.
    void ExpectInSight(std::string_view shape, const std::string& save,
                       const std::vector<std::pair<std::string, std::string>>& stepsAndButtons) const {
        SCOPED_TRACE(shape);
        std::filesystem::remove_all(folder.path / "data");
        int width = 0, height = 0;
        ASSERT_EQ(std::sscanf(std::string(shape).c_str(), "%dx%d", &width, &height), 2);

        std::string commands = "boot\n";
        for (const auto& [steps, button] : stepsAndButtons) commands += steps + "\nui\n";
        Process drive(Drive(fmt::format("--size {} --save {}", shape, save)));
        drive.Send(commands);
        ASSERT_EQ(drive.Finish(), 0);

        std::vector<Json> reports;
        for (const Json& answer : Answers(drive)) {
            if (answer.contains("buttons")) reports.push_back(answer);
        }
        ASSERT_EQ(reports.size(), stepsAndButtons.size());
        for (size_t at = 0; at < reports.size(); ++at) {
            const std::string& wanted = stepsAndButtons[at].second;
            SCOPED_TRACE(wanted);
            const Json& buttons = reports[at]["buttons"];
            const auto button = std::ranges::find_if(
                buttons, [&](const Json& b) { return b["path"].get<std::string>().ends_with(wanted); });
            ASSERT_NE(button, buttons.end()) << "not in sight";
            const Box box = Box::Of(*button);
            EXPECT_TRUE(box.IsWithin(width, height)) << button->dump();
            for (const Json& text : reports[at]["texts"]) {
                const std::string path = text["path"];
                const bool isOwnCaption = path.starts_with((*button)["path"].get<std::string>() + "/");
                if (path.find("/TutorialManager/") == std::string::npos || isOwnCaption) continue;
                EXPECT_FALSE(Box::Of(text).Meets(box)) << text["text"] << " lies over " << button->dump();
            }
        }
    }

    TempFolder folder;
};

TEST_F(TutorialOnScreen, KeepsEveryButtonThatAStepAsksForWholeAndClearOfTheGuidesWords) {
    // Back with 150 coins, the guide shows the manager; the hire window follows his tap.
    const std::string forManager = SaveAtStep(1, 150);
    // Back with 600, the guide brings the news of the tower, then the way to the boosters.
    const std::string forTower = SaveAtStep(3, 600);
    for (const std::string_view shape : kShapes) {
        ExpectInSight(
            shape, forManager,
            {{"step 3\ntap PR00/ManagerActor/hitbox\nstep 1", "Structure_Manager/root/frame/foot/offer/btnEnough"}});
        ExpectInSight(
            shape, forTower,
            {{"step 1", "/okButton"},
             {"tap okButton\nstep 3\ntap ST01/PurchaseMe\nstep 3", "/btnCoinBooster"},
             {"tap btnCoinBooster\nstep 1", "CoinBoosterPanel/root/frame/body/cardsScroll/cards/BC00/shopButton"}});
    }
}

}  // namespace
}  // namespace velmora
