/*
 * Lists a chest reward's fields by their stored names and turns its amount, kept as text, into a
 * number, or 0 when it does not parse.
 */
#include "rewards/chest/FloatingChestBoxOrder.h"

#include "platform/storage/Record.h"
#include "platform/text/Numbers.h"

namespace velmora {

float FloatingChestBoxOrder::Data::GetAmountFloat() const {
    return engine::ParseFloat(amount).value_or(0);
}

void FloatingChestBoxOrder::Data::Fields(engine::Record& r) {
    r("reward", reward);
    r("amount", amount);
    r("duration", duration);
}

void FloatingChestBoxOrder::Fields(engine::Record& r) {
    r("rewardOrder", rewardOrder);
}

}  // namespace velmora
