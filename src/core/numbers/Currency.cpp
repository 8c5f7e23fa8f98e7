#include "core/numbers/Currency.h"

namespace velmora {

bool Currency::Spend(SuperBigFloat amount, bool isNoInvoke) {
    if (!IsGreaterOrEqual(amount)) return false;
    SuperBigFloat::Deduct(amount);
    if (!isNoInvoke) onChangeValue(*this, amount, MathType::minus);
    return true;
}

void Currency::Earn(SuperBigFloat amount, bool isNoInvoke) {
    // Amounts also come from servers.
    SuperBigFloat::Clone(std::max(Plus(amount), SuperBigFloat()));
    if (!isNoInvoke) onChangeValue(*this, amount, MathType::plus);
}

}  // namespace velmora
