#pragma once

#include <string>
#include <string_view>

#include "platform/storage/Settings.h"

namespace velmora {

// The base URL of one of our web services. While its setting is empty the requests go to an address inside the process.
struct ServiceLink {
    std::string_view setting;
    std::string_view local;

    std::string Url() const {
        const std::string url = engine::Settings::Text(setting);
        return url.empty() ? std::string(local) : url;
    }
};

inline constexpr ServiceLink kEventsLink{"events.url", "local://events"};
inline constexpr ServiceLink kGetMailLink{"mail.getUrl", "local://get-mail"};
inline constexpr ServiceLink kRemoveMailLink{"mail.removeUrl", "local://remove-mail"};

}  // namespace velmora
