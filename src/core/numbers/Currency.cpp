#include "core/numbers/Currency.h"

namespace velmora {

bool Currency::Spend(SuperBigFloat amount, bool isNoInvoke) {
    if (!IsGreaterOrEqual(amount)) return false;
    SuperBigFloat::Deduct(amount);
    if (!isNoInvoke) onChangeValue(*this, amount, MathType::minus);
    return true;
}

void Currency::Earn(SuperBigFloat amount, bool isNoInvoke) {
    // A sum with a tiny gain can round to less than the balance, and a server may send any amount.
    const SuperBigFloat floor = amount.value < 0 ? SuperBigFloat() : SuperBigFloat(*this);
    Clone(std::max(Plus(amount), floor));
    if (!isNoInvoke) onChangeValue(*this, amount, MathType::plus);
}

}  // namespace velmora
