#pragma once

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

namespace SQLite {
class Database;
}

namespace velmora {

// One row of the table "user_server_mail".
struct UserServerMail {
    int MailId = 0;
    int ServerMailId = 0;  // 0: the mail exists only here
    std::string Title;
    std::string Message;
    std::string MailType;
    std::string DisplayIcon;
    std::string SenderInfo;
    std::string Reward;  // JSON text: {"reward_detail": [...]}
};

// The SQLite file in the data folder that holds the mails shipped with the game. Its bytes are read once, and the
// connection works on a copy in memory: SQLite never opens a file of the folder itself, so nothing beside the file (a
// journal, a log of writes, a lock) is ever played back, waited on or followed. Fetched mails are never written to
// it, so a damaged file loses nothing: it is set aside and made anew.
class MailDatabase {
public:
    // Null when no database can be had under that name.
    static std::shared_ptr<MailDatabase> Open(const std::string& name);

    MailDatabase(std::unique_ptr<SQLite::Database> connection, std::filesystem::path file);
    ~MailDatabase();

    // Both throw when the database cannot be read. A table that had to be made is stored in the file at once, whole.
    void CreateTable();
    // The first rows, in table order.
    std::vector<UserServerMail> ReadAll(std::size_t mostRows) const;

private:
    std::unique_ptr<SQLite::Database> connection;
    std::filesystem::path file;
};

}  // namespace velmora
