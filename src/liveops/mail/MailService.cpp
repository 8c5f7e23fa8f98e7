/*
 * Keeps the run's mails and talks to the mail service over HTTP. Init reads the rows of the local
 * database through InitDB; GetMailList sends _maxMailId with its request, and DecodeGetMailDataStr
 * reads the whole reply before it stores anything. Both paths end in Remember, which updates the
 * list, the dictionary and _maxMailId together. RemoveMail erases only the dictionary's row, so
 * the dictionary tells which mails are not yet removed, while the list keeps them all.
 */
#include "liveops/mail/MailService.h"

#include <nlohmann/json.hpp>

#include "core/support/Lists.h"
#include "liveops/WebService.h"
#include "platform/scene/Log.h"

namespace velmora {
namespace {

using engine::HttpReply;
using engine::Json;
namespace Log = engine::Log;

constexpr const char* kGameCode = "zqt";

// A mail gives a few rewards, and its claim flies each one to its counter in one frame: the 4,500 that a reply has
// room for froze the claim for seconds. A mail that lists more is left out, and the other mails beside it are kept.
constexpr std::size_t kMostRewards = 50;

// Whether a reply arrived.
bool LogOutcome(const HttpReply& reply) {
    if (reply.state == HttpReply::State::Error) Log::Warning(web::ErrorLine(reply));
    if (reply.IsFinished()) Log::Info(web::FinishedLine(reply));
    return reply.IsFinished();
}

// Only an object with error_code 0 confirms. Without that field the default is null, which does
// not equal 0, so the mail's row is kept.
bool ConfirmsRemoval(const HttpReply& reply) {
    const Json answer = engine::ParseJson(reply.body);
    return answer.is_object() && answer.value("error_code", Json()) == 0;
}

std::vector<MailRewardInfo> RewardsOf(const Json& holder) {
    std::vector<MailRewardInfo> rewards;
    if (!holder.is_object() || !web::Find(holder, "reward_detail")) return rewards;
    for (const Json& reward : web::ListOf(holder, "reward_detail")) {
        if (!reward.is_object()) continue;
        rewards.push_back({web::TextOf(reward, "type"), web::LongOf(reward, "value", 0), web::TextOf(reward, "icon")});
    }
    return rewards;
}

// The mails of one reply, or of the table, that list more rewards than a mail gives: left out, and told in one line.
class OverRewarded {
public:
    // Whether the mail is left out.
    bool Leaves(int mailId, const Json& holder) {
        if (!holder.is_object() || !web::Find(holder, "reward_detail")) return false;
        const std::size_t count = web::ListOf(holder, "reward_detail").size();
        if (count <= kMostRewards) return false;
        // Only the first is kept by id: with three mails left out, Tell names that one and adds "2
        // more".
        if (leftOut++ == 0) first = {mailId, count};
        return true;
    }

