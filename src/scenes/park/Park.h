#pragma once

namespace velmora::park {

// Makes "world01", and the guests and boats that it loads, known by their keys.
void RegisterPark();

}  // namespace velmora::park
