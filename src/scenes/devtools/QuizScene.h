#pragma once

#include "platform/scene/Object.h"

namespace velmora {

// The whole of velmora-quiz, with its questions read from the workbook in the assets' quiz folder.
engine::ObjectPtr BuildQuizScene();

}  // namespace velmora
