/*
 * Turns elapsed real time into a frame number and puts that frame's sprite on the object's Image,
 * touching it only when the number changes.
 */
#include "platform/ui/VideoClip.h"

#include <cmath>

#include "platform/scene/Time.h"
#include "platform/ui/Image.h"

namespace engine {

void VideoPlayer::Play(std::shared_ptr<const VideoClip> playing) {
    clip = std::move(playing);
    seconds = 0;
    // No frame has this number, so Show(0) sets the sprite even if the previous clip was also on
    // frame 0.
    frame = -1;
    Show(0);
}

void VideoPlayer::LateUpdate() {
    if (!clip || clip->frames.size() < 2) return;
    seconds += Time::RealDelta();
    Show(static_cast<int>(std::floor(seconds * clip->framesPerSecond)));
}

void VideoPlayer::Show(int index) {
    if (!clip || clip->frames.empty()) return;
    const int count = static_cast<int>(clip->frames.size());
    index %= count;
    if (index == frame) return;
    frame = index;
    // Long plays would lose the fraction of a frame to rounding.
    if (frame == 0) seconds = std::fmod(seconds, static_cast<float>(count) / clip->framesPerSecond);
    if (Image* image = GetObject().Get<Image>()) image->sprite = clip->frames[static_cast<size_t>(frame)];
}

}  // namespace engine
