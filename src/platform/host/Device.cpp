/*
 * Checks and records links before the host's opener gets them, and trims the heap under glibc.
 */
#include "platform/host/Device.h"

#include <malloc.h>

#include "platform/scene/Log.h"

namespace engine {

bool Device::OpenUrl(std::string_view url) {
    if (!url.starts_with("https://") && !url.starts_with("mailto:")) {
        Log::Warning("Not opening \"{}\": only https and mail links are opened.", Log::Address(url));
        return false;
    }
    openedUrls.emplace_back(url);
    // With no opener set, the recorded link counts as opened.
    return !urlOpener || urlOpener(openedUrls.back());
}

void Device::ReturnFreedMemory() {
#if defined(__GLIBC__)
    malloc_trim(0);
#endif
}

}  // namespace engine
