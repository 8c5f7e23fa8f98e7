#pragma once

#include "platform/services/Analytics.h"
#include "platform/services/Attribution.h"

namespace velmora {

// Analytics that go no further than the EventJournal.
class TestAnalytics : public engine::Analytics {
public:
    void Start(bool /*isVerbose*/) override {}
    void Record(const std::string& name, const engine::EventParams& params) override;
};

// Attribution that goes no further than the EventJournal. It finds every receipt valid, unless the setting
// "attribution.test" is "fail" or "silent".
class TestAttribution : public engine::Attribution {
public:
    void Start(const std::string& /*developerKey*/) override {}
    void Validate(const Receipt& receipt, Verdict done) override;
    void SendEvent(const std::string& name, const engine::EventParams& params) override;
};

}  // namespace velmora
