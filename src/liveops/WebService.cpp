/*
 * Frames requests to the web services and reads their JSON replies. Endpoint builds the address
 * and Post wraps the request for it. Once a reply is parsed, the readers take members out by key:
 * they go through Find, which treats a null member like an absent one, and throw Malformed for a
 * value they cannot accept. Nothing here keeps state between calls.
 */
#include "liveops/WebService.h"

#include <nlohmann/json.hpp>
#include <utility>

#include "platform/scene/Log.h"

namespace velmora::web {
namespace {

using engine::Json;

// Ten times a full mail box, and little enough to decode and show within a frame or two.
constexpr std::size_t kMaxReplyBytes = 128 << 10;

// Escapes everything outside ASCII. Bytes that are not valid UTF-8 become the replacement
// character, where the library's default handler would throw.
std::string AsciiText(const Json& value) {
    return value.dump(-1, ' ', true, Json::error_handler_t::replace);
}

}  // namespace

std::string Endpoint(std::string_view baseUrl, std::string_view stage) {
    if (baseUrl.find_first_of("?#") != std::string_view::npos) {
        engine::Log::Error(
            "The service address {} has a query or a fragment, after which the stage \"{}\" cannot go. "
            "Give the address without them.",
            engine::Log::Address(baseUrl), engine::Log::Excerpt(stage));
        return {};
    }
    // The slashes are added here, so base "B" and stage "dev" give "B/dev/".
    return fmt::format("{}/{}/", baseUrl, stage);
}

// The request is encoded twice, so the service receives it as a string: {"a":1} travels as
// {"data":"{\"a\":1}"}.
engine::HttpRequest Post(std::string url, const Json& request) {
    return {.url = std::move(url),
            .method = engine::HttpRequest::Method::Post,
            .body = AsciiText({{"data", AsciiText(request)}}),
            .maxReplyBytes = kMaxReplyBytes};
}

std::string FinishedLine(const engine::HttpReply& reply) {
    return "Request Finished Successfully!\n" + engine::Log::Excerpt(reply.body);
}

std::string ErrorLine(const engine::HttpReply& reply) {
    return "Request Finished with Error! " + (reply.error.empty() ? "No Exception" : engine::Log::Excerpt(reply.error));
}

Malformed::Malformed(std::string_view member) : runtime_error(fmt::format("\"{}\" is missing or malformed", member)) {}

// The pointer leads into the object passed in, so that object must outlive it.
const Json* Find(const Json& object, const char* key) {
    if (!object.is_object()) throw Malformed(key);
    const auto member = object.find(key);
    return member == object.end() || member->is_null() ? nullptr : &*member;
}

const Json& ListOf(const Json& object, const char* key) {
    const Json* member = Find(object, key);
    if (!member || !member->is_array()) throw Malformed(key);
    return *member;
}

std::int64_t LongOf(const Json& object, const char* key, std::optional<std::int64_t> fallback) {
    const Json* member = Find(object, key);
    // The fallback covers only an absent or null member. One of the wrong type, such as "5" in
    // quotes, still throws.
    if (!member && fallback) return *fallback;
    if (!member || !member->is_number_integer()) throw Malformed(key);
    // An unsigned value above the signed maximum, such as 9223372036854775808, would turn negative
    // in the conversion below.
    if (member->is_number_unsigned() && !std::in_range<std::int64_t>(member->get<std::uint64_t>()))
        throw Malformed(key);
    return member->get<std::int64_t>();
}

int IntOf(const Json& object, const char* key, std::optional<int> fallback) {
    const std::int64_t value = LongOf(object, key, fallback);
    if (!std::in_range<int>(value)) throw Malformed(key);
    return static_cast<int>(value);
}

std::string TextOf(const Json& object, const char* key) {
    const Json* member = Find(object, key);
    if (member && !member->is_string()) throw Malformed(key);
    return member ? member->get<std::string>() : std::string();
}

}  // namespace velmora::web
