#pragma once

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

// The SQLite file in the data folder that holds the mails shipped with the game. Fetched mails are never written to
// it, so a damaged file loses nothing: it is set aside and made anew.
class MailDatabase {
public:
    // Null when no database can be had under that name.
    static std::shared_ptr<MailDatabase> Open(const std::string& name);

    explicit MailDatabase(std::unique_ptr<SQLite::Database> connection);
    ~MailDatabase();

    // Both throw when the file cannot be read.
    void CreateTable();
    // The first rows, in table order.
    std::vector<UserServerMail> ReadAll(std::size_t mostRows) const;

private:
    std::unique_ptr<SQLite::Database> connection;
};

}  // namespace velmora
