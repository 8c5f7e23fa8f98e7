/*
 * Keeps a chosen index into a list of options and builds the popup that changes it. Open creates a
 * canvas with a catch-all button and a sheet of rows; tapping a row closes the popup and then sets
 * the value. The popup reference doubles as the open state, and Close is safe to repeat because it
 * returns at once when that is empty.
 */
#include "platform/ui/Dropdown.h"

#include "platform/host/Screen.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Layout.h"
#include "platform/ui/ScrollList.h"

namespace engine {
namespace {

constexpr int kListSortingOrder = 30000;
constexpr float kBeyondAnyScreen = 100000;
constexpr float kListGap = 8;

}  // namespace

void Dropdown::SetOptions(std::vector<std::string> newOptions) {
    // The rows of an open list carry indexes into the old options, so the list has to go first.
    Close();
    options = std::move(newOptions);
    // Applies the old index to the new options, which may clamp it, and refreshes the caption
    // without an event.
    SetValueWithoutNotify(value);
}

void Dropdown::SetValue(int index) {
    const int before = value;
    SetValueWithoutNotify(index);
    // Compares after clamping: with 3 options and 2 chosen, asking for 7 gives 2 again and no
    // event.
    if (value != before) onValueChanged(value);
}

void Dropdown::SetValueWithoutNotify(int index) {
    // The lower bound is applied last, so an empty list gives 0 rather than -1. The value is then
    // no valid index, hence the test below.
    value = std::max(std::min(index, static_cast<int>(options.size()) - 1), 0);
    if (caption) caption->SetText(options.empty() ? "" : options[value]);
}

void Dropdown::Open() {
    if (popup || options.empty()) return;
    popup = AddRect(GetObject(), "list").Fill().GetObject();
    popup->Add<Canvas>(kListSortingOrder).overrideSorting = true;
    AddRect(*popup, "outside", Vec2(kBeyondAnyScreen)).GetObject().Add<Button>().onClick.Add(this, &Dropdown::Close);

    // It opens towards the roomier half of the screen.
    const bool opensUp = UiRect::Of(GetObject())->ScreenRect().Center().y < static_cast<float>(Screen::Height()) / 2;
    UiRect& sheet = AddRect(*popup, "sheet");
    // Both anchors lie on the edge that it opens from, so the sheet is as wide as the dropdown;
    // the opposite pivot makes it grow away from there.
    sheet.anchorMin = opensUp ? anchor::kTopLeft : anchor::kBottomLeft;
    sheet.anchorMax = opensUp ? anchor::kTopRight : anchor::kBottomRight;
    sheet.pivot = opensUp ? anchor::kBottom : anchor::kTop;
    sheet.offset.y = opensUp ? kListGap : -kListGap;

    ScrollList& list = AddList(sheet.GetObject());
    Object& rows = list.content->GetObject();
    for (int index = 0; index < std::ssize(options); ++index) AddRow(rows, index);
    list.ScrollTo(rows.Child(static_cast<size_t>(value)));
}

ScrollList& Dropdown::AddList(Object& sheet) {
    sheet.Add<Image>(listStyle.box);
    sheet.Add<Stack>(Stack::Direction::Column, 0, listStyle.padding).alignX = Align::Stretch;

    UiRect& view = AddRect(sheet, "view");
    view.maxSize.y = listStyle.maxHeight;
    ScrollList& list = view.GetObject().Add<ScrollList>();
    list.content = AddRect(view.GetObject(), "rows");
    list.content->GetObject().Add<Stack>().alignX = Align::Stretch;
    return list;
}

void Dropdown::AddRow(Object& rows, int index) {
    Object& row = AddRect(rows, "option" + std::to_string(index), {0, listStyle.rowHeight}).GetObject();
    if (index == value) row.Add<Image>(listStyle.chosenRow);
    row.Add<Button>().onClick.Add(this, [this, index] {
        // Closed before the value is set, so that listeners find the list gone and may open it
        // again or replace the options.
        Close();
        SetValue(index);
    });
    Object& text = AddRect(row, "text").Fill({listStyle.padding, 0}).GetObject();
    text.Add<Label>(options[index], listStyle.fontSize).color = listStyle.textColor;
}

void Dropdown::Close() {
    if (!popup) return;
    popup->SetActive(false);
    // The reference is cleared before Destroy is called, so IsOpen is already false by then.
    std::exchange(popup, nullptr)->Destroy();
}

}  // namespace engine
