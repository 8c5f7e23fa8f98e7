#include "liveops/mail/MailDatabase.h"

#include <SQLiteCpp/Database.h>
#include <SQLiteCpp/Statement.h>

#include "platform/scene/Log.h"
#include "platform/storage/Files.h"

namespace velmora {
namespace {

using engine::Files;
namespace Log = engine::Log;

// The game never writes a row, and no package ships one: a larger file is not the game's, and checking it alone would
// take a long while at every start.
constexpr std::uintmax_t kMaxBytes = std::uintmax_t{1} << 20;

// Without a packaged file this writes an empty one, which opens as an empty database.
void InstallIfMissing(const std::string& name) {
    const auto path = Files::DataPath(name);
    if (std::error_code ignored; std::filesystem::exists(path, ignored)) {
        return Log::Info("Database found in Persistent path >> {}", path.string());
    }
    Log::Info("Database not found in Persistent path >> {}", path.string());
    if (Files::Write(path, Files::Read(Files::AssetPath(name)).value_or(""))) Log::Info("Database written");
}

std::shared_ptr<MailDatabase> TryOpen(const std::string& name) {
    InstallIfMissing(name);
    const auto path = Files::DataPath(name);
    std::error_code error;
    if (const auto size = std::filesystem::file_size(path, error); !error && size > kMaxBytes) {
        Log::Warning("The mail database cannot be opened: its {} bytes are more than the {} that mails take.", size,
                     kMaxBytes);
        return nullptr;
    }
    try {
        auto connection = std::make_unique<SQLite::Database>(Files::DataPath(name).string(),
                                                             SQLite::OPEN_READWRITE | SQLite::OPEN_CREATE);
        // Opening alone reads nothing.
        const std::string verdict = connection->execAndGet("PRAGMA quick_check").getString();
        if (verdict != "ok") throw SQLite::Exception(verdict);
        return std::make_shared<MailDatabase>(std::move(connection));
    } catch (const SQLite::Exception& fault) {
        Log::Warning("The mail database cannot be opened: {}", Log::Excerpt(fault.what()));
        return nullptr;
    }
}

}  // namespace

std::shared_ptr<MailDatabase> MailDatabase::Open(const std::string& name) {
    if (auto database = TryOpen(name)) return database;
    return Files::SetAside(Files::DataPath(name)) ? TryOpen(name) : nullptr;
}

MailDatabase::MailDatabase(std::unique_ptr<SQLite::Database> connection) : connection(std::move(connection)) {}

MailDatabase::~MailDatabase() = default;

void MailDatabase::CreateTable() {
    connection->exec(
        "CREATE TABLE IF NOT EXISTS user_server_mail (mail_id INTEGER PRIMARY KEY AUTOINCREMENT, "
        "server_mail_id INTEGER, title TEXT, message TEXT, mail_type TEXT, display_icon TEXT, sender_info TEXT, "
        "reward TEXT)");
}

std::vector<UserServerMail> MailDatabase::ReadAll(std::size_t mostRows) const {
    SQLite::Statement query(*connection,
                            "SELECT mail_id, server_mail_id, title, message, mail_type, display_icon, sender_info, "
                            "reward FROM user_server_mail LIMIT ?");
    query.bind(1, static_cast<std::int64_t>(mostRows));
    const auto text = [&](int column) { return query.getColumn(column).getString(); };
    std::vector<UserServerMail> rows;
    while (query.executeStep()) {
        rows.push_back({query.getColumn(0).getInt(), query.getColumn(1).getInt(), text(2), text(3), text(4), text(5),
                        text(6), text(7)});
    }
    return rows;
}

}  // namespace velmora
