#pragma once

#include <vector>

#include "platform/scene/Component.h"

namespace velmora {

// Shows one page of a list at a time.
class UI_ChildCycling : public engine::Component {
public:
    std::vector<engine::Ref<engine::Object>> list;
    bool collectOnEnabled = false;  // the direct children become the pages
    bool showPageOneOnEnabled = false;
    int currentPageIndex = -1;

    // An index that names no page is remembered, but changes nothing on screen.
    void Show(int index);
    // After the last page comes the first.
    void ShowNext();
    void CloseCurrent();
    void CloseAll() { ShowOnly(-1); }
    void ResetThis();

private:
    void OnEnable() override;
    bool HasPage(int index) const { return index >= 0 && index < std::ssize(list); }
    void ShowOnly(int index);
};

}  // namespace velmora
