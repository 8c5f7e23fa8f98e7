/*
 * Runs damaged input through the save reader, the replies of two services, the workbook import and
 * the text layout. Each case takes its choices from the mutator and leaves what it made in the
 * folder, so that a failure can be looked into. A case fails by throwing, while complaints in the
 * log and refusals by the import are let through. The log switch and the registered scene are not
 * put back afterwards, so the cases count on a process of their own.
 */
#include "fuzz/Targets.h"

#include <nlohmann/json.hpp>

#include "app/monkey/Monkey.h"
#include "core/save/PlayerData.h"
#include "devtools/bake/Bake.h"
#include "devtools/sheets/CsvFeedClient.h"
#include "liveops/ServiceLinks.h"
#include "liveops/events/EventService.h"
#include "liveops/mail/MailService.h"
#include "platform/host/Clock.h"
#include "platform/scene/Log.h"
#include "platform/scene/Scene.h"
#include "platform/services/Http.h"
#include "platform/storage/Record.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Label.h"
#include "social/settings/SettingPanel.h"
#include "ui/hud/UI_MainMenu.h"

namespace velmora::fuzz {
using namespace engine;
namespace fs = std::filesystem;
namespace sheets = Tessfin::Sheets;
namespace {

constexpr double kSecondsOfPlay = 25;

fs::path Fixture(std::string_view name) {
    return Files::BakedPath().parent_path() / "fixtures" / name;
}

Json ReadJson(const fs::path& file) {
    return ParseJson(Files::Read(file).value());
}

// Takes the values of objects but not their keys. Repeats are kept, so a text that occurs often is
// also drawn often.
void CollectTexts(const Json& value, std::vector<std::string>& texts) {
    if (value.is_string()) texts.push_back(value);
    if (!value.is_structured()) return;
    for (const Json& member : value) CollectTexts(member, texts);
}

// Bad input may be complained of and may look odd, but no code may fail on it, and the game must stay playable.
void RequirePlayable(const Monkey& monkey) {
    for (const auto& [fault, seconds, lastActions] : monkey.Findings()) {
        // An error line is let through unless it contains "Failure in", which fails the case like
        // any other fault.
        const bool isComplaint = fault.starts_with("error line") && fault.find("Failure in") == fault.npos;
        const bool isLooks =
            fault.starts_with("raw") || fault.starts_with("missing") || fault.starts_with("no picture");
        if (!isComplaint && !isLooks) throw std::runtime_error(fault + '\n' + lastActions);
    }
}

Json SoundEvents() {
    // Read for each reply, so the event is under way whenever it is asked for: begun 100 seconds
    // ago, with 900 still to go.
    const std::int64_t now = Clock::UnixNow();
    const Json event{{"event_id", 1}, {"start_time", now - 100}, {"start_buy_time", now - 10}, {"end_time", now + 900},
                     {"iap", 1},      {"version", "1.0.0"}};
    return {{"error_code", 0}, {"data", {{"server_time", now}, {"event_list", Json::array({event})}}}};
}

Json SoundMail(Dice& dice) {
    Json mails = ReadJson(Files::AssetPath("standins/mail.json"));
    // Only eight ids, so repeated requests bring mails already seen as well as new ones.
    mails[0]["mail_id"] = dice.Below(8);
    for (const char* type : {"ST0001", "STF03", "IAP", "Staff", "Skin", "event1"}) {
        if (dice.OneIn(3)) mails[0]["reward_detail"].push_back({{"type", type}, {"value", 1}, {"icon", ""}});
    }
    return {{"error_code", 0}, {"data", mails}};
}

// The workbook, with a few cells of one tab changed.
class DamagedWorkbook : public sheets::CsvFeedClient {
public:
    explicit DamagedWorkbook(Mutator& mutator) : CsvFeedClient(Files::BakedPath("workbook")), mutator(mutator) {
        // One tab is chosen for the life of the workbook. The others stay sound, so their
        // references meet the damaged one.
        const auto tabs = QueryWorksheets({});
        victim = mutator.dice.Pick(tabs).title;
    }

