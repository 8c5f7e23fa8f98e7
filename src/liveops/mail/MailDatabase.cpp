#include "liveops/mail/MailDatabase.h"

#include <SQLiteCpp/Database.h>
#include <SQLiteCpp/Statement.h>
#include <sqlite3.h>

#include <fmt/format.h>

#include <algorithm>
#include <string>

#include "platform/scene/Log.h"
#include "platform/storage/Files.h"

namespace velmora {
namespace {

namespace fs = std::filesystem;
using engine::Files;
namespace Log = engine::Log;

constexpr const char* kTable = "user_server_mail";

// The game never writes a row, and no package ships one: a larger file is not the game's, and checking it alone would
// take a long while at every start.
constexpr std::uintmax_t kMaxBytes = std::uintmax_t{1} << 20;
// No value stored in such a file is larger than the file: a larger one would be made by its schema, at every read.
constexpr int kMostValueBytes = static_cast<int>(kMaxBytes);

// A database file's header names, at these offsets, the versions that write and read it: 2 when a log of writes is
// kept beside it. The copy in memory keeps none, and is read as the plain kind, whatever the file says.
constexpr std::string_view kHeaderStart{"SQLite format 3\0", 16};
constexpr std::size_t kVersionOffsets[] = {18, 19};
constexpr char kLoggedBeside = 2;
constexpr char kPlain = 1;

constexpr const char* kCreateTable =
    "CREATE TABLE IF NOT EXISTS user_server_mail (mail_id INTEGER PRIMARY KEY AUTOINCREMENT, server_mail_id INTEGER, "
    "title TEXT, message TEXT, mail_type TEXT, display_icon TEXT, sender_info TEXT, reward TEXT)";

// The file that the connection would be, page by page.
std::string Serialized(SQLite::Database& connection) {
    sqlite3_int64 size = 0;
    const std::unique_ptr<unsigned char, decltype(&sqlite3_free)> bytes(
        sqlite3_serialize(connection.getHandle(), "main", &size, 0), &sqlite3_free);
    if (!bytes) throw SQLite::Exception("the database cannot be copied out of memory", SQLITE_NOMEM);
    return {reinterpret_cast<const char*>(bytes.get()), static_cast<std::size_t>(size)};
}

// Without a packaged file this writes an empty one, which opens as an empty database. Whatever stands at the path, a
// link or a pipe too, counts as found, and is judged by the opening.
void InstallIfMissing(const fs::path& path, const std::string& name) {
    if (std::error_code ignored; fs::exists(fs::symlink_status(path, ignored))) {
        return Log::Info("Database found in Persistent path >> {}", path.string());
    }
    Log::Info("Database not found in Persistent path >> {}", path.string());
    if (Files::Write(path, Files::Read(Files::AssetPath(name)).value_or(""))) Log::Info("Database written");
}

// The file is not the game's to trust: what its schema computes stays small and calls nothing with effects.
std::unique_ptr<SQLite::Database> InMemory(std::string bytes) {
    auto connection = std::make_unique<SQLite::Database>(":memory:", SQLite::OPEN_READWRITE | SQLite::OPEN_CREATE);
    sqlite3* handle = connection->getHandle();
    sqlite3_limit(handle, SQLITE_LIMIT_LENGTH, kMostValueBytes);
    sqlite3_db_config(handle, SQLITE_DBCONFIG_TRUSTED_SCHEMA, 0, nullptr);
    // An empty file is an empty database.
    if (bytes.empty()) return connection;

    if (bytes.starts_with(kHeaderStart)) {
        for (const std::size_t offset : kVersionOffsets) {
            if (bytes.size() > offset && bytes[offset] == kLoggedBeside) bytes[offset] = kPlain;
        }
    }
    const auto size = static_cast<sqlite3_int64>(bytes.size());
    auto* copy = static_cast<unsigned char*>(sqlite3_malloc64(bytes.size()));
    if (copy == nullptr) throw SQLite::Exception("out of memory", SQLITE_NOMEM);
    std::ranges::copy(bytes, copy);
    // SQLite owns the copy from here, and frees it even when this fails.
    const int result = sqlite3_deserialize(handle, "main", copy, size, size,
                                           SQLITE_DESERIALIZE_FREEONCLOSE | SQLITE_DESERIALIZE_RESIZEABLE);
    if (result != SQLITE_OK) throw SQLite::Exception(handle, result);
    return connection;
}

// Opening alone reads nothing. Something else under the table's name, a view, would be run at every read.
void Check(SQLite::Database& connection) {
    const std::string verdict = connection.execAndGet("PRAGMA quick_check").getString();
    if (verdict != "ok") throw SQLite::Exception(verdict);
    SQLite::Statement kind(connection, "SELECT type FROM sqlite_master WHERE name = ?");
    kind.bind(1, kTable);
    if (kind.executeStep() && kind.getColumn(0).getString() != "table") {
        throw SQLite::Exception(fmt::format("{} is a {}, not a table", kTable, kind.getColumn(0).getString()));
    }
}

std::shared_ptr<MailDatabase> TryOpen(const std::string& name) {
    const auto path = Files::DataPath(name);
    InstallIfMissing(path, name);
    std::error_code error;
    const fs::file_type type = fs::symlink_status(path, error).type();
    // Installing it failed, and said why.
    if (type == fs::file_type::not_found) return nullptr;
    if (type != fs::file_type::regular) {
        Log::Warning("The mail database cannot be opened: {} is {}.", path.string(), Files::KindOf(type));
        return nullptr;
    }
    if (const auto size = fs::file_size(path, error); !error && size > kMaxBytes) {
        Log::Warning("The mail database cannot be opened: its {} bytes are more than the {} that mails take.", size,
                     kMaxBytes);
        return nullptr;
    }
    auto bytes = Files::Read(path, kMaxBytes);
    if (!bytes) {
        Log::Warning("The mail database cannot be opened: {} cannot be read.", path.string());
        return nullptr;
    }
    try {
        auto connection = InMemory(std::move(*bytes));
        Check(*connection);
        return std::make_shared<MailDatabase>(std::move(connection), path);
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

MailDatabase::MailDatabase(std::unique_ptr<SQLite::Database> connection, fs::path file)
    : connection(std::move(connection)), file(std::move(file)) {}

MailDatabase::~MailDatabase() = default;

void MailDatabase::CreateTable() {
    if (connection->tableExists(kTable)) return;
    connection->exec(kCreateTable);
    std::string bytes = Serialized(*connection);
    // The table and its counter take pages of their own, so a file of other tables all but as large as a start reads
    // would be written back larger, never to be read again. It is not the game's: it is kept aside, and a file of the
    // mails' table alone takes its place.
    if (bytes.size() > kMaxBytes) {
        const auto kept = Files::SetAside(file);
        Log::Warning("{} has no room for the mail table{}; a new one takes its place.", file.string(),
                     kept ? fmt::format(", and is kept as {}", kept->filename().string()) : "");
        SQLite::Database fresh(":memory:", SQLite::OPEN_READWRITE | SQLite::OPEN_CREATE);
        fresh.exec(kCreateTable);
        bytes = Serialized(fresh);
    }
    Files::Write(file, bytes, kMaxBytes);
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
