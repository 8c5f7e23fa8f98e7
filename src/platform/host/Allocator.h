#pragma once

namespace engine {

// Has the allocator give large freed blocks back to the system rather than keep them. By default it raises the size
// at which a block gets pages of its own each time such a block is freed: once the renderer has let go of a few
// pictures the size of the screen, later ones are carved from the heap, whose holes then stay resident. Call it first,
// before any thread starts.
void KeepHeapSmall();
// Gives the pages of freed blocks back to the system wherever they lie, not only at the top of the heap: for after a
// large one-off release. It walks the whole heap, so not for every frame.
void GiveBackFreedMemory();

}  // namespace engine