    std::vector<sheets::FeedCell> QueryCells(const sheets::WorksheetEntry& entry) override {
        auto cells = CsvFeedClient::QueryCells(entry);
        if (entry.title != victim) return cells;
        Dice& dice = mutator.dice;
        // Here the raw file is damaged before parsing, which can also break its quotes and
        // separators. The changes below leave the parsing alone.
        if (dice.OneIn(8)) return sheets::ParseCsv(mutator.Bytes(Files::Read(entry.address).value()));

        for (std::size_t changes = 1 + dice.Below(4); changes > 0; --changes) {
            sheets::FeedCell& cell = dice.Pick(cells);
            // One change in four copies a value from elsewhere in the tab, which can make
            // duplicate ids or put a value in the wrong column.
            cell.value = dice.OneIn(4) ? dice.Pick(cells).value : mutator.Text(cell.value);
            if (dice.OneIn(20)) (dice.OneIn(2) ? cell.row : cell.column) = dice.OneIn(2) ? INT32_MAX : INT32_MIN;
            // Noted after the change, so it gives the position the import will see, not the one
            // the cell had.
            story += fmt::format("{} row {} column {}: {}\n", victim, cell.row, cell.column, cell.value);
        }
        // Written before the cells are handed over, so the story is there even if the import
        // crashes on them.
        Files::Write(storyFile, story);
        return cells;
    }

