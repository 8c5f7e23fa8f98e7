#pragma once

#include "platform/scene/Component.h"

namespace velmora {

class IAPContentRow;

// One section of the shop. It lays its small tiles out in rows of three, and is shown only while it holds a tile.
class IAPGroupContent : public engine::Component {
public:
    engine::Wired<engine::Object> parentTo{this, "parentTo"};

    void Clear();
    void ShowUnlessEmpty() { GetObject().SetActive(!isEmpty); }
    // The object that the next tile goes under: the section itself, or a row with room in it.
    engine::Object& PlaceAlone();
    // A row with room for one more tile, or a new one made from the template when it is null (then its `opened`).
    IAPContentRow& PlaceInRow(const engine::Template& contentRow, bool closesRow, bool& opened);

private:
    engine::Ref<IAPContentRow> openRow;
    bool isEmpty = true;
};

}  // namespace velmora
