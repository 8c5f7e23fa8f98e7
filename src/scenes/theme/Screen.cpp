#include "scenes/theme/Screen.h"

#include <fmt/format.h>
#include <stdexcept>
#include "platform/host/Screen.h"
#include "platform/ui/ScrollList.h"
#include "scenes/theme/ScrollCue.h"
#include "scenes/theme/UiMotion.h"
#include "ui/panels/UI_Prewarm.h"
#include "ui/panels/UI_Switch.h"

namespace velmora {
namespace {

namespace anchor = engine::anchor;

constexpr float kDialogWidth = 920;
constexpr float kDialogBottom = 30;
constexpr float kSheetWidth = 1040;
constexpr float kRibbonRise = 62;  // above the card's top edge
constexpr float kSheetTop = theme::kClearOfWallets + kRibbonRise;
constexpr float kSheetBottom = 24;
constexpr float kLeeway = 0.5f;      // units of a body over its room that need no scrolling
constexpr float kLeastYield = 0.4f;  // of its own height, for a part of a dialog that gives way in a short window
constexpr std::array kLayerOrders{order::kBaseWindows, order::kPopups, order::kTopWindows, order::kFreeWindows};

void AddRibbon(const Widget& frame, const WindowStyle& style) {
    const theme::Shades& shades = theme::ShadesOf(style.tone);
    const Widget ribbon =
        frame.Overlay("ribbon").Anchor(anchor::kTop, {0, kRibbonRise}).MinSize(560, 0).MaxSize(680).Height(128);
    for (const float side : {-1.0f, 1.0f}) {
        ribbon.Child("tail")
            .Anchor({(side + 1) / 2, 0.5f}, {side * 46, -16})
            .Size(120, 96)
            .Ground({.radius = 26, .fill = shades.lip, .border = 5, .borderColor = shades.line})
            .Tilt(side * -7);
    }
    const Widget face = ribbon.Row("face").Height(128).Ground(theme::ButtonBox(style.tone)).Pad({40, 4, 40, 18});
    face.Caption("title", style.title, TextStyle::Title);
}

void AddDim(const Widget& root, float strength) {
    const Widget dim = root.Child("dim").Fill().Ground({.fill = theme::kDim.WithAlpha(strength)});
    dim.Add<engine::Group>();
    dim.Add<UiMotion>(UiMotion::Kind::FadeIn);
}

// A dialog stands in the middle of the screen, but never up among the wallets, which are drawn over the windows of the
// lowest layer and would meet the ribbon of any other; in a short window it moves down out of their way. One taller
// than the room that is left first shrinks the parts of its body that may give way, then lets its body scroll rather
// than leave the screen, seen through the inside of the card's border, so that no row runs over the border or the lip.
class ClearOfWallets : public engine::Component {
public:
    struct Yielding {
        engine::Ref<engine::UiRect> part;
        float height;  // its own
    };

    engine::Ref<engine::UiRect> frame;
    engine::Ref<engine::UiRect> body;
    std::vector<Yielding> yielding;

private:
    void Awake() override { Fit(); }
    void Update() override { Fit(); }
    void Fit() {
        const float canvasHeight = static_cast<float>(engine::Screen::Height()) / engine::Canvas::ScreenScale();
        engine::UiRect& view = *GetObject().Get<engine::UiRect>();
        engine::Edges& inset = frame->GetObject().Get<engine::Stack>()->padding;
        const float foot = frame->Size().y - view.Size().y - inset.top - inset.bottom;
        const float room = std::max(canvasHeight - kSheetTop - kDialogBottom - foot, 0.0f);

        const float whole = body->Size().y + Given();
        const float taken = std::clamp(whole - room, 0.0f, Spare());
        Give(taken);
        const bool scrolls = whole - taken > room + kLeeway;
        const engine::BoxStyle box = theme::WindowBox();
        inset.top = scrolls ? box.border : 0;
        inset.bottom = scrolls ? box.border + box.lip : 0;
        view.maxSize.y = std::max(room - inset.top - inset.bottom, 0.0f);

        const float top = (canvasHeight - frame->Size().y) / 2;
        frame->nudge.y = -std::max(kSheetTop - top, 0.0f);
    }

