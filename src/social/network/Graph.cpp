/*
 * Sends questions and picture downloads to the network and picks values out of the JSON that comes
 * back. Query hands its caller the raw reply, which Text and Recipients can then read; both go
 * through ValueAt, so a missing value turns into an empty result instead of an exception.
 * DownloadPicture is separate from these, since its reply is image bytes that must be decoded
 * first. Failures end in a warning in the log and do not reach the callback.
 */
#include "social/network/Graph.h"

#include <nlohmann/json.hpp>
#include <sstream>

#include "core/support/TextureStore.h"
#include "platform/scene/Component.h"
#include "platform/scene/Log.h"
#include "platform/services/Http.h"
#include "platform/services/SocialNetwork.h"
#include "platform/storage/Json.h"

namespace velmora::graph {
namespace {

namespace Log = engine::Log;
using engine::Json;
using engine::SocialNetwork;

// A null Json stands for a value that is not there. The check with contains() comes first because
// at() throws when the pointer leads nowhere.
Json ValueAt(const std::string& reply, const char* pointer) {
    const Json json = engine::ParseJson(reply);
    const Json::json_pointer place(pointer);
    return json.contains(place) ? json.at(place) : Json();
}

}  // namespace

void Query(engine::Component& owner, const std::string& path, std::string logPrefix, Callback done) {
    SocialNetwork::current->Query(path,
                                  [alive = engine::Ref(&owner), logPrefix, done = std::move(done)](const auto& reply) {
                                      // The outcome is logged even when the owner has gone; only
                                      // the callback depends on it.
                                      if (!reply.error.empty())
                                          return Log::Warning("{} >> Error: {}", logPrefix, Log::Excerpt(reply.error));
                                      Log::Info("{} >> Result: {}", logPrefix, Log::Excerpt(reply.raw));
                                      // The reply may arrive after the owner is destroyed, and
                                      // `done` is empty when the caller left it out. Calling an
                                      // empty std::function would throw.
                                      if (alive && done) done(reply.raw);
                                  });
}

void DownloadPicture(engine::Component& owner, const std::string& url, PictureCallback done) {
    const engine::HttpRequest request{.url = url, .maxReplyBytes = engine::kMaxPictureBytes};
    engine::Http::Send(&owner, request, [done = std::move(done)](const engine::HttpReply& reply) {
        if (!reply.IsSuccess()) {
            // A finished request has a status worth telling; one that broke off has only its error
            // text.
            return Log::Warning("Failed to download profile picture: {}",
                                reply.IsFinished() ? std::to_string(reply.status) : reply.error);
        }
        const engine::DecodedPicture picture = engine::DecodePicture(reply.body, TextureStore::kPictureSide);
        if (picture.pixels.rgba.empty()) {
            return Log::Warning("Failed to download profile picture: the reply is no picture ({})", picture.refusal);
        }
        done(picture.pixels);
        Log::Info("Success to download profile picture");
    });
}

std::string Text(const std::string& reply, const char* pointer) {
    const Json value = ValueAt(reply, pointer);
    // A number or an object at that place also gives the empty text, as get<std::string>() would
    // throw on it.
    return value.is_string() ? value.get<std::string>() : "";
}

std::vector<std::string> Recipients(const std::string& reply) {
    std::vector<std::string> ids;
    // A lone text is walked as a list of one.
    for (const Json& entry : ValueAt(reply, "/to")) {
        // The ids may come as a list, ["12","34"], or as one joined text, "12,34"; both give "12"
        // and "34". An entry that is not text adds nothing, and a missing "/to" is null, which the
        // loop walks zero times.
        std::istringstream joined(entry.is_string() ? entry.get<std::string>() : "");
        for (std::string id; std::getline(joined, id, ',');) ids.push_back(id);
    }
    return ids;
}

}  // namespace velmora::graph
