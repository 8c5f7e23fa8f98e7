#pragma once

#include <string>

namespace engine {
class Record;
}

namespace velmora {

// The highest level that a task may ask a structure to reach; unread, like the tasks.
struct TaskMaxLevelData {
    std::string uid;
    int maxLv = 0;

    void Fields(engine::Record& r);
};

}  // namespace velmora
