#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/scene/Event.h"

namespace engine {
class Record;
}

namespace velmora {

// The clocks of limited offers, by catalogue uid. An offer whose clock has run out keeps its entry and stays hidden.
struct IAPCountdownInventory {
    struct Data {
        std::string uid;
        float timer = 0;  // seconds left
        bool isExpired = false;

        void Fields(engine::Record& r);
    };

    static inline engine::Event<const std::string&, float> onCountDown;
    static inline engine::Event<const std::string&> onExpired;
    static inline engine::Event<const std::string&> onAdded;

    std::vector<std::shared_ptr<Data>> datas;

    std::shared_ptr<Data> GetData(std::string_view uid) const;
    void Add(const std::string& uid, float timer);
    void Countdown() { TimePass(1); }
    void TimePass(float timePass);
    void Expired(std::string_view uid);

    void Fields(engine::Record& r);
};

}  // namespace velmora
