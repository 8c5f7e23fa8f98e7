#pragma once

#include "platform/services/RateDialog.h"

namespace velmora {

// A rating prompt that asks once a run. Its rating page is the link "links.storePage", or a note when there is none.
class TestRateDialog : public engine::RateDialog {
public:
    void ShowPrompt() override;
    void OpenRatingPage() override;

private:
    bool hasAsked = false;
};

}  // namespace velmora
