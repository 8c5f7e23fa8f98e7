#pragma once

// What the event and mail services have in common: how a request is framed, and how a reply is read.

#include <cstdint>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>

#include "platform/services/Http.h"
#include "platform/storage/Json.h"

namespace velmora::web {

inline constexpr const char* kPlatform = "android";

// The base URL, then the stage as the last step of the path. An address with a query or a fragment has no room for
// it: that is refused with an error line, and the empty address returned fails every request sent to it.
std::string Endpoint(std::string_view baseUrl, std::string_view stage);

// A POST whose body is {"data": S}, S being the JSON text of the request. It keeps the HTTP client's own time-outs,
// which is what the mail service is asked with; the event service sets its own.
engine::HttpRequest Post(std::string url, const engine::Json& request);

// The log line for a request that has ended: with a reply, of which it holds a bounded and escaped excerpt, and with an
// error.
std::string FinishedLine(const engine::HttpReply& reply);
std::string ErrorLine(const engine::HttpReply& reply);

// The readers throw this for a member of the wrong type or out of range. A decoder reads a whole reply before it
// changes anything, so a malformed one is rejected whole.
struct Malformed : std::runtime_error {
    explicit Malformed(std::string_view member);
};

// Null when the member is absent or null.
const engine::Json* Find(const engine::Json& object, const char* key);
const engine::Json& ListOf(const engine::Json& object, const char* key);
// Without a fallback the member is required.
std::int64_t LongOf(const engine::Json& object, const char* key, std::optional<std::int64_t> fallback = {});
int IntOf(const engine::Json& object, const char* key, std::optional<int> fallback = {});
// Empty when the member is absent or null.
std::string TextOf(const engine::Json& object, const char* key);

}  // namespace velmora::web
