#pragma once

#include <string>
#include <vector>

namespace engine {
class Record;
}

namespace velmora {

// A group of daily tasks as the design workbook once listed them. The game gives quests instead and reads none of
// these; the record is kept so that such rows still load.
struct TasksData {
    struct Data {
        std::string uniqueID;
        std::string description;
        int rank = 0;
        float quantity = 0;
        float coinQuantity = 0;
        float gemQuantity = 0;

        void Fields(engine::Record& r);
    };

    std::string taskGroup;
    std::vector<Data> data;

    void Fields(engine::Record& r);
};

}  // namespace velmora
