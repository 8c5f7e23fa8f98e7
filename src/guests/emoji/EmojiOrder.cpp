/*
 * Names the keys under which a record holds the reward list and each entry's fields.
 */
#include "guests/emoji/EmojiOrder.h"

#include "platform/storage/Record.h"

namespace velmora {

void EmojiOrder::Data::Fields(engine::Record& r) {
    r("reward", reward);
    r("amount", amount);
}

void EmojiOrder::Fields(engine::Record& r) {
    r("rewardOrder", rewardOrder);
}

}  // namespace velmora
