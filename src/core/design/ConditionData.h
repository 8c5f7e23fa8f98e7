#pragma once

#include "core/design/ObjectData.h"

namespace velmora {

// What must stand in the park before a structure is offered, and which structures come with another. One row each.
struct ConditionData {
    struct Data {
        std::string UID;
        bool Is_Not_Unlock = false;   // shows an object once the structure is built, instead of gating it
        bool Is_Free = false;         // no price and no tickets; it gives gifts
        std::string With_Structures;  // built together with this structure
        std::string Structures_Required_01;
        std::string Structures_Required_02;

        void Fields(engine::Record& r);
    };

    Rows<Data> datas;

    std::shared_ptr<Data> GetData(std::string_view uid) const { return FindRow(datas, &Data::UID, uid); }

    void Fields(engine::Record& r);
};

}  // namespace velmora
