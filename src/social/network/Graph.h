#pragma once

#include <functional>
#include <string>
#include <vector>

#include "platform/ui/Sprite.h"

namespace engine {
class Component;
}

// Asking the social network about people, and reading its JSON replies. A callback runs only on success, and only
// while its owner lives.
namespace velmora::graph {

using Callback = std::function<void(const std::string& bytes)>;
using PictureCallback = std::function<void(const engine::SpritePixels& picture)>;

// `logPrefix` starts the log line of the result or the error.
void Query(engine::Component& owner, const std::string& path, std::string logPrefix, Callback done = {});
// A reply that holds no picture that may be decoded (engine::DecodePicture), such as an error page, fails as a lost
// connection does. The picture comes no larger than it is kept and shown.
void DownloadPicture(engine::Component& owner, const std::string& url, PictureCallback done);

// The text at a JSON pointer ("/data/url"); empty when there is none.
std::string Text(const std::string& reply, const char* pointer);
// The ids in the reply to an app request, in either of its forms.
std::vector<std::string> Recipients(const std::string& reply);

}  // namespace velmora::graph
