/*
 * Fills a shop section with tiles, directly or through rows, and remembers between calls which row
 * still has room.
 */
#include "shop/panel/IAPGroupContent.h"

#include "shop/panel/IAPContentRow.h"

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

IAPContentRow& IAPGroupContent::PlaceInRow(const engine::Template& contentRow, bool closesRow, bool& opened) {
    // The caller adds its tile to the returned row, so after three additions the fourth call opens
    // a new one.
    opened = !openRow || openRow->IAPContents().size() >= kTilesInRow;
    if (opened) openRow = engine::Instantiate<IAPContentRow>(contentRow, PlaceAlone());
    IAPContentRow& row = *openRow;
    if (closesRow) openRow = nullptr;
    return row;
}

}  // namespace velmora
