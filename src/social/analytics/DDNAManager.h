#pragma once

#include "platform/scene/Component.h"
#include "platform/services/Analytics.h"

namespace velmora {

class StructuresData;

// The analytics recorder, one to a process. Nothing calls it: it listens to the game's events and records each under
// its own name, with nine parameters about the player ahead of the event's own.
class DDNAManager : public engine::Component {
public:
    static inline engine::Ref<DDNAManager> instance;

    void RecordEvent(const std::string& evtName, const engine::EventParams& dict = {});

private:
    static constexpr const char* kUnknownIP = "0.0.0.0";

    void Awake() override;
    void Start() override;

    void ListenToPark();
    void ListenToVideos();
    void ListenToPurchases();
    void ListenToProgress();

    void RecordLevel(const StructuresData& structure);
    void RecordManager(const StructuresData& structure);
    void RecordFunnel(const std::string& evtName, const StructuresData& structure, std::int64_t timeDelta);

    engine::EventParams CommonParams() const;
    void FetchIP();

    std::string ip = kUnknownIP;
    int latestLookup = 0;  // answers to earlier ones are ignored
};

}  // namespace velmora
