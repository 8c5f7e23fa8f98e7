#pragma once

#include <functional>
#include <memory>
#include <string>

#include "platform/services/Analytics.h"

namespace engine {

// The attribution service, which checks store receipts and hears of the events that bring in new players.
class Attribution {
public:
    struct Receipt {
        std::string publicKey;
        std::string purchaseData;
        std::string signature;
        std::string price;  // as the store shows it
        std::string currency;
    };
    using Verdict = std::function<void(bool isValid, const std::string& message)>;

    // The app installs one before the first scene is loaded.
    static inline std::shared_ptr<Attribution> current;

    virtual ~Attribution() = default;

    virtual void Start(const std::string& developerKey) = 0;
    // Verdicts come in a later frame, in any order, or never.
    virtual void Validate(const Receipt& receipt, Verdict done) = 0;
    virtual void SendEvent(const std::string& name, const EventParams& params) = 0;
};

}  // namespace engine
