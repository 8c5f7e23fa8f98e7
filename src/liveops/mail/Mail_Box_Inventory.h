#pragma once

#include <vector>

namespace engine {
class Record;
}

namespace velmora {

// The ids of the mails already claimed, so that one the service sends again stays hidden.
struct Mail_Box_Inventory {
    std::vector<int> mailGot;

    void Claim(int mailId);

    void Fields(engine::Record& r);
};

}  // namespace velmora
