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

// The products that cannot be bought again yet, by catalogue uid. An entry is removed when it runs out; while
// onCooldownFinish is being raised it is still there, with `isCooldownEnd` set.
struct IAPCooldownInventory {
    struct Data {
        std::string uid;
        float timer = 0;  // seconds left
        bool isCooldownEnd = false;

        void Fields(engine::Record& r);
    };

    static inline engine::Event<const std::string&, float> onCooldown;
    static inline engine::Event<const std::string&> onCooldownFinish;
    static inline engine::Event<const std::string&> onAdded;

    std::vector<std::shared_ptr<Data>> datas;

    std::shared_ptr<Data> GetData(std::string_view uid) const;
    void Add(const std::string& uid, float timer);
    void Cooldown() { TimePass(1); }
    void TimePass(float timePass);
    void Expired(std::string_view uid);

    void Fields(engine::Record& r);
};

}  // namespace velmora
