#pragma once

#include <map>
#include <optional>
#include <source_location>

#include "scenes/theme/CloseOnTop.h"
#include "scenes/theme/Widget.h"
#include "ui/panels/UI_Panel.h"

namespace velmora {

class UI_Prewarm;
class UI_Switch;

// Opening a window closes the others of its layer and of the layers above. A free window closes nothing and is closed
// by nothing. They are drawn in this order too, and within a layer the last one opened is in front.
enum class Layer { Base, Popup, Top, Free };

enum class Shape {
    Dialog,  // a cream card in the middle, as high as its content
    Sheet,   // a cream card from under the wallets to the bottom: for a List
    Stage,   // no card: the body is a column in the middle of the dimmed screen, for reveals
    Bare,    // nothing but an empty body the size of the screen, which lets touches through
};

struct WindowStyle {
    std::string_view title = {};  // a term; empty when code writes it, or on a shape without a ribbon
    Tone tone = Tone::Teal;       // of the ribbon
    Layer layer = Layer::Popup;
    Shape shape = Shape::Dialog;
    bool hasCloseButton = true;  // "closeButton", on the shapes with a ribbon; it hides the window
    bool forceToTap = false;     // the back key leaves it open
    bool prewarm = true;
    bool counted = true;                   // by UI_Panel::IsNoPanelOpen
    bool announced = true;                 // to the camera, which holds still under it
    std::optional<int> sortingOrder = {};  // to be drawn somewhere other than with its layer
};

// One window while it is being built: an object that stays active and carries the behaviour, over a hidden root.
class Window {
public:
    template <class T>
    T& Add(std::source_location place = std::source_location::current()) const {
        return holder.Object().AddAt<T>(place);
    }

    UI_Panel& Panel() const { return holder.Get<UI_Panel>(); }
    // The whole screen, shown and hidden with the window.
    Widget Root() const { return holder.Find("root"); }
    // The card, for things pinned to its edge.
    Widget Frame() const { return holder.Find("frame"); }
    Widget Body() const { return holder.Find("body"); }
    // A dialog's column under its body and outside the body's scroll, for the main button: it stays in view when the
    // body has to scroll in a short window.
    Widget Foot() const;
    Widget Title() const { return holder.Find("title"); }
    Widget CloseButton() const { return holder.Find("closeButton"); }

    // A part of a dialog's body, such as its big picture, that shrinks in a short window before the body has to
    // scroll. It needs a height of its own.
    void GiveWay(const Widget& part) const;

    // The button hides the window, besides whatever else it does.
    Widget CloseWith(Widget button) const;
    // The same cross as CloseButton(), left for the window's own code to answer.
    Widget AddCross(std::string name) const;
    // That cross in a place of the window's own, such as a header row. It too shows only while its window is in front.
    Widget AddCrossTo(const Widget& parent, std::string name) const;

private:
    friend class Screen;

    Window(Widget holder, CloseOnTop& closes) : holder(holder), closes(closes) {}

    Widget holder;
    engine::Ref<CloseOnTop> closes;
};

// A scene while it is being built. The whole tree is asleep until Finish, so features can be added in any order.
class Screen {
public:
    explicit Screen(std::string sceneName);

    engine::Object& Root() const { return *root; }

    // An object of its own for a component that has no picture.
    template <class T>
    T& Add(std::string name, std::source_location place = std::source_location::current()) const {
        return root->AddChild(std::move(name)).AddAt<T>(place);
    }
    Widget Canvas(std::string name, int sortingOrder) const;
    velmora::Window Window(std::string name, const WindowStyle& style);

    // The first T in the scene so far. Like FindPanel, it throws when there is none.
    template <class T>
    engine::Ref<T> Find() const {
        T* found = root->GetInChildren<T>(true);
        if (!found) ThrowMissing(typeid(T).name());
        return found;
    }
    // The UI_Panel of the window with that name.
    engine::Ref<UI_Panel> FindPanel(std::string_view windowName) const;

    // For wiring between features: these wait until every feature has been built.
    void Later(std::function<void()> wire) { pendingWiring.push_back(std::move(wire)); }
    template <class T>
    void Link(engine::Ref<T>& field) {
        Later([this, &field] { field = Find<T>(); });
    }
    void LinkPanel(engine::Ref<UI_Panel>& field, std::string windowName);

    UI_Switch& Switch();

    engine::ObjectPtr Finish();

private:
    [[noreturn]] void ThrowMissing(std::string_view what) const;
    Widget CanvasAt(int sortingOrder);
    UI_Prewarm& Prewarm();
    CloseOnTop& Closes();
    void Enrol(UI_Panel& panel, const WindowStyle& style);

    engine::ObjectPtr root;
    std::map<int, Widget> windowCanvases;
    std::vector<engine::Ref<UI_Panel>> panels;
    std::vector<std::function<void()>> pendingWiring;
    engine::Ref<UI_Switch> uiSwitch;
    engine::Ref<UI_Prewarm> prewarm;
    engine::Ref<CloseOnTop> closes;
};

}  // namespace velmora
