// Files beside the save and replies of the game's services, made to break the game, met by the real program: whatever
// they hold, the game starts, stays quick and keeps the player's park.

#include <gmock/gmock.h>

#include <SQLiteCpp/Database.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>

#include <SQLiteCpp/Transaction.h>
#include <fmt/format.h>
#include <httplib.h>

#include <array>
#include <chrono>
#include <functional>
#include <mutex>
#include <nlohmann/json.hpp>
#include <sstream>
#include <thread>

#include "platform/storage/Files.h"
#include "platform/storage/Json.h"
#include "support/LoopbackHost.h"
#include "support/Process.h"

namespace velmora {
namespace {

namespace fs = std::filesystem;
using engine::Json;
using testing::HasSubstr;

constexpr const char* kMailTable =
    "CREATE TABLE user_server_mail (mail_id INTEGER PRIMARY KEY AUTOINCREMENT, server_mail_id INTEGER, title TEXT, "
    "message TEXT, mail_type TEXT, display_icon TEXT, sender_info TEXT, reward TEXT)";

// A start of a few seconds at most, on the slowest machine that runs the tests; each fault below took far longer.
constexpr auto kQuickRun = std::chrono::seconds(12);

// Greets a returning player, then opens the mail box from the settings.
constexpr std::string_view kGreet = "boot\nstep 2\nkey back\nstep 1\nkey back\nstep 1\nkey back\nstep 1\n";
constexpr std::string_view kMailBox = "tap btnSetting\nstep 1\nreveal btnMailBox\ntap btnMailBox\nstep 2\nui\n";
const std::string kOpenMailBox = fmt::format("{}{}", kGreet, kMailBox);

class HostileInputs : public testing::Test {
protected:
    std::string Drive(const std::string& options = {}) const {
        const auto save = engine::Files::BakedPath().parent_path() / "fixtures/saves/mid-game.json";
        return fmt::format("{} --data-dir {} --now 1750000000 --save {} {}", ProgramPath("velmora-drive"),
                           data.string(), save.string(), options);
    }
    // The drive's answers, one JSON value a line.
    static std::vector<Json> Answers(const Process& drive) {
        std::vector<Json> answers;
        std::istringstream lines(drive.Output());
        for (std::string line; std::getline(lines, line);) answers.push_back(engine::ParseJson(line));
        return answers;
    }
    static std::string TextOf(const Json& ui, std::string_view name) {
        for (const Json& text : ui.value("texts", Json::array())) {
            if (text["path"].get<std::string>().ends_with(name)) return text["text"];
        }
        return {};
    }
    static bool Shows(const Json& ui, std::string_view shown) {
        return std::ranges::any_of(ui.value("texts", Json::array()),
                                   [&](const Json& text) { return text["text"] == shown; });
    }
    // Runs the commands, and fails at once if the run takes longer than a quick one.
    std::vector<Json> Run(const std::string& commands, const std::string& options = {}) const {
        Process drive(Drive(options));
        drive.Send(commands);
        const auto exit = drive.FinishWithin(kQuickRun);
        if (!exit)
            ADD_FAILURE() << "It took longer than " << kQuickRun.count() << " s.\n" << drive.Errors().substr(0, 2000);
        EXPECT_EQ(exit, 0);
        errors = drive.Errors();
        return Answers(drive);
    }

