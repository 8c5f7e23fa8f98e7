#pragma once

#include <string_view>

#include "platform/motion/Animator.h"

namespace velmora::AnimExtensions {

// In seconds; 0 when the animator has no such clip.
inline float ClipLength(const engine::Animator& anim, std::string_view clipName) {
    const engine::AnimationClip* clip = anim.FindClip(clipName);
    return clip ? clip->length : 0;
}

}  // namespace velmora::AnimExtensions
