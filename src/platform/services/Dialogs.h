#pragma once

#include <functional>
#include <string>
#include <vector>

#include "platform/scene/Event.h"

namespace engine {

// A question that an outside service puts to the player. Its texts are already in the player's language.
struct Dialog {
    struct Choice {
        std::string name;  // of its button: "ServiceDialog/<name>"
        std::string label;
    };

    // One entry of a list that the dialog shows under its text: an achievement, a product's reward.
    struct Line {
        std::string picture;  // a sprite key
        std::string text;
        float progress = -1;  // from 0 to 1, or below 0 for a line without a bar
        bool isDone = false;  // ticked rather than locked, for a line with a bar
    };

    std::string title;
    std::string text;
    std::vector<Choice> buttons;  // the first is the main one; the back key answers with the last
    std::function<void(const std::string& name)> onAnswer{};
    std::string picture{};  // a sprite key
    std::vector<Line> lines{};
};

// The system's own dialogs, which lie above the whole game. They are shown one at a time, in the order asked, by
// whichever window listens to onChanged.
class Dialogs {
public:
    static inline Event<> onChanged;

    static void Show(Dialog dialog);
    // Null when none is waiting for an answer.
    static const Dialog* Current();
    // Closes the current dialog and then tells its asker.
    static void Answer(std::string name);
};

}  // namespace engine