    // What the yielding parts give up now, and the most that they can.
    float Given() const {
        float given = 0;
        for (const auto& [part, height] : yielding) given += height - part->size.y;
        return given;
    }
    float Spare() const {
        float spare = 0;
        for (const auto& each : yielding) spare += each.height * (1 - kLeastYield);
        return spare;
    }
    // Each gives in proportion to its height, and is drawn smaller to match.
    void Give(float units) {
        const float share = units > 0 ? units / Spare() : 0;
        for (const auto& [part, height] : yielding) {
            const float scale = 1 - (1 - kLeastYield) * share;
            part->size.y = height * scale;
            part->GetObject().SetLocalScale(scale);
        }
    }
};

void BuildDialog(const Widget& root) {
    AddDim(root, theme::kDim.a);
    const Widget frame = root.Column("frame").Width(kDialogWidth).Ground(theme::WindowBox()).PopIn();
    const Widget view = frame.Child("bodyScroll");
    const Widget body = view.Column("body").Pad({48, 100, 48, 60});
    view.Add<engine::ScrollList>().content = body;
    AddScrollCue(view);
    auto& fit = view.Add<ClearOfWallets>();
    fit.frame = frame.Rect();
    fit.body = body.Rect();
}

void BuildSheet(const Widget& root) {
    AddDim(root, theme::kDim.a);
    const Widget frame = root.Column("frame").Fill({0, kSheetTop, 0, kSheetBottom}).Ground(theme::WindowBox());
    frame.Rect().anchorMin.x = frame.Rect().anchorMax.x = 0.5f;
    frame.Width(kSheetWidth).Add<UiMotion>(UiMotion::Kind::SlideUp);
    frame.Column("body").Flex().Gap(16).AlignY(engine::Align::Start).Pad({28, 88, 28, 36});
}

void BuildStage(const Widget& root) {
    AddDim(root, 0.86f);
    root.Column("frame").Width(kDialogWidth).PopIn().Column("body").Gap(36);
}

}  // namespace

Widget Window::CloseWith(Widget button) const {
    Panel().closeButtons.push_back(button);
    return button;
}

void Window::GiveWay(const Widget& part) const {
    auto* fit = Frame().Find("bodyScroll").Object().Get<ClearOfWallets>();
    if (!fit || part.Rect().size.y <= 0) throw std::logic_error(part.Object().name + " cannot give way in its window");
    fit->yielding.push_back({part.Rect(), part.Rect().size.y});
}

Widget Window::Foot() const {
    // Its own child only: tiles in the body have feet of their own.
    const Widget frame = Frame();
    for (const auto& child : frame.Object().Children()) {
        if (child->name == "foot") return Widget(*child);
    }
    return frame.Column("foot").Gap(14).Pad({48, 0, 48, 60});
}

Widget Window::AddCross(std::string name) const {
    return AddCrossTo(Frame(), std::move(name)).Anchor(anchor::kTopRight, {10, 40});
}

Widget Window::AddCrossTo(const Widget& parent, std::string name) const {
    const Widget cross = parent.IconButton(std::move(name), Tone::Red, "cross");
    cross.Get<engine::Image>().box.radius = theme::kTapSize;
    cross.Find("gloss").Hidden();
    // A bare window that stands a cross somewhere of its own hides the crosses behind it, as a card does.
    closes->Cover(Panel());
    closes->AddCross(Panel(), cross.Object());
    return cross;
}

Screen::Screen(std::string sceneName) : root(engine::Object::Make(std::move(sceneName))) {}

Widget Screen::Canvas(std::string name, int sortingOrder) const {
    const Widget canvas(root->AddChild(std::move(name)));
    canvas.Add<engine::Canvas>(sortingOrder);
    return canvas;
}

Widget Screen::CanvasAt(int sortingOrder) {
    if (!windowCanvases.contains(sortingOrder)) windowCanvases.emplace(sortingOrder, Canvas("Windows", sortingOrder));
    return windowCanvases.at(sortingOrder);
}

Window Screen::Window(std::string name, const WindowStyle& style) {
    const int sortingOrder = style.sortingOrder.value_or(kLayerOrders[static_cast<size_t>(style.layer)]);
    const Widget holder = CanvasAt(sortingOrder).Child(std::move(name)).Fill();
    const Widget visualRoot = holder.Child("root").Fill().Hidden();
    const velmora::Window window(holder, Closes());

    auto& panel = holder.Add<UI_Panel>();
    panel.panel = visualRoot;
    // The window's own code hears a click before the click closes it.
    panel.wakeOrder = 1;
    panel.OnTurnOn.Add([&object = holder.Object()] { object.SetSiblingIndex(object.Parent()->ChildCount()); });
    Enrol(panel, style);

    switch (style.shape) {
        case Shape::Dialog: BuildDialog(visualRoot); break;
        case Shape::Sheet: BuildSheet(visualRoot); break;
        case Shape::Stage: BuildStage(visualRoot); break;
        case Shape::Bare: visualRoot.Child("frame").Fill().Child("body").Fill(); return window;
    }
    Closes().Cover(panel);
    if (style.shape == Shape::Stage) return window;
    AddRibbon(window.Frame(), style);
    if (style.hasCloseButton) window.CloseWith(window.AddCross("closeButton"));
    return window;
}

void Screen::Enrol(UI_Panel& panel, const WindowStyle& style) {
    UI_Switch& layers = Switch();
    if (style.layer == Layer::Base) layers.uiPanelsLayer1.emplace_back(panel);
    if (style.layer == Layer::Popup) layers.uiPanelsLayer2.emplace_back(panel);
    if (style.layer == Layer::Top) layers.uiPanelsLayer3.emplace_back(panel);
    if (style.forceToTap) layers.uiPanelsForceToTap.emplace_back(panel);
    // The back key may be unable to close these, and the quit window would open behind them.
    if (style.forceToTap || style.layer == Layer::Free) layers.objsCannotExitGamePanel.push_back(panel.panel);
    if (!style.announced) layers.uiPanelNotFireEvent.emplace_back(panel);
    if (style.prewarm) Prewarm().uI_Panels.emplace_back(panel);
    panel.ExcludeFromListCount = !style.counted;
    panels.emplace_back(panel);
}

engine::Ref<UI_Panel> Screen::FindPanel(std::string_view windowName) const {
    const auto found =
        std::ranges::find_if(panels, [&](const auto& panel) { return panel->GetObject().name == windowName; });
    if (found == panels.end()) ThrowMissing(windowName);
    return *found;
}

void Screen::ThrowMissing(std::string_view what) const {
    throw std::logic_error(fmt::format("{} is wired to {}, which it does not have", root->name, what));
}

void Screen::LinkPanel(engine::Ref<UI_Panel>& field, std::string windowName) {
    Later([this, &field, windowName = std::move(windowName)] { field = FindPanel(windowName); });
}

UI_Switch& Screen::Switch() {
    if (!uiSwitch) uiSwitch = Add<UI_Switch>("UI_Switch");
    return *uiSwitch;
}

CloseOnTop& Screen::Closes() {
    if (!closes) closes = Add<CloseOnTop>("CloseOnTop");
    return *closes;
}

UI_Prewarm& Screen::Prewarm() {
    if (prewarm) return *prewarm;
    const Widget canvas = Canvas("UI_Prewarm", order::kLoading - 1);
    prewarm = canvas.Add<UI_Prewarm>();
    prewarm->objScreenBlock = canvas.Child("objScreenBlock").Fill().Ground({.fill = theme::kDim}).Hidden();
    return *prewarm;
}

engine::ObjectPtr Screen::Finish() {
    for (const auto& wire : std::exchange(pendingWiring, {})) wire();
    return std::move(root);
}

}  // namespace velmora
