/*
 * Keeps a queue of dialogs whose front is the current one, and raises onChanged whenever that
 * front changes.
 */
#include "platform/services/Dialogs.h"

#include "platform/scene/ResetOnShutdown.h"

namespace engine {
namespace {

std::vector<Dialog> waiting;
const ResetOnShutdown reset{waiting};

}  // namespace

void Dialogs::Show(Dialog dialog) {
    waiting.push_back(std::move(dialog));
    if (waiting.size() == 1) onChanged();
}

const Dialog* Dialogs::Current() {
    return waiting.empty() ? nullptr : &waiting.front();
}

void Dialogs::Answer(std::string name) {
    if (waiting.empty()) return;
    // Moved out first, because the erase destroys the dialog, and called last, so that it may show
    // another.
    const auto onAnswer = std::move(waiting.front().onAnswer);
    waiting.erase(waiting.begin());
    onChanged();
    if (onAnswer) onAnswer(name);
}

}  // namespace engine
