#pragma once

#include <string>
#include <vector>

#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Label.h"

namespace engine {

// A button that opens a scrolling list of options above everything else. The list is built on each opening, as a
// child "list" with rows "option0", "option1"...; a tap anywhere else closes it.
class Dropdown : public Button {
public:
    struct ListStyle {
        BoxStyle box{.radius = 24};
        BoxStyle chosenRow{.radius = 16, .fill = {0, 0, 0, 0.12f}};
        Color textColor{0, 0, 0, 1};
        float fontSize = 40;
        float rowHeight = 110;
        float maxHeight = 720;
        float padding = 12;
    };

    Ref<Label> caption;  // shows the chosen option
    ListStyle listStyle;
    Event<int> onValueChanged;  // also when set from code

    const std::vector<std::string>& Options() const { return options; }
    void SetOptions(std::vector<std::string> newOptions);
    int Value() const { return value; }
    void SetValue(int index);
    void SetValueWithoutNotify(int index);

    bool IsOpen() const { return static_cast<bool>(popup); }
    void Open();
    void Close();

private:
    void OnDisable() override { Close(); }
    void OnActivate() override { Open(); }
    ScrollList& AddList(Object& sheet);
    void AddRow(Object& rows, int index);

    std::vector<std::string> options;
    int value = 0;
    Ref<Object> popup;
};

}  // namespace engine