    void Tell() const {
        if (leftOut == 0) return;
        Log::Warning("Mail {} lists {} rewards, more than the {} that a mail gives, and is left out{}.", first.first,
                     first.second, kMostRewards,
                     leftOut > 1 ? fmt::format(", as are {} more such mails", leftOut - 1) : "");
    }

private:
    std::size_t leftOut = 0;
    std::pair<int, std::size_t> first;
};

// Brings a mail of a reply into the form of a table row: its server id serves as both ids, and its
// rewards become JSON text that AddToMailList parses again.
UserServerMail RowOf(const Json& mail, int id) {
    // Read now only to be judged, while the reply can still be rejected whole.
    RewardsOf(mail);
    return {.MailId = id,
            .ServerMailId = id,
            .Title = web::TextOf(mail, "title"),
            .Message = web::TextOf(mail, "message"),
            .MailType = web::TextOf(mail, "mail_type"),
            .DisplayIcon = web::TextOf(mail, "display_icon"),
            .SenderInfo = web::TextOf(mail, "sender_info"),
            .Reward = engine::JsonText({{"reward_detail", mail.value("reward_detail", Json())}})};
}

}  // namespace

void MailService::Init(std::shared_ptr<MailDatabase> connection, std::string userId, std::function<void(bool)> cb) {
    _userId = std::move(userId);
    if (connection) {
        Run(InitDB(std::move(connection), std::move(cb)));
    } else if (cb) {
        cb(false);
    }
}

// The connection is taken by value, so the routine keeps the database alive across the wait for
// the frame's end.
engine::Routine MailService::InitDB(std::shared_ptr<MailDatabase> connection, std::function<void(bool)> cb) {
    try {
        connection->CreateTable();
        co_await engine::EndOfFrame();
        OverRewarded overRewarded;
        for (const UserServerMail& row : connection->ReadAll(kMostMails)) {
            if (!overRewarded.Leaves(row.MailId, engine::ParseJson(row.Reward))) Remember(row);
        }
        overRewarded.Tell();
    } catch (const std::runtime_error& fault) {
        Log::Warning("The mail database cannot be read: {}", Log::Excerpt(fault.what()));
        co_return;
    }
    if (cb) cb(true);
}

// The mail_id has two uses: a list request sends the highest server id known, a removal the id of
// the mail to drop. A link or Version changed after the first request has no effect on a kept
// endpoint.
engine::HttpRequest MailService::Request(std::optional<std::string>& endpoint, const std::string& link, int mailId) {
    if (!endpoint) endpoint = web::Endpoint(link, Version);
    return web::Post(
        *endpoint, {{"game_code", kGameCode}, {"user_id", _userId}, {"mail_id", mailId}, {"platform", web::kPlatform}});
}

void MailService::GetMailList(ListCallback cb, bool forceUpdate) {
    // A call 29 seconds after the last request gets the list as it stands; one at 30 seconds sends
    // again.
    if (!forceUpdate && _lastGetMailTime && engine::Time::Now() - *_lastGetMailTime < WAIT_NEXT_UPDATE_TIME) {
        if (cb) cb(_mailInfoList);
        return;
    }
    // Set before the reply, so a failed or pending request holds back the next one too.
    _lastGetMailTime = engine::Time::Now();

    const engine::HttpRequest request = Request(_getMailApi, GetMailApiLink, _maxMailId);
    Log::Info(request.body);
    engine::Http::Send(this, request, [this, cb = std::move(cb)](const HttpReply& reply) {
        if (LogOutcome(reply)) DecodeGetMailDataStr(reply.body);
        if (cb) cb(_mailInfoList);
    });
}

// The reply is taken in two passes. The first reads every mail into rows, and one malformed mail
// ends it with nothing stored and _maxMailId unchanged; only then does the second pass store them.
void MailService::DecodeGetMailDataStr(std::string_view dataStr) {
    const Json reply = engine::ParseJson(dataStr);
    if (!reply.is_object()) return Log::Error("Mail service dict is null");

    std::vector<UserServerMail> rows;
    OverRewarded overRewarded;
    try {
        if (const std::int64_t code = web::LongOf(reply, "error_code", 0); code > 0) {
            return Log::Error("Mail service get mail error code:{}", code);
        }
        if (!web::Find(reply, "data")) return;
        for (const Json& mail : web::ListOf(reply, "data")) {
            const int id = web::IntOf(mail, "mail_id");
            if (!overRewarded.Leaves(id, mail)) rows.push_back(RowOf(mail, id));
        }
    } catch (const web::Malformed& fault) {
        return Log::Error("Mail service reply is unreadable: {}", fault.what());
    }
    overRewarded.Tell();

    const auto serverIdOf = [](const auto& entry) { return entry.second.ServerMailId; };
    std::size_t leftOut = 0;
    for (const UserServerMail& row : rows) {
        // Matched by server id, since a mail from the database may have a different MailId of its
        // own.
        if (FindBy(_userServerMailDictionary, serverIdOf, row.ServerMailId)) continue;
        // Each mail is a row of the mail box, built in one frame. What is left out raises no id.
        if (_mailInfoList.size() >= kMostMails) {
            ++leftOut;
            continue;
        }
        Remember(row);
    }
    if (leftOut > 0) {
        Log::Warning("The mail service sent {} mails more than the {} that a run holds; they are left out.", leftOut,
                     kMostMails);
    }
}

void MailService::Remember(const UserServerMail& row) {
    AddToMailList(row);
    _userServerMailDictionary[row.MailId] = row;
    // Mails that exist only here have server id 0 and never raise it; 7, 12 and 9 leave it at 12.
    _maxMailId = std::max(_maxMailId, row.ServerMailId);
}

void MailService::AddToMailList(const UserServerMail& row) {
    // A removed mail is gone from the dictionary but not from the list, so one sent again can get
    // this far; it must not be listed twice.
    if (FindBy(_mailInfoList, &MailInfo::MailId, row.MailId)) return;
    _mailInfoList.push_back(std::make_shared<MailInfo>(MailInfo{row.MailId, row.ServerMailId, row.Title, row.Message,
                                                                row.MailType, row.DisplayIcon, row.SenderInfo,
                                                                RewardsOf(engine::ParseJson(row.Reward))}));
}

void MailService::RemoveMail(int mailId, RemoveCallback cb) {
    const auto row = _userServerMailDictionary.find(mailId);
    if (row == _userServerMailDictionary.end() || row->second.ServerMailId == 0) {
        RemoveMailInLocal(mailId);
        if (cb) cb(nullptr);
        return;
    }
    engine::Http::Send(this, Request(_removeMailApi, RemoveMailApiLink, row->second.ServerMailId),
                       [this, mailId, cb = std::move(cb)](const HttpReply& reply) {
                           // Without a confirmed removal the row stays, so a later RemoveMail
                           // sends the request again.
                           if (LogOutcome(reply) && ConfirmsRemoval(reply)) RemoveMailInLocal(mailId);
                           if (cb) cb(nullptr);
                       });
}

}  // namespace velmora
