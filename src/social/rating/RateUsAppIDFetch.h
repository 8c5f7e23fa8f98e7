#pragma once

#include "core/app/AppID.h"
#include "platform/scene/Component.h"
#include "platform/services/RateDialog.h"

namespace velmora {

// Tells the platform's rating dialog which app's store page is ours.
class RateUsAppIDFetch : public engine::Component {
    void Awake() override {
        engine::RateDialog::current->appStoreId = engine::RateDialog::current->marketBundleId = AppID::GetAppID();
    }
};

}  // namespace velmora
