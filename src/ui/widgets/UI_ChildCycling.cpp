/*
 * Turns pages on and off around one remembered index, which Show sets and from which ShowNext and
 * CloseCurrent start. Show and CloseAll both go through ShowOnly, which visits the whole list and
 * so also hides the page shown before.
 */
#include "ui/widgets/UI_ChildCycling.h"

#include "platform/scene/Log.h"
#include "ui/widgets/Children.h"

namespace velmora {

void UI_ChildCycling::OnEnable() {
    if (collectOnEnabled) list = ChildrenOf(GetObject());
    if (showPageOneOnEnabled) Show(0);
}

void UI_ChildCycling::Show(int index) {
    currentPageIndex = index;
    if (HasPage(index)) ShowOnly(index);
}

void UI_ChildCycling::ShowNext() {
    // With three pages, 2 leads to 3, which names no page, so 0 is shown; the initial -1 leads to
    // 0 as well.
    Show(HasPage(currentPageIndex + 1) ? currentPageIndex + 1 : 0);
}

void UI_ChildCycling::CloseCurrent() {
    if (!HasPage(currentPageIndex)) currentPageIndex = 0;
    if (HasPage(currentPageIndex) && list[currentPageIndex]) list[currentPageIndex]->SetActive(false);
}

void UI_ChildCycling::ResetThis() {
    if (showPageOneOnEnabled) return Show(0);
    currentPageIndex = -1;
    CloseAll();
}

void UI_ChildCycling::ShowOnly(int index) {
    // An index of -1 matches no page, which is how CloseAll hides them all.
    for (int page = 0; HasPage(page); ++page) {
        if (list[page])
            list[page]->SetActive(page == index);
        else
            engine::Log::Error("UI_ChildCycling : {} - index at {} is null.", GetObject().name, page);
    }
}

}  // namespace velmora
