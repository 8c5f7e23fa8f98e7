#pragma once

namespace engine {

// Has the allocator give large freed blocks back to the system rather than keep them. By default it raises the size
// at which a block gets pages of its own each time such a block is freed: once the renderer has let go of a few
// pictures the size of the screen, later ones are carved from the heap, whose holes then stay resident. Call it first,
// before any thread starts.
void KeepHeapSmall();

}  // namespace engine
