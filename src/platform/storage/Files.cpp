#include "platform/storage/Files.h"

#include <fcntl.h>
#include <fmt/format.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <cerrno>
#include <cstring>
#include <map>
#include <utility>

#include "platform/host/StartupError.h"
#include "platform/scene/Log.h"

namespace engine {
namespace fs = std::filesystem;
namespace {

fs::path dataFolder;
fs::path assetFolder;
std::optional<Files::Failure> lastFailure;
// Each file's failure as last logged: a write that goes on failing in the same way is logged once, not at every try.
std::map<fs::path, std::error_code> loggedFailures;

const fs::path& InstallFolder() {
    static const fs::path folder = fs::read_symlink("/proc/self/exe").parent_path().parent_path();
    return folder;
}

fs::path Within(const fs::path& folder, std::string_view name) {
    return name.empty() ? folder : folder / name;
}

// The error of a Write held up by a link among the folders on its way, and what is said of such a link.
constexpr std::errc kLinkOnTheWay = std::errc::too_many_symbolic_link_levels;
constexpr const char* kNotFollowed = "it is a link, which the game does not follow";

// Inside the data folder the game follows no link: its files there are its own, and a link among them would have it
// read, write or make a file anywhere else. How a file is to be opened: the flag that keeps the open from following
// its own name, and a folder on its way from the data folder that is a link, in which case it is not opened at all.
struct Opening {
    int noFollow = 0;
    std::optional<fs::path> linkOnTheWay;
};

Opening OpeningOf(const fs::path& file) {
    if (dataFolder.empty()) return {};
    fs::path folder = dataFolder.lexically_normal();
    if (!folder.has_filename()) folder = folder.parent_path();
    const fs::path steps = fs::absolute(file).lexically_normal().lexically_relative(folder);
    if (steps.empty() || steps == "." || *steps.begin() == "..") return {};
    Opening opening{.noFollow = O_NOFOLLOW};
    for (auto step = steps.begin(); std::next(step) != steps.end(); ++step) {
        folder /= *step;
        if (std::error_code ignored; fs::is_symlink(fs::symlink_status(folder, ignored))) {
            opening.linkOnTheWay = folder;
            break;
        }
    }
    return opening;
}

bool WriteAll(int file, std::string_view bytes) {
    while (!bytes.empty()) {
        const ssize_t written = ::write(file, bytes.data(), bytes.size());
        if (written < 0 && errno != EINTR) return false;
        if (written > 0) bytes.remove_prefix(written);
    }
    return true;
}

std::error_code LastError() {
    return {errno, std::generic_category()};
}

// Makes a new file there and writes it whole; the system's reason when it fails, and then nothing of it is left.
// Whatever already stands at the path fails as "File exists": the open neither follows a link nor waits on a pipe.
std::optional<std::error_code> WriteNewAndSync(const fs::path& path, std::string_view bytes) {
    const int file = ::open(path.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0644);
    if (file < 0) return LastError();
    std::optional<std::error_code> failure;
    if (!WriteAll(file, bytes) || ::fsync(file) != 0) failure = LastError();
    if (::close(file) != 0 && !failure) failure = LastError();
    if (failure) ::unlink(path.c_str());
    return failure;
}

// The temporary file is the game's own: a regular file under its name was left by a write cut short, and is replaced.
// Anything else there (a pipe, a link, a device, a folder) is not the game's to write through or remove.
std::optional<std::error_code> WriteTemporary(const fs::path& path, std::string_view bytes) {
    auto failure = WriteNewAndSync(path, bytes);
    if (!failure || *failure != std::errc::file_exists) return failure;
    std::error_code error;
    const fs::file_type type = fs::symlink_status(path, error).type();
    if (type == fs::file_type::directory) return std::make_error_code(std::errc::is_a_directory);
    if (type != fs::file_type::regular) return failure;
    if (::unlink(path.c_str()) != 0) return LastError();
    return WriteNewAndSync(path, bytes);
}

std::string ReasonOf(const Files::Failure& failure, std::size_t size, std::size_t maxBytes) {
    if (failure.error == Files::kTooLarge) {
        return fmt::format("its {} bytes are more than the {} that are read back", size, maxBytes);
    }
    if (failure.error == kLinkOnTheWay) return kNotFollowed;
    if (failure.error == Files::kInTheWay) {
        std::error_code error;
        return fmt::format("it is {}, not a file that the game may replace",
                           Files::KindOf(fs::symlink_status(failure.file, error).type()));
    }
    return failure.error.message();
}

fs::path Numbered(const fs::path& file, std::string_view suffix, int number) {
    return fs::path(file) += number == 1 ? std::string(suffix) : fmt::format("{}{}", suffix, number);
}

// Makes a rename within the folder survive a power cut.
void SyncFolder(const fs::path& folder) {
    const int handle = ::open(folder.empty() ? "." : folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (handle < 0) return;
    ::fsync(handle);
    ::close(handle);
}

}  // namespace

fs::path Files::DataPath(std::string_view name) {
    return Within(dataFolder, name);
}

fs::path Files::AssetPath(std::string_view name) {
    return Within(assetFolder.empty() ? InstallFolder() / "assets" : assetFolder, name);
}

fs::path Files::BakedPath(std::string_view name) {
    return Within(InstallFolder() / "data", name);
}

void Files::SetAssetFolder(fs::path folder) {
    assetFolder = std::move(folder);
}

std::string_view Files::KindOf(fs::file_type type) {
    switch (type) {
        case fs::file_type::directory: return "a folder";
        case fs::file_type::fifo: return "a pipe";
        case fs::file_type::socket: return "a socket";
        case fs::file_type::symlink: return "a link";
        case fs::file_type::character:
        case fs::file_type::block: return "a device";
        default: return "not a regular file";
    }
}

const std::optional<Files::Failure>& Files::LastFailure() {
    return lastFailure;
}

std::optional<std::string> Files::Read(const fs::path& file, std::size_t maxBytes) {
    const Opening opening = OpeningOf(file);
    if (opening.linkOnTheWay) return std::nullopt;
    // Not blocking, so that opening a pipe with no writer returns at once, to be refused below.
    const int handle = ::open(file.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK | O_NOCTTY | opening.noFollow);
    if (handle < 0) return std::nullopt;
    struct stat status{};
    std::optional<std::string> bytes;
    if (::fstat(handle, &status) == 0 && S_ISREG(status.st_mode) && std::cmp_less_equal(status.st_size, maxBytes)) {
        bytes.emplace();
        // A file that grows while it is read is read only up to the bound.
        std::array<char, std::size_t{1} << 16> buffer{};
        for (;;) {
            const ssize_t count = ::read(handle, buffer.data(), buffer.size());
            if (count < 0 && errno == EINTR) continue;
            if (count < 0 || bytes->size() + static_cast<std::size_t>(count) > maxBytes) {
                bytes.reset();
                break;
            }
            if (count == 0) break;
            bytes->append(buffer.data(), static_cast<std::size_t>(count));
        }
    }
    ::close(handle);
    return bytes;
}

bool Files::Write(const fs::path& file, std::string_view bytes, std::size_t maxBytes) {
    const fs::path temporary = fs::path(file) += ".tmp";
    Failure failure{.file = temporary};
    fs::path logged = file;
    if (bytes.size() > maxBytes) {
        failure = {.file = file, .error = std::make_error_code(kTooLarge)};
    } else if (auto link = OpeningOf(file).linkOnTheWay) {
        // Said once for the link, however many files it holds up.
        failure = {.file = std::move(*link), .error = std::make_error_code(kLinkOnTheWay)};
        logged = failure.file;
    } else if (const auto error = WriteTemporary(temporary, bytes)) {
        failure.error = *error;
    } else if (::rename(temporary.c_str(), file.c_str()) != 0) {
        failure = {.file = file, .error = LastError()};
        ::unlink(temporary.c_str());
    } else {
        SyncFolder(file.parent_path());
        lastFailure.reset();
        loggedFailures.erase(file);
        return true;
    }
    if (const auto last = loggedFailures.find(logged); last == loggedFailures.end() || last->second != failure.error) {
        Log::Error("Cannot write {}: {}.", failure.file.string(), ReasonOf(failure, bytes.size(), maxBytes));
        loggedFailures[logged] = failure.error;
    }
    lastFailure = std::move(failure);
    return false;
}

std::optional<std::string> Files::Append(const fs::path& file, std::string_view bytes) {
    const Opening opening = OpeningOf(file);
    if (opening.linkOnTheWay) return fmt::format("{}: {}", opening.linkOnTheWay->string(), kNotFollowed);
    // Not blocking, so that a pipe with no reader fails at once, and one with a reader is refused below.
    const int handle = ::open(
        file.c_str(), O_WRONLY | O_APPEND | O_CREAT | O_CLOEXEC | O_NONBLOCK | O_NOCTTY | opening.noFollow, 0644);
    if (handle < 0 && errno == ELOOP && opening.noFollow != 0) return kNotFollowed;
    if (handle < 0) return LastError().message();
    struct stat status{};
    std::optional<std::string> failure;
    if (::fstat(handle, &status) != 0 || !S_ISREG(status.st_mode)) {
        failure = "it is not a regular file";
    } else if (!WriteAll(handle, bytes)) {
        failure = LastError().message();
    }
    ::close(handle);
    return failure;
}

std::optional<fs::path> Files::Keep(const fs::path& file, std::string_view bytes) {
    for (int number = 1;; ++number) {
        fs::path target = Numbered(file, ".damaged", number);
        std::error_code error;
        if (fs::exists(fs::symlink_status(target, error))) {
            if (Read(target) == bytes) return target;
            continue;
        }
        const auto failure = WriteNewAndSync(target, bytes);
        if (!failure) {
            SyncFolder(target.parent_path());
            return target;
        }
        // Taken by another since the look; anything else is a reason to give up.
        if (*failure == std::errc::file_exists) continue;
        Log::Error("Cannot write {}: {}.", target.string(), failure->message());
        lastFailure = Failure{.file = target, .error = *failure};
        return std::nullopt;
    }
}

std::optional<fs::path> Files::SetAside(const fs::path& file) {
    std::error_code error;
    fs::path target = Numbered(file, ".damaged", 1);
    for (int number = 2; fs::exists(fs::symlink_status(target, error)); ++number) {
        target = Numbered(file, ".damaged", number);
    }
    fs::rename(file, target, error);
    if (error) return std::nullopt;
    return target;
}

std::vector<fs::path> Files::List(const fs::path& folder, std::string_view extension) {
    std::vector<fs::path> files;
    std::error_code error;
    for (const auto& entry : fs::directory_iterator(folder, error)) {
        if (entry.path().extension() == extension) files.push_back(entry.path());
    }
    std::ranges::sort(files);
    return files;
}

DataFolder::DataFolder(const fs::path& folder) {
    std::error_code error;
    fs::create_directories(folder, error);
    const fs::path lock = folder / "lock";
    // The lock holds nothing but the lock: it is the game's own file, never one that a link names, a pipe or a device.
    const auto refuseOther = [&lock] {
        std::error_code ignored;
        const fs::file_type type = fs::symlink_status(lock, ignored).type();
        if (type == fs::file_type::not_found || type == fs::file_type::regular) return;
        throw StartupError(fmt::format(
            "{} is {}, not the game's lock file. Move it away, or choose another data folder with --data-dir.",
            lock.string(), Files::KindOf(type)));
    };
    if (!error && ::access(folder.c_str(), W_OK) == 0) {
        refuseOther();
        lockFile = ::open(lock.c_str(), O_RDWR | O_CREAT | O_CLOEXEC | O_NOFOLLOW | O_NONBLOCK | O_NOCTTY, 0644);
    }
    if (lockFile < 0) {
        const int reason = errno;
        if (!error) refuseOther();
        throw StartupError(fmt::format("Cannot write to the data folder {} ({}). Choose another with --data-dir.",
                                       folder.string(), error ? error.message() : std::strerror(reason)));
    }
    // Something put there since the look above.
    if (struct stat status{}; ::fstat(lockFile, &status) != 0 || !S_ISREG(status.st_mode)) {
        ::close(lockFile);
        refuseOther();
        throw StartupError(
            fmt::format("{} is not the game's lock file. Move it away, or choose another data folder with --data-dir.",
                        lock.string()));
    }
    if (::flock(lockFile, LOCK_EX | LOCK_NB) != 0 && errno == EWOULDBLOCK) {
        ::close(lockFile);
        throw StartupError(fmt::format(
            "Another copy of the game is using the data folder {}. Close it, or choose another with --data-dir.",
            folder.string()));
    }
    dataFolder = fs::absolute(folder);
}

DataFolder::~DataFolder() {
    dataFolder.clear();
    ::close(lockFile);
}

}  // namespace engine
