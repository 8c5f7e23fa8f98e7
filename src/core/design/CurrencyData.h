#pragma once

#include "core/design/ObjectData.h"
#include "core/numbers/CurrencyType.h"

namespace velmora {

// The name and icon of one currency.
struct CurrencyData : ObjectData {
    CurrencyType currencyType = CurrencyType::soft;

    void Fields(engine::Record& r);
};

}  // namespace velmora
