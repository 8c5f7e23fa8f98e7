#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

enum class Reachability { NotReachable, CarrierData, LocalNetwork };

// What the game may know of, and ask of, the device and the app it runs as. The host fills it in at start.
class Device {
public:
    static inline std::string platform = "Android";  // or "iOS"
    static inline std::string model;
    static inline std::string operatingSystem;
    static inline std::string uniqueId;  // made up once per data folder; says nothing about the machine
    static inline std::string languageCode = "en";

    static inline std::string productName;
    static inline std::string version;
    static inline std::string bundleId;
    static inline bool isDebugBuild = false;

    static inline Reachability reachability = Reachability::LocalNetwork;
    static bool IsOnline() { return reachability != Reachability::NotReachable; }
    static bool IsIos() { return platform == "iOS"; }

    // Hands an https or mailto link to the system. False for any other link, or when nothing could open it.
    static bool OpenUrl(std::string_view url);
    // Every link opened so far; the windowless host opens nothing, so this is how a test sees them.
    static inline std::vector<std::string> openedUrls;
    static inline std::function<bool(const std::string&)> urlOpener;

    // Hands back to the system the pages that the allocator still holds for memory freed earlier, such as what the
    // loading screen and the building of the park used and let go. Takes a few milliseconds.
    static void ReturnFreedMemory();

    // Asks the host to pause (and so save) and then end, once this frame is over.
    static void Quit() { isQuitRequested = true; }
    static inline bool isQuitRequested = false;
};

}  // namespace engine
