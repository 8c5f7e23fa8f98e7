#pragma once

#include <map>

#include "liveops/mail/MailDatabase.h"
#include "liveops/mail/MailInfo.h"
#include "platform/scene/Component.h"

namespace engine {
struct HttpRequest;
}

namespace velmora {

class IMailService {
public:
    using MailList = std::vector<std::shared_ptr<MailInfo>>;
    using ListCallback = std::function<void(const MailList&)>;
    // Says only that the request has ended: the mail is always null.
    using RemoveCallback = std::function<void(const MailInfo*)>;

    virtual void Init(std::shared_ptr<MailDatabase> connection, std::string userId, std::function<void(bool)> cb) = 0;
    virtual void GetMailList(ListCallback cb, bool forceUpdate) = 0;
    virtual void RemoveMail(int mailId, RemoveCallback cb) = 0;

protected:
    ~IMailService() = default;
};

// The client of the mail service. Its list holds every mail heard of in this run, from the local database or from a
// reply, and never shrinks. Callers always hear back, however a request ends; nothing is retried.
class MailService : public engine::Component, public IMailService {
public:
    static inline engine::Ref<MailService> Instance;

    std::string GetMailApiLink;
    std::string RemoveMailApiLink;
    std::string Version = "1_0_0";

    // Without a database it reports false, but fetching still works.
    void Init(std::shared_ptr<MailDatabase> connection, std::string userId, std::function<void(bool)> cb) override;
    // Unless forced, a list fetched in the last half minute is handed over at once.
    void GetMailList(ListCallback cb, bool forceUpdate) override;
    void RemoveMail(int mailId, RemoveCallback cb = {}) override;

    // The most mails that the list holds, from the database and the replies together: a few times a full mail box.
    static constexpr std::size_t kMostMails = 100;

private:
    static constexpr double WAIT_NEXT_UPDATE_TIME = 30;

    void Awake() override { Instance = this; }
    engine::Routine InitDB(std::shared_ptr<MailDatabase> connection, std::function<void(bool)> cb);
    // Each endpoint is built at its first request, and kept.
    engine::HttpRequest Request(std::optional<std::string>& endpoint, const std::string& link, int mailId);
    void DecodeGetMailDataStr(std::string_view dataStr);
    void Remember(const UserServerMail& row);
    void AddToMailList(const UserServerMail& row);
    void RemoveMailInLocal(int mailId) { _userServerMailDictionary.erase(mailId); }

    std::string _userId;
    std::optional<std::string> _getMailApi;
    std::optional<std::string> _removeMailApi;
    int _maxMailId = 0;
    std::optional<double> _lastGetMailTime;
    std::map<int, UserServerMail> _userServerMailDictionary;  // by MailId: those not yet removed
    MailList _mailInfoList;
};

}  // namespace velmora
