#pragma once

#include "platform/scene/Ref.h"

namespace engine {

// Logs the exception being handled, with the path of the culprit's object if it has one.
void ReportFailure(const Referable* culprit);

// Runs one callback so that its failure costs that callback only, never the frame.
template <class Callback>
void Guarded(const Referable* culprit, Callback&& callback) {
    try {
        callback();
    } catch (...) {
        ReportFailure(culprit);
    }
}

}  // namespace engine
