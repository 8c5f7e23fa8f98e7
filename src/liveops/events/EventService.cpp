/*
 * Asks the event service for the running events and keeps the last good list together with the
 * server's time. Init sets the game code that the requests carry, so it has to come first.
 * GetActiveEventInfo either hands over the kept list or sends a request, whose reply goes through
 * Decode before the callback runs. Decode also decides how long the list counts as fresh, and
 * GetNowServerTime carries the clock forward between replies.
 */
#include "liveops/events/EventService.h"

#include <nlohmann/json.hpp>

#include "liveops/WebService.h"
#include "platform/host/Clock.h"
#include "platform/scene/Log.h"

namespace velmora {
namespace {

using engine::Json;
using engine::Time;
namespace Log = engine::Log;

// Times within this bound on either side of zero can be subtracted from each other without
// overflowing 64 bits.
constexpr std::int64_t kEndOfYear9999 = 253'402'300'799;
// The event list is asked for at every start, so a slow service must give up soon.
constexpr float kConnectSeconds = 5;
constexpr float kRequestSeconds = 10;

std::int64_t TimeOf(const Json& object, const char* key, std::optional<std::int64_t> fallback = {}) {
    const std::int64_t time = web::LongOf(object, key, fallback);
    if (time < -kEndOfYear9999 || time > kEndOfYear9999) throw web::Malformed(key);
    return time;
}

// The version may come as a string or as another JSON value, such as a number, which is then taken
// as its JSON text. Absent or null gives an empty string.
std::string VersionOf(const Json& event) {
    const Json* version = web::Find(event, "version");
    if (!version) return {};
    return version->is_string() ? version->get<std::string>() : engine::JsonText(*version);
}

// The event's id, its buying start and its end are required. One bad event throws, and the whole
// list is given up with it.
std::vector<ServerEventInfo> EventsOf(const Json& data) {
    std::vector<ServerEventInfo> events;
    for (const Json& event : web::ListOf(data, "event_list")) {
        events.push_back({.EventId = web::IntOf(event, "event_id"),
                          .StartTime = TimeOf(event, "start_time", 0),
                          .StartBuyTime = TimeOf(event, "start_buy_time"),
                          .EndTime = TimeOf(event, "end_time"),
                          .Iap = web::LongOf(event, "iap", 0) > 0,
                          .AvailVersion = VersionOf(event)});
    }
    return events;
}

}  // namespace

void EventService::Init(const std::string& gameCode, const std::function<void(bool)>& cb) {
    _gameCode = IsDev ? gameCode + "_dev" : gameCode;
    if (cb) cb(true);
}

// Later changes to the link, the version or IsDev do not reach an address that has been built.
const std::string& EventService::GetActiveEventStopApi() {
    if (!_getActiveEventStopApi) {
        _getActiveEventStopApi = web::Endpoint(GetActiveEventStopApiLink, IsDev ? "dev" : Version);
    }
    return *_getActiveEventStopApi;
}

// Adds the whole seconds since the last reply: server time 1000 taken at 20.0 reads 1005 at 25.7.
std::int64_t EventService::GetNowServerTime() const {
    return _serverTime + static_cast<std::int64_t>(Time::Real() - _lastGetServerTime);
}

// No frames run in the background, but the server's clock goes on.
void EventService::OnAppPause(bool isPaused) {
    const std::int64_t now = engine::Clock::UnixNow();
    if (isPaused) {
        pausedAt = now;
    } else if (const auto since = std::exchange(pausedAt, {})) {
        // If the device's clock was set back meanwhile the difference is negative, and the
        // server's time must not follow it.
        _serverTime += std::max<std::int64_t>(0, now - *since);
    }
}

void EventService::GetActiveEventInfo(ListCallback cb, bool forceUpdate) {
    if (!forceUpdate && _lastGetMailTime && Time::Now() - *_lastGetMailTime < _nextUpdateTime) {
        if (cb) cb(&_activeEventInfo);
        return;
    }
    // The wait counts from the request and not from the reply, so unforced calls made while it is
    // under way get the kept list.
    _lastGetMailTime = Time::Now();
    // Starts from the full wait, which Decode may only shorten.
    _nextUpdateTime = WAIT_NEXT_UPDATE_TIME;

    auto request = web::Post(GetActiveEventStopApi(), {{"game_code", _gameCode}, {"platform", web::kPlatform}});
    request.connectTimeout = kConnectSeconds;
    request.timeout = kRequestSeconds;
    Log::Info(request.body);
    engine::Http::Send(this, request, [this, cb = std::move(cb)](const engine::HttpReply& reply) {
        if (reply.state == engine::HttpReply::State::Error) Log::Info(web::ErrorLine(reply));
        if (reply.IsFinished()) {
            Log::Info(web::FinishedLine(reply));
            Decode(reply.body);
        }
        // The pointer leads to the member itself, which the next good reply overwrites, so a
        // receiver that needs the list later must copy it. After a reply that Decode rejected it
        // still holds the previous list.
        if (cb) cb(reply.IsFinished() ? &_activeEventInfo : nullptr);
    });
}

void EventService::Decode(std::string_view text) {
    try {
        const Json reply = engine::ParseJson(text);
        if (const std::int64_t code = web::LongOf(reply, "error_code", 0); code > 0) {
            return Log::Error("Event service error code:{}", code);
        }
        const Json* data = web::Find(reply, "data");
        if (!data) return;

        // Both the time and the list are read before either member is assigned. A throw from
        // either reader therefore leaves the old list with the old clock.
        const std::int64_t serverTime = TimeOf(*data, "server_time");
        _activeEventInfo = EventsOf(*data);
        _serverTime = serverTime;
        _lastGetServerTime = Time::Real();
    } catch (const web::Malformed& fault) {
        return Log::Error("Event service reply is unreadable: {}", fault.what());
    }

    // The list is stale as soon as one of its events ends.
    for (const ServerEventInfo& event : _activeEventInfo) {
        const auto secondsLeft = static_cast<double>(event.EndTime - _serverTime);
        // An event that ends 600 seconds from now cuts the wait from 1800 to 600. One that has
        // already ended is passed over, as a negative wait would make the list stale at once.
        if (secondsLeft >= 0) _nextUpdateTime = std::min(_nextUpdateTime, secondsLeft);
    }
}

}  // namespace velmora
