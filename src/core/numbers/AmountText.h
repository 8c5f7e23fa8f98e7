#pragma once

#include <string>

#include "core/numbers/SuperBigFloat.h"

namespace velmora {

// An amount as every money label shows it: whole up to 1000 ("742"), four digits and a suffix above ("12.35K").
inline std::string AmountText(const SuperBigFloat& amount) {
    return amount.IsGreater(1000) ? amount.ToString() : amount.ToString("f0");
}

}  // namespace velmora
