#pragma once

#include <list>

#include "platform/scene/Event.h"
#include "platform/services/Analytics.h"
#include "platform/services/Store.h"

namespace velmora {

// The client of the attribution service. It has receipts checked and announces the valid ones; the purchase itself,
// and its rewards, do not depend on the verdict.
class AppsFlyerService : public engine::Referable {
public:
    // The product whose receipt it was, however many purchases are under way.
    static inline engine::Event<const engine::StoreProduct&> onAppsFlyerIAPValidated;

    void Init() const;
    // Validates the purchase that has just been completed.
    void FireValidate();
    void ValidateIap(const engine::StorePurchase& purchase);

    static void TrackEvent(const std::string& eventName, const engine::EventParams& eventData);
    static void TrackInviteEvent(const std::string& friendsList);
    static void TrackIapEvent(const engine::StoreProduct& product);

    // Sent for validation and not answered yet, oldest first.
    const std::list<engine::StoreProduct>& IapTrackEventParamList() const { return pending; }

private:
    void OnVerdict(std::list<engine::StoreProduct>::iterator entry, bool isValid, const std::string& message);

    std::list<engine::StoreProduct> pending;
};

}  // namespace velmora
