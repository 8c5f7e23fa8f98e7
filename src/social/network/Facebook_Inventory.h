#pragma once

#include <optional>
#include <string>

namespace engine {
class Record;
}

namespace velmora {

// How the last sign-in to the social network ended.
struct Facebook_Inventory {
    std::string playerLoginToken;
    bool isLogin = false;
    std::optional<std::string> token;  // a secret, so held in memory only

    void Fields(engine::Record& r);
};

}  // namespace velmora
