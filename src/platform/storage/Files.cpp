#include "platform/storage/Files.h"

#include <fcntl.h>
#include <fmt/format.h>
#include <sys/file.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <fstream>
#include <sstream>

#include "platform/host/StartupError.h"
#include "platform/scene/Log.h"

namespace engine {
namespace fs = std::filesystem;
namespace {

fs::path dataFolder;
fs::path assetFolder;

const fs::path& InstallFolder() {
    static const fs::path folder = fs::read_symlink("/proc/self/exe").parent_path().parent_path();
    return folder;
}

fs::path Within(const fs::path& folder, std::string_view name) {
    return name.empty() ? folder : folder / name;
}

bool WriteAll(int file, std::string_view bytes) {
    while (!bytes.empty()) {
        const ssize_t written = ::write(file, bytes.data(), bytes.size());
        if (written < 0 && errno != EINTR) return false;
        if (written > 0) bytes.remove_prefix(written);
    }
    return true;
}

bool WriteAndSync(const fs::path& path, std::string_view bytes) {
    const int file = ::open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
    if (file < 0) return false;
    const bool isWritten = WriteAll(file, bytes) && ::fsync(file) == 0;
    return ::close(file) == 0 && isWritten;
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

std::optional<std::string> Files::Read(const fs::path& file) {
    std::error_code error;
    if (fs::is_directory(file, error)) return std::nullopt;
    std::ifstream in(file, std::ios::binary);
    if (!in) return std::nullopt;
    std::ostringstream bytes;
    bytes << in.rdbuf();
    return std::move(bytes).str();
}

bool Files::Write(const fs::path& file, std::string_view bytes) {
    const fs::path temporary = fs::path(file) += ".tmp";
    if (WriteAndSync(temporary, bytes) && ::rename(temporary.c_str(), file.c_str()) == 0) {
        SyncFolder(file.parent_path());
        return true;
    }
    Log::Error("Cannot write {}: {}.", file.string(), std::strerror(errno));
    ::unlink(temporary.c_str());
    return false;
}

std::optional<fs::path> Files::SetAside(const fs::path& file) {
    std::error_code error;
    fs::path target = fs::path(file) += ".damaged";
    for (int number = 2; fs::exists(target, error); ++number) {
        target = fs::path(file) += fmt::format(".damaged{}", number);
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
    if (!error && ::access(folder.c_str(), W_OK) == 0) {
        lockFile = ::open((folder / "lock").c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0644);
    }
    if (lockFile < 0) {
        throw StartupError(fmt::format("Cannot write to the data folder {} ({}). Choose another with --data-dir.",
                                       folder.string(), error ? error.message() : std::strerror(errno)));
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
