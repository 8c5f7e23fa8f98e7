#pragma once

namespace engine {
struct AudioClip;
}

namespace velmora::sounds {

// The park's tune: a slow fairground waltz in F major that comes to rest before it starts again.
const engine::AudioClip& ParkWaltz();

}  // namespace velmora::sounds
