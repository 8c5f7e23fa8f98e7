#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <variant>
#include <vector>

namespace engine {

struct EventParam {
    std::string name;
    std::variant<std::string, int, std::int64_t, float> value;
};
// Their order and types are part of the event.
using EventParams = std::vector<EventParam>;

// The analytics service. Where and when it uploads is its own business.
class Analytics {
public:
    // The app installs one before the first scene is loaded.
    static inline std::shared_ptr<Analytics> current;

    virtual ~Analytics() = default;

    virtual void Start(bool isVerbose) = 0;
    // Events recorded before Start are kept.
    virtual void Record(const std::string& name, const EventParams& params) = 0;
};

}  // namespace engine
