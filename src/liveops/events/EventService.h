#pragma once

#include "liveops/events/ServerEventInfo.h"
#include "platform/scene/Component.h"

namespace velmora {

class IEventService {
public:
    // Null when the service did not answer.
    using ListCallback = std::function<void(const std::vector<ServerEventInfo>*)>;

    virtual void Init(const std::string& gameCode, const std::function<void(bool)>& cb) = 0;
    virtual std::int64_t GetNowServerTime() const = 0;
    virtual void GetActiveEventInfo(ListCallback cb, bool forceUpdate) = 0;

protected:
    ~IEventService() = default;
};

// The client of the event service, and the keeper of the server's clock. Only a reply that is sound from end to end
// changes the list or the clock. Nothing is retried.
class EventService : public engine::Component, public IEventService {
public:
    static inline engine::Ref<EventService> Instance;

    std::string GetActiveEventStopApiLink;
    std::string Version = "1_0_0";
    bool IsDev = true;

    void Init(const std::string& gameCode, const std::function<void(bool)>& cb) override;
    // Counts from the start of the app until a reply has come.
    std::int64_t GetNowServerTime() const override;
    // Unless forced, a list that is still fresh is handed over at once.
    void GetActiveEventInfo(ListCallback cb, bool forceUpdate) override;

    const std::vector<ServerEventInfo>& ActiveEventInfo() const { return _activeEventInfo; }
    // Built at the first request, and kept.
    const std::string& GetActiveEventStopApi();

private:
    static constexpr double WAIT_NEXT_UPDATE_TIME = 1800;

    void Awake() override { Instance = this; }
    void OnAppPause(bool isPaused) override;
    void Decode(std::string_view text);

    std::optional<std::string> _getActiveEventStopApi;
    std::string _gameCode;
    std::optional<double> _lastGetMailTime;
    double _nextUpdateTime = 0;
    std::vector<ServerEventInfo> _activeEventInfo;
    std::int64_t _serverTime = 0;
    double _lastGetServerTime = 0;
    std::optional<std::int64_t> pausedAt;
};

}  // namespace velmora
