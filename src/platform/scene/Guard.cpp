/*
 * Logs the exception that is being handled, naming the object's path if the culprit is a
 * component.
 */
#include "platform/scene/Guard.h"

#include "platform/scene/Component.h"
#include "platform/scene/Log.h"

namespace engine {

void ReportFailure(const Referable* culprit) {
    const auto* component = dynamic_cast<const Component*>(culprit);
    const std::string where = component ? component->GetObject().Path() : "a callback";
    try {
        // Throws the current exception again to learn its type, so this may only be called from
        // within a catch block; elsewhere it ends the program.
        throw;
    } catch (const std::exception& failure) {
        Log::Error("Failure in {}: {}", where, Log::Excerpt(failure.what()));
    } catch (...) {
        Log::Error("Failure in {}", where);
    }
}

}  // namespace engine
