#pragma once

#include <memory>
#include <vector>

#include "platform/scene/Component.h"
#include "platform/ui/Sprite.h"

namespace engine {

// A short picture loop. Its frames are sprites, so each is painted only when first shown, at the size it shows at.
struct VideoClip {
    std::vector<Sprite> frames;
    float framesPerSecond = 6;
};

// Plays a clip on the Image of its object, over and over, in real time. Without a clip it leaves the image alone.
class VideoPlayer : public Component {
public:
    void Play(std::shared_ptr<const VideoClip> playing);
    void Stop() { Play(nullptr); }
    const std::shared_ptr<const VideoClip>& Clip() const { return clip; }
    int Frame() const { return frame; }

private:
    void OnEnable() override { Show(0); }
    void LateUpdate() override;
    void Show(int index);

    std::shared_ptr<const VideoClip> clip;
    float seconds = 0;
    int frame = -1;
};

}  // namespace engine
