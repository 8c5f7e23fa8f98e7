/*
 * Acts once loading has completed: one helper destroys the object it kept across scenes, the other
 * gives its object a canvas if it has none, since the sorting order is set on a canvas.
 */
#include "ui/panels/LoadingHelpers.h"

#include "core/loading/LoadingController.h"
#include "platform/scene/Stage.h"
#include "platform/ui/Canvas.h"

namespace velmora {

void UI_Prewarm_Helper_Loading::Awake() {
    engine::Stage::KeepAcrossScenes(GetObject());
    LoadingController::onLoadingCompleted.Add(this, [this] { GetObject().Destroy(); });
}

void UISortingHelperLoading::Awake() {
    LoadingController::onLoadingCompleted.Add(this, [this] {
        auto& canvas = GetObject().GetOrAdd<engine::Canvas>();
        canvas.overrideSorting = true;
        canvas.sortingOrder = sortingOrder;
    });
}

}  // namespace velmora
