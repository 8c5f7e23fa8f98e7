/*
 * Stores a currency row as the common ObjectData fields followed by its currency type.
 */
#include "core/design/CurrencyData.h"

#include "platform/storage/Record.h"

namespace velmora {

void CurrencyData::Fields(engine::Record& r) {
    ObjectData::Fields(r);
    r("currencyType", currencyType);
}

}  // namespace velmora
