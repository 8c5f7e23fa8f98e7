#pragma once

#include "platform/scene/Object.h"
#include "platform/ui/Sprite.h"
#include "platform/ui/VideoClip.h"

namespace engine {

// From where a model is pictured, in degrees, as a camera's Euler angles: with no yaw it shows its -z side.
struct PictureView {
    float yaw = -30;
    float pitch = 25;
    float zoom = 1;  // 1 just fits it in
};

// The meshes of a tree, asleep or awake, outlined on a transparent square. Parts that are switched off are left out.
// Needs GL, and leaves another target bound.
SpritePixels DrawModelPicture(const Object& model, int pixels, PictureView view = {});

// A sprite that builds the model and pictures it when it is first shown.
Sprite RegisterModelSprite(std::string key, Template model, PictureView view = {});

// A loop of the model's own animation, or, for a model without one, of it turning a little each way. Registering costs
// nothing; the first load names the frames, and each frame is built and pictured when it is first shown.
void RegisterModelClip(std::string key, Template model, PictureView view = {});

}  // namespace engine