    fs::path storyFile;

private:
    Mutator& mutator;
    std::string victim;
    std::string story;
};

}  // namespace

// Many saves are read and written back; the last one is also played.
int FuzzSave(Mutator& mutator, const fs::path& folder) {
    constexpr int kSaves = 20;
    // The well-played save stands here twice, which doubles its chance to one in three.
    constexpr std::string_view kSeeds[] = {"saves/tutorial-done.json", "saves/mid-game.json",
                                           "saves/full-park.json",     "fuzz/well-played.json",
                                           "fuzz/well-played.json",    "records/every-field.json"};
    CollectTexts(ReadJson(Fixture("fuzz/well-played.json")), mutator.words);
    PlayerData sound;
    FromJson(Files::Read(Fixture(mutator.dice.Pick(kSeeds))).value(), sound);
    // Going through PlayerData gives the seed the shape ToJson writes now, whatever the shape of
    // the stored file.
    const Json seed = ParseJson(ToJson(sound));

    const fs::path file = folder / "save.json";
    for (int count = 0; count < kSaves; ++count) {
        const std::string text = mutator.Document(seed, 60);
        // Written before it is read, so after a crash or a failed check the file holds the save to
        // blame.
        Files::Write(file, text);
        PlayerData first, second;
        FromJson(text, first);
        // The first read may refuse the text, so its result is not checked. Whatever it left in
        // the data must still be written, read back and written again as the same text.
        if (!FromJson(ToJson(first), second) || ToJson(first) != ToJson(second)) {
            throw std::runtime_error("the save does not read back as it was written");
        }
    }

    // Each pass has overwritten the file, so this plays the last save.
    Monkey monkey({.dataDir = folder / "data", .save = file, .seed = mutator.dice.Below(1'000'000)});
    monkey.draws = false;
    monkey.Play(kSecondsOfPlay);
    RequirePlayable(monkey);
    return kSaves;
}

// Every reply is damaged anew, and both services are asked far more often than the game would ask.
int FuzzServices(Mutator& mutator, const fs::path& folder) {
    int replies = 0;
    std::string story;
    const auto serve = [&](const ServiceLink& link, const std::function<Json()>& sound) {
        // The handler outlives this call, so it keeps its own copy of the maker. What it holds by
        // reference lives until the function returns.
        Http::Serve(std::string(link.local), [&, sound](const HttpRequest&) {
            ++replies;
            const HttpReply reply{.status = mutator.dice.OneIn(20) ? 500 : 200, .body = mutator.Document(sound(), 3)};
            // The whole story is written before the reply goes out, so its last entry is the reply
            // that a crash followed.
            Files::Write(folder / "replies.txt", story += reply.body + '\n');
            return reply;
        });
    };
    // Includes the reward types SoundMail adds, so a changed type often still names something
    // known.
    mutator.words = {"Coin", "Gem", "Heart", "event1", "gift", "IAP", "Staff", "Skin", "ST0001", "STF03", "coin"};

    Monkey monkey(
        {.dataDir = folder / "data", .save = Fixture("saves/mid-game.json"), .seed = mutator.dice.Below(1'000'000)});
    monkey.draws = false;
    monkey.beforeBoot = [&] {
        serve(kEventsLink, SoundEvents);
        serve(kGetMailLink, [&] { return SoundMail(mutator.dice); });
        serve(kRemoveMailLink, [] { return Json{{"error_code", 0}}; });
    };
    for (int round = 0; round < 8; ++round) {
        monkey.Play(kSecondsOfPlay / 8);
        // Five requests to each service without a step between them, so replies can overlap. Over
        // eight rounds that makes forty each, besides the game's own.
        for (int request = 0; request < 5; ++request) {
            EventService::Instance->GetActiveEventInfo({}, true);
            MailService::Instance->GetMailList({}, true);
        }
        monkey.Drive().Away(1);
        monkey.Drive().Step(0.5);
        // Even rounds open the mail and odd ones the events, to show what the damaged replies have
        // left.
        round % 2 == 0 ? SettingPanel::onMailBoxBtnTap() : UI_MainMenu::onEventBtnTap();
    }
    // Gives the last screen and its replies time to do harm before the findings are judged. With
    // it the play adds up to nine eighths of 25 seconds, about 28.
    monkey.Play(kSecondsOfPlay / 8);
    RequirePlayable(monkey);
    return replies;
}

// The import may refuse a workbook, with its reasons, but may not fail in any other way.
int FuzzSheets(Mutator& mutator, const fs::path& folder) {
    constexpr int kWorkbooks = 5;
    Log::SetEnabled(false);
    for (int count = 0; count < kWorkbooks; ++count) {
        // A fresh workbook draws a new tab and starts a new story, so cells.txt tells only of the
        // latest one damaged.
        DamagedWorkbook workbook(mutator);
        workbook.storyFile = folder / "cells.txt";
        Bake(workbook, Files::BakedPath("workbook/authored"));
    }
    return kWorkbooks;
}

// The texts are parsed, laid out and drawn, in labels of every kind.
int FuzzRichText(Mutator& mutator, const fs::path& folder) {
    constexpr int kFrames = 60;
    // Zero widths and heights are meant: the layout must cope with no room at all.
    constexpr Vec2 kSizes[] = {{0, 0}, {1, 1}, {600, 0}, {0, 80}, {300, 200}};
    Driver driver({.dataDir = folder / "data", .size = {135, 240}});
    std::vector<Ref<Label>> labels;
    Scene::Register("LoadingScene", [&] {
        auto scene = Object::Make("scene");
        scene->Add<Canvas>();
        for (const Vec2 size : kSizes) {
            for (const bool wrap : {false, true}) {
                auto& label = AddRect(*scene, "label", size).GetObject().Add<Label>();
                label.wrap = wrap;
                label.outline = wrap ? 0 : 4;
                labels.emplace_back(label);
            }
        }
        return scene;
    });
    // The scene is built during these frames. Until then there are no labels to fill.
    driver.StepFrames(2);
    Log::SetEnabled(false);

    for (int frame = 0; frame < kFrames; ++frame) {
        std::string story;
        for (const auto& label : labels) {
            // The filling is markup as well, so it can bring in tags or placeholders of its own.
            label->SetText(Terms::Fill(mutator.RichText(), {{"N", mutator.RichText()}}));
            story += label->Text() + "\n\n";
        }
        // Written before drawing, so the texts survive a crash there.
        Files::Write(folder / "texts.txt", story);
        driver.Draw(1);
        driver.Texts();
        if (driver.GetStats().errors > 0) throw std::runtime_error("a text caused an error line");
    }
    // Five sizes, each with and without wrapping, make ten labels, and so 600 texts.
    return kFrames * static_cast<int>(labels.size());
}

}  // namespace velmora::fuzz
