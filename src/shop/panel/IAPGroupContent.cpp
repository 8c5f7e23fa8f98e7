#include "shop/panel/IAPGroupContent.h"

namespace velmora {
namespace {

constexpr size_t kTilesInRow = 3;

}  // namespace

void IAPGroupContent::Clear() {
    for (const auto& old : parentTo->Children()) old->SetActive(false);
    parentTo->DestroyChildren();
    openRow = nullptr;
    isEmpty = true;
}

engine::Object& IAPGroupContent::PlaceAlone() {
    isEmpty = false;
    return *parentTo;
}

engine::Object& IAPGroupContent::PlaceInRow(const engine::Template& contentRow, bool closesRow) {
    if (!openRow || openRow->ChildCount() >= kTilesInRow) openRow = engine::Instantiate(contentRow, PlaceAlone());
    engine::Object& row = *openRow;
    if (closesRow) openRow = nullptr;
    return row;
}

}  // namespace velmora
