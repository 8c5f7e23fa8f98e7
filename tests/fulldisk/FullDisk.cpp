// Loaded into a real game with LD_PRELOAD, it makes the disk look full: while the file VELMORA_FULL_DISK_FLAG names
// exists, every write to a regular file in the folder VELMORA_FULL_DISK_FOLDER fails with "No space left on device".
// Removing the flag gives the space back. Reading, and writing anywhere else, go on as usual.

#include <dlfcn.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <climits>
#include <cstdlib>
#include <string>
#include <string_view>

namespace {

bool IsFull(int file) {
    const char* flag = std::getenv("VELMORA_FULL_DISK_FLAG");
    const char* folder = std::getenv("VELMORA_FULL_DISK_FOLDER");
    struct stat status{};
    if (!flag || !folder || ::access(flag, F_OK) != 0 || ::fstat(file, &status) != 0 || !S_ISREG(status.st_mode)) {
        return false;
    }
    std::string path(PATH_MAX, '\0');
    const ssize_t length = ::readlink(("/proc/self/fd/" + std::to_string(file)).c_str(), path.data(), path.size());
    if (length <= 0) return false;
    path.resize(static_cast<std::size_t>(length));
    return path.starts_with(std::string(folder) + '/');
}

}  // namespace

extern "C" ssize_t write(int file, const void* bytes, size_t count) {
    using Write = ssize_t (*)(int, const void*, size_t);
    static const auto next = reinterpret_cast<Write>(::dlsym(RTLD_NEXT, "write"));
    const int saved = errno;
    if (IsFull(file)) {
        errno = ENOSPC;
        return -1;
    }
    errno = saved;
    return next(file, bytes, count);
}
