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

struct BoosterContentData;

// The coin boosters held, one timer each: it counts down the active time, then the cooldown, and is then removed.
// A permanent booster never counts.
struct CoinBoosterInventory {
    static constexpr float kPermanent = -1;

    struct Data {
        std::string uid;  // a booster row's, or that of the staff member who gave it
        bool isCooldown = false;
        float currentTimer = 0;   // seconds left of the current phase, or kPermanent
        float cooldownTimer = 0;  // length of the cooldown to come

        // A phase ended: `uid`, `isCooldown` and `currentTimer` as they are now.
        engine::Event<const std::string&, bool, float> onTimerExpired;

        void OnExpired();
        void ResetDelegate();

        void Fields(engine::Record& r);
    };

    static inline engine::Event<> onCoinBoosterGot;

    std::vector<std::shared_ptr<Data>> data;

    // Gaining a booster that is already held lengthens its current phase, even a cooldown.
    void AddBooster(const BoosterContentData& boosterData, float duration);
    // A staff member's booster. Its multiplier is not kept: it is read from the member's level.
    void AddBooster(float multiplier, float duration, const std::string& uid);
    void RemoveBooster(std::string_view uid);
    // Advances every timer by `timePass` seconds, or by one second when that is not above 0.
    void Update(float timePass);

    std::shared_ptr<Data> GetData(std::string_view uid) const;
    bool IsCooldown(std::string_view uid) const;
    float GetTimer(std::string_view uid) const;
    // Boosters in their cooldown count here too.
    bool IsAnyActive() const { return !data.empty(); }
    int GetActiveBoosterCount() const;
    // The uids of the boosters that are not cooling down.
    std::vector<std::string> GetActiveBoosterMultiplier() const;

    void Fields(engine::Record& r);

private:
    void Gain(const std::string& uid, float duration, float cooldown);
};

}  // namespace velmora
