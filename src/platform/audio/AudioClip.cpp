/*
 * Keeps one process-wide table of clips by key; the references and pointers it hands out stay
 * valid as clips are added, since map nodes do not move.
 */
#include "platform/audio/AudioClip.h"

#include <map>

namespace engine {
namespace {

std::map<std::string, AudioClip, std::less<>>& Clips() {
    static std::map<std::string, AudioClip, std::less<>> clips;
    return clips;
}

}  // namespace

// NOLINTNEXTLINE(performance-unnecessary-value-param): it is moved from.
const AudioClip& AudioClip::Register(AudioClip clip) {
    // Copied because the same call moves the clip away.
    const std::string key = clip.key;
    return Clips().try_emplace(key, std::move(clip)).first->second;
}

const AudioClip* AudioClip::Find(std::string_view key) {
    const auto found = Clips().find(key);
    return found == Clips().end() ? nullptr : &found->second;
}

}  // namespace engine