    TempFolder folder;
    std::filesystem::path data = folder.path / "data";
    mutable std::string errors;
};

std::string Repeated(std::string_view piece, std::size_t times, std::string_view separator = ",") {
    std::string text;
    text.reserve(times * (piece.size() + separator.size()));
    for (std::size_t i = 0; i < times; ++i) {
        if (i > 0) text += separator;
        text += piece;
    }
    return text;
}

// Each of these files is the game's own and small, but nothing stops another program from writing it. Each took the
// game from a start of a second to a minute, or to gigabytes, or made the next start do so. The original is kept
// aside wherever it could hold something of the player's.
TEST_F(HostileInputs, AFileBesideTheSaveIsBoundedBeforeItIsRead) {
    struct Case {
        std::string name;
        std::function<void(const std::filesystem::path& file)> write;
        std::string commands;
        std::string logged;
    };
    const auto text = [this](std::string contents) {
        return [this, contents = std::move(contents)](const std::filesystem::path& file) {
            folder.Write(std::filesystem::relative(file, folder.path).string(), contents);
        };
    };
    std::string ids;
    for (int id = 0; id < 3000; ++id) ids += fmt::format("{}{{\"id\":\"{}\"}}", id ? "," : "", id);
    const Case cases[] = {
        // Each "{}" is a whole timer: 15 MB took 18 s and 4 GB at every start, and a file of a megabyte was written
        // back forty times as large.
        {"TimeEvents", text("{\"allEvents\":[" + Repeated("{}", 5'000'000) + "]}"), "boot\nstep 3\n",
         "TimeEvents is larger than the 65536 bytes that timers take, and is replaced."},
        // Every unconfirmed purchase is delivered again, and each confirmation rewrote the whole ledger.
        {"test-store.json", text("{\"unconfirmed\":[" + ids + "]}"), "boot\nstep 3\n",
         "test-store.json is damaged or larger than a ledger grows, and is kept as test-store.json.damaged."},
        // Each row was listed after a search of all the rows before it.
        {"mail.db",
         [](const std::filesystem::path& file) {
             std::filesystem::create_directories(file.parent_path());
             SQLite::Database database(file.string(), SQLite::OPEN_READWRITE | SQLite::OPEN_CREATE);
             database.exec(kMailTable);
             SQLite::Transaction transaction(database);
             database.exec(
                 "WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < 200000) "
                 "INSERT INTO user_server_mail (server_mail_id) SELECT 0 FROM n");
             transaction.commit();
         },
         "boot\nstep 3\n", "The mail database cannot be opened: its"},
        // A view under the table's name was run at every start: this one counts for ever.
        {"mail.db",
         [](const std::filesystem::path& file) {
             std::filesystem::create_directories(file.parent_path());
             SQLite::Database(file.string(), SQLite::OPEN_READWRITE | SQLite::OPEN_CREATE)
                 .exec(
                     "CREATE VIEW user_server_mail AS WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n) "
                     "SELECT count(*) AS mail_id FROM n");
         },
         "boot\nstep 3\n", "The mail database cannot be opened: user_server_mail is a view, not a table"},
        // Read whole at every look at the mail box: a gigabyte and ten seconds each time.
        {"removed-mail.json", text("[" + Repeated("0", 32'000'000) + "]"),
         fmt::format("{}key back\nstep 31\n{}", kOpenMailBox, kMailBox), ""},
    };
    for (const auto& [name, write, commands, logged] : cases) {
        SCOPED_TRACE(name);
        std::filesystem::remove_all(data);
        write(data / name);
        const auto original = engine::Files::Read(data / name);
        const std::vector<Json> answers = Run(commands);
        for (const Json& answer : answers) EXPECT_EQ(answer["ok"], true) << answer;
        if (!logged.empty()) {
            EXPECT_THAT(errors, HasSubstr(logged));
        }
        // The park is the player's, and is loaded as it was.
        EXPECT_THAT(errors, HasSubstr("PlayerSave >> Loaded"));
        if (name == "test-store.json" || name == "mail.db") {
            EXPECT_EQ(engine::Files::Read(data / (name + ".damaged")), original);
        }
        // What the game writes back is what its next start reads quickly.
        Run("boot\nstep 3\n");
        if (name == "TimeEvents") {
            EXPECT_EQ(engine::Files::Read(data / name), R"({"allEvents":[]})");
        }
    }
}

// Replies of the mail service as large as their bound allows, of the shortest mails or of one mail with the most
// rewards: the mail box built a row for each mail in one frame, a freeze of 15 s, and a claim flew 45,000 coins.
TEST_F(HostileInputs, AMailReplyAsLargeAsItMayBeOpensTheMailBoxAtOnce) {
    std::mutex guard;
    std::string reply;
    LoopbackHost host;
    host.server.Post(".*", [&](const httplib::Request&, httplib::Response& answer) {
        const std::scoped_lock lock(guard);
        answer.set_content(reply, "application/json");
    });
    host.Start();
    const std::string address = host.Address();
    const auto settings =
        folder.Write("settings.json",
                     engine::JsonText({{"mail", {{"getUrl", address + "/get"}, {"removeUrl", address + "/remove"}}}}));

    std::string mails;
    for (int id = 1; id <= 7000; ++id) mails += fmt::format("{}{{\"mail_id\":{}}}", id > 1 ? "," : "", id);
    const std::string rewards = Repeated(R"({"type":"Coin","value":1})", 4500);
    struct Case {
        std::string list;
        std::string count;
        std::string logged;
    };
    const Case cases[] = {
        {"[" + mails + "]", "100/30",
         "The mail service sent 6900 mails more than the 100 that a run holds; they are left out."},
        // The mail is left out alone: the one beside it is kept.
        {R"([{"mail_id":1,"title":"Coins","reward_detail":[)" + rewards + R"(]},{"mail_id":2,"title":"Kept"}])", "1/30",
         "Mail 1 lists 4500 rewards, more than the 50 that a mail gives, and is left out."},
    };
    for (const auto& [list, count, logged] : cases) {
        SCOPED_TRACE(count);
        std::filesystem::remove_all(data);
        {
            const std::scoped_lock lock(guard);
            reply = R"({"error_code":0,"data":)" + list + "}";
        }
        const std::vector<Json> answers = Run(kOpenMailBox, "--settings " + settings.string());
        ASSERT_FALSE(answers.empty());
        for (const Json& answer : answers) EXPECT_EQ(answer["ok"], true) << answer;
        EXPECT_EQ(TextOf(answers.back(), "txtMailCount"), count);
        EXPECT_THAT(errors, HasSubstr(logged));
    }
}

// A database that the game could have shipped, holding one mail, in either of SQLite's two ways of keeping a journal.
std::string MakeMailDatabase(const fs::path& file, bool isLoggedBeside) {
    fs::create_directories(file.parent_path());
    {
        SQLite::Database database(file.string(), SQLite::OPEN_READWRITE | SQLite::OPEN_CREATE);
        if (isLoggedBeside) database.exec("PRAGMA journal_mode = WAL");
        database.exec(kMailTable);
        database.exec(R"(INSERT INTO user_server_mail (mail_id, server_mail_id, title, reward)
                         VALUES (40, 40, 'Shipped', '{"reward_detail": [{"type": "event1", "value": 6}]}'))");
    }
    return engine::Files::Read(file).value();
}

// A journal that SQLite would play back: no records, but a database of 2^31 pages of 4096 bytes, 8 TiB.
std::string HotJournal() {
    std::string journal("\xd9\xd5\x05\xf9\x20\xa1\x63\xd7", 8);
    for (const std::uint32_t field : {0u, 12345u, 1u << 31, 512u, 4096u}) {
        for (int shift = 24; shift >= 0; shift -= 8) journal += static_cast<char>(field >> shift);
    }
    journal.resize(512, '\0');
    return journal;
}

void MakeSocket(const fs::path& path) {
    const int socket = ::socket(AF_UNIX, SOCK_STREAM, 0);
    sockaddr_un address{.sun_family = AF_UNIX, .sun_path = {}};
    path.string().copy(address.sun_path, sizeof address.sun_path - 1);
    EXPECT_EQ(::bind(socket, reinterpret_cast<const sockaddr*>(&address), sizeof address), 0) << path;
    ::close(socket);
}

// The game only reads mail.db. A pipe beside it hung every start, for good; a hot journal was played back into a
// file of 8 TiB, then kept aside; a folder, a socket or a link there set the good database aside.
TEST_F(HostileInputs, NothingBesideTheMailDatabaseIsPlayedBackWaitedOnOrFollowed) {
    const fs::path outside = folder.path / "outside";
    const auto pipe = [](const fs::path& path) { ASSERT_EQ(::mkfifo(path.c_str(), 0600), 0) << path; };
    const auto hotJournal = [this](const fs::path& path) {
        folder.Write(fs::relative(path, folder.path).string(), HotJournal());
    };
    const auto subfolder = [](const fs::path& path) { fs::create_directory(path); };
    const auto link = [&outside](const fs::path& path) { fs::create_symlink(outside / "beside", path); };
    struct Case {
        std::string beside;
        bool isLoggedBeside;
        std::function<void(const fs::path&)> make;
    };
    const Case cases[] = {
        {"-journal", false, pipe},
        {"-journal", true, pipe},
        {"-wal", true, pipe},
        {"-shm", true, pipe},
        {"-journal", false, hotJournal},
        {"-journal", false, subfolder},
        {"-journal", false, MakeSocket},
        {"-journal", false, link},
        {"-wal", true, subfolder},
        {"-wal", true, MakeSocket},
        {"-wal", true, link},
    };
    for (const auto& [beside, isLoggedBeside, make] : cases) {
        const fs::path file = data / "mail.db";
        fs::remove_all(data);
        const std::string original = MakeMailDatabase(file, isLoggedBeside);
        const fs::path besideFile = fs::path(file) += beside;
        make(besideFile);
        SCOPED_TRACE(fmt::format("{} at {}, the database {}",
                                 engine::Files::KindOf(fs::symlink_status(besideFile).type()), beside,
                                 isLoggedBeside ? "logged beside" : "with a rollback journal"));

        const std::vector<Json> answers = Run(kOpenMailBox);
        for (const Json& answer : answers) EXPECT_EQ(answer["ok"], true) << answer;
        EXPECT_TRUE(!answers.empty() && Shows(answers.back(), "Shipped"));
        EXPECT_TRUE(engine::Files::Read(file) == original) << fs::file_size(file) << " bytes";
        EXPECT_FALSE(fs::exists(fs::symlink_status(data / "mail.db.damaged")));
        EXPECT_FALSE(fs::exists(outside));
    }
}

// What stands at mail.db is judged without being opened: a pipe hung the start, a link was read and written through.
// Either is set aside as it is, and the game makes its own file.
TEST_F(HostileInputs, SomethingOtherThanAFileAtTheMailDatabaseIsSetAsideUnopened) {
    const fs::path file = data / "mail.db";
    const fs::path elsewhere = folder.path / "elsewhere.db";
    const std::string elsewhereBytes = MakeMailDatabase(elsewhere, false);
    const std::pair<fs::file_type, std::function<void()>> cases[] = {
        {fs::file_type::fifo, [&] { ASSERT_EQ(::mkfifo(file.c_str(), 0600), 0); }},
        {fs::file_type::directory, [&] { fs::create_directory(file); }},
        {fs::file_type::symlink, [&] { fs::create_symlink(elsewhere, file); }},
    };
    for (const auto& [type, make] : cases) {
        SCOPED_TRACE(engine::Files::KindOf(type));
        fs::remove_all(data);
        fs::create_directories(data);
        make();
        const std::vector<Json> answers = Run(kOpenMailBox);
        EXPECT_EQ(answers.empty() ? "" : TextOf(answers.back(), "txtMailCount"), "1/30");
        EXPECT_EQ(fs::symlink_status(data / "mail.db.damaged").type(), type);
        EXPECT_TRUE(fs::is_regular_file(fs::symlink_status(file)));
        EXPECT_TRUE(engine::Files::Read(elsewhere) == elsewhereBytes);
    }
}

// A link in the data folder, dangling or naming something elsewhere, is never followed: the lock made the file that a
// dangling link named, the journal of events wrote through its link, the mail database had its table made elsewhere,
// the stored programs went into the folder that a link named. Nothing outside the folder is made or changed, and where
// the game cannot go on without the file it says so.
TEST_F(HostileInputs, ALinkInTheDataFolderMakesOrChangesNothingOutsideIt) {
    const fs::path outside = folder.path / "outside";
    enum class Named { Nothing, File, Folder };
    struct Case {
        std::string name;
        Named named;
        std::string refusal;  // empty: the game plays on
    };
    const Case cases[] = {
        {"lock", Named::Nothing, "lock is a link, not the game's lock file."},
        {"lock", Named::File, "lock is a link, not the game's lock file."},
        {"prefs.json", Named::Nothing, ""},
        {"prefs.json", Named::File, "prefs.json is a link, not the game's preferences."},
        {"analytics.jsonl", Named::Nothing, ""},
        {"analytics.jsonl", Named::File, ""},
        {"TimeEvents", Named::File, ""},
        {"test-store.json", Named::File, ""},
        {"removed-mail.json", Named::File, ""},
        {"mail.db", Named::Nothing, ""},
        {"mail.db", Named::File, ""},
        {"programs", Named::Nothing, ""},
        {"programs", Named::Folder, ""},
    };
    const std::string commands =
        fmt::format("{}tap mail1/btnClaim\nstep 2\nshot {}\n", kOpenMailBox, (folder.path / "shot.png").string());
    for (const auto& [name, named, refusal] : cases) {
        SCOPED_TRACE(fmt::format("{} naming {}", name, std::array{"nothing", "a file", "a folder"}[int(named)]));
        fs::remove_all(data);
        fs::remove_all(outside);
        fs::create_directories(data);
        const fs::path target = outside / name;
        fs::create_directories(named == Named::Folder ? target : outside);
        if (named == Named::File) folder.Write(fs::relative(target, folder.path).string(), "");
        fs::create_symlink(target, data / name);

        Process drive(Drive());
        // A refused start may have ended before it could be sent anything.
        if (refusal.empty()) drive.Send(commands);
        const auto exit = drive.FinishWithin(kQuickRun);
        if (refusal.empty()) {
            EXPECT_EQ(exit, 0) << drive.Errors().substr(0, 2000);
            EXPECT_THAT(drive.Output(), testing::Not(HasSubstr("\"ok\":false")));
        } else {
            EXPECT_EQ(exit, 1);
            EXPECT_THAT(drive.Errors(), HasSubstr(refusal));
            EXPECT_EQ(std::ranges::count(drive.Errors(), '\n'), 1) << drive.Errors();
        }
        EXPECT_EQ(std::distance(fs::recursive_directory_iterator(outside), {}), named == Named::Nothing ? 0 : 1);
        if (named == Named::File) {
            EXPECT_EQ(fs::file_size(target), 0u);
        }
    }
}

}  // namespace
}  // namespace velmora
