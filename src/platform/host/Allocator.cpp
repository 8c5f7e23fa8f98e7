#include "platform/host/Allocator.h"

#include <malloc.h>

namespace engine {

void KeepHeapSmall() {
    // Pictures and buffers of a megabyte or more: the frame, the shadow map, the UI's atlas, the scenery's corners.
    constexpr int kOwnPagesFrom = 1024 * 1024;
    // Room at the top of the heap for what a frame allocates and frees again; trimmed below it, every frame would
    // fault its pages back in, a millisecond and more of a software-drawn frame.
    constexpr int kKeptAtTheTop = 4 * 1024 * 1024;
    mallopt(M_MMAP_THRESHOLD, kOwnPagesFrom);
    mallopt(M_TRIM_THRESHOLD, kKeptAtTheTop);
}

void GiveBackFreedMemory() {
    malloc_trim(0);
}

}  // namespace engine
