#pragma once

#include <vector>

#include "progression/quests/TasksData.h"

namespace velmora {

// Every group of tasks; unread, like the groups themselves.
struct TaskData {
    std::vector<TasksData> tasksDatas;

    void Fields(engine::Record& r);
};

}  // namespace velmora
