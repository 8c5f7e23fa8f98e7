#pragma once

namespace velmora {

// Which counter an amount belongs to. The numbers are stored in the design data.
enum class CurrencyType { soft = 0, hard = 1, prestige = 2, heart = 3, coinBooster = 4, _event = 5 };

}  // namespace velmora
