#include "standins/LiveOpsStandIns.h"

#include <cmath>
#include <limits>
#include <nlohmann/json.hpp>
#include <optional>
#include <utility>

#include "core/support/Lists.h"
#include "liveops/ServiceLinks.h"
#include "liveops/WebService.h"
#include "platform/host/Clock.h"
#include "platform/scene/Log.h"
#include "platform/storage/Files.h"
#include "platform/text/Terms.h"

namespace velmora {
namespace {

using engine::Files;
using engine::Json;

constexpr std::int64_t kDay = 86'400;
constexpr const char* kRemovedMailFile = "removed-mail.json";
// Each list names a few mails or events. The services read them at every request, on the game's own thread, so a file
// beyond this is read as an empty list: a million numbers would take a gigabyte and seconds, at every look.
constexpr std::size_t kMaxListBytes = std::size_t{64} << 10;

Json ReadList(const std::filesystem::path& file) {
    Json list = engine::ParseJson(Files::Read(file, kMaxListBytes).value_or(""));
    return list.is_array() ? list : Json::array();
}

// The most ids that the removed mails keep: each written in at most eleven characters and a comma, so that the list,
// whatever it holds, is written back within what is read.
constexpr std::size_t kMostRemovedMails = 5'000;
static_assert(kMostRemovedMails * 12 + 2 <= kMaxListBytes);

// A number that is a mail id, as the service is sent it: an int, however it was written.
std::optional<int> MailIdOf(const Json& value) {
    if (!value.is_number()) return std::nullopt;
    const double number = value.get<double>();
    if (number != std::trunc(number) || number < std::numeric_limits<int>::min() ||
        number > std::numeric_limits<int>::max()) {
        return std::nullopt;
    }
    return static_cast<int>(number);
}

// The ids of the removed mails, in the form in which they are written. What else the file holds, or more than the
// list keeps, is left out and said once: an id read as 1e9 was written back three times as long, and a list within
// the bytes read could no longer be written.
Json RemovedMails() {
    const auto file = Files::DataPath(kRemovedMailFile);
    Json ids = Json::array();
    std::size_t left = 0;
    for (const Json& value : ReadList(file)) {
        const auto id = MailIdOf(value);
        if (id && ids.size() < kMostRemovedMails) {
            ids.push_back(*id);
        } else {
            ++left;
        }
    }
    static bool isLeftTold = false;
    if (left > 0 && !std::exchange(isLeftTold, true)) {
        engine::Log::Warning(
            "{} holds {} values that are not mail ids, or more than the {} that it keeps; they are "
            "left out.",
            file.string(), left, kMostRemovedMails);
    }
    return ids;
}

Json Offered(std::string_view name) {
    if (!engine::Settings::Flag("standIns.liveOps", true)) return Json::array();
    return ReadList(Files::AssetPath("standins") / name);
}

// The run that is live, or else the next one. Each is announced as soon as the one before it has ended.
Json CurrentRun(const Json& calendar, std::int64_t now) {
    const std::int64_t period = web::LongOf(calendar, "every_days") * kDay;
    const std::int64_t length = web::LongOf(calendar, "live_days") * kDay;
    const std::int64_t firstEnd = web::LongOf(calendar, "first_start") + length;
    const std::int64_t sinceLastEnd = ((now - firstEnd) % period + period) % period;
    const std::int64_t end = now - sinceLastEnd + period;
    return {{"event_id", web::IntOf(calendar, "event_id")},
            {"start_time", end - period},
            {"start_buy_time", end - length},
            {"end_time", end},
            {"iap", 1}};
}

Json ListEvents(const Json&) {
    const std::int64_t now = engine::Clock::UnixNow();
    Json events = Json::array();
    for (const Json& calendar : Offered("events.json")) events.push_back(CurrentRun(calendar, now));
    return {{"server_time", now}, {"event_list", events}};
}

// In the file a mail's title and message are terms.
Json ListMail(const Json&) {
    const Json removed = RemovedMails();
    Json mails = Json::array();
    for (Json& mail : Offered("mail.json")) {
        if (Contains(removed, mail["mail_id"])) continue;
        for (const char* key : {"title", "message"}) mail[key] = engine::Term(web::TextOf(mail, key));
        mails.push_back(std::move(mail));
    }
    return mails;
}

Json RemoveMail(const Json& request) {
    Json removed = RemovedMails();
    AddOnce(removed, Json(web::IntOf(request, "mail_id")));
    // The oldest make room.
    if (removed.size() > kMostRemovedMails) removed.erase(removed.begin());
    Files::Write(Files::DataPath(kRemovedMailFile), engine::JsonText(removed), kMaxListBytes);
    return nullptr;
}

void Serve(const ServiceLink& link, Json (*answer)(const Json& request)) {
    engine::Http::Serve(std::string(link.local), [answer](const engine::HttpRequest& request) {
        try {
            const Json inner = engine::ParseJson(web::TextOf(engine::ParseJson(request.body), "data"));
            return engine::HttpReply{.body = engine::JsonText({{"error_code", 0}, {"data", answer(inner)}})};
        } catch (const web::Malformed& fault) {
            return engine::HttpReply{.body = engine::JsonText({{"error_code", 1}, {"message", fault.what()}})};
        }
    });
}

}  // namespace

void InstallLiveOpsStandIns() {
    Serve(kEventsLink, ListEvents);
    Serve(kGetMailLink, ListMail);
    Serve(kRemoveMailLink, RemoveMail);
}

}  // namespace velmora
