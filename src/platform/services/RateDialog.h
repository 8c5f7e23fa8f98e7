#pragma once

#include <memory>
#include <string>

#include "platform/scene/Event.h"

namespace engine {

// The platform's own way of asking for a rating in its store.
class RateDialog {
public:
    // The app installs one before the first scene is loaded.
    static inline std::shared_ptr<RateDialog> current;
    // The rating page was opened, by the game or from the prompt.
    static inline Event<> onRatingPageOpened;

    std::string appStoreId;
    std::string marketBundleId;

    virtual ~RateDialog() = default;

    // It may decide not to.
    virtual void ShowPrompt() = 0;
    virtual void OpenRatingPage() = 0;
};

}  // namespace engine
