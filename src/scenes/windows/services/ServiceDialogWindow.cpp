/*
 * Shows the dialog an outside service has open in one window of the game, filled afresh at each
 * change. Start and Dialogs::onChanged both lead to Refresh, which hides the window, rebuilds its
 * content from Dialogs::Current() and shows it again. An answer goes back through Dialogs::Answer
 * by the choice's name, from a button or the back key. AddServiceDialog builds the widgets and
 * must set uiPanel before Awake runs, since Awake subscribes to its events.
 */
#include "platform/scene/Stage.h"
#include "platform/services/Dialogs.h"
#include "scenes/Features.h"
#include "scenes/theme/Screen.h"
#include "ui/panels/UI_Switch.h"

namespace velmora {
namespace {

using engine::Dialogs;

constexpr float kLinePicture = 84;
constexpr float kLineBadge = 56;
// A dialog with 5 lines keeps its picture; with 6 the picture goes.
constexpr size_t kLinesBesideAPicture = 5;

// Draws whichever dialog an outside service has open.
class ServiceDialog : public engine::Component {
public:
    engine::Ref<UI_Panel> uiPanel;
    engine::Ref<engine::Label> title, text;
    engine::Ref<engine::Image> picture;
    engine::Ref<engine::Object> buttons, lines;

private:
    engine::Ref<UI_Panel> windowBeneath;

    void Awake() override {
        Dialogs::onChanged.Add(this, &ServiceDialog::Refresh);
        // A frame later, or the same key press would also close the window underneath.
        UI_Switch::onBackTap.Add(this, [this] {
            if (Dialogs::Current()) engine::Stage::Defer(this, Dismiss);
        });
        // A service's own dialog is not one of the game's windows: once it is gone, the back key goes on with the
        // window that had it before.
        uiPanel->OnTurnOn.Add(this, [this] {
            // The check keeps the panel from noting itself as the window beneath, or the back key
            // would be handed to the dialog that has just gone.
            if (UI_Switch::lastestShowUIPanel != uiPanel.Get()) windowBeneath = UI_Switch::lastestShowUIPanel;
        });
        uiPanel->OnTurnOff.Add(this, [this] {
            // If another panel has become the latest one meanwhile, it keeps the back key.
            if (UI_Switch::lastestShowUIPanel == uiPanel.Get()) UI_Switch::lastestShowUIPanel = windowBeneath;
        });
    }

    // Catches a dialog that was already open before Awake subscribed.
    void Start() override { Refresh(); }

    static void Dismiss() {
        // This runs deferred, so the dialog may have gone or changed since the key press and has
        // to be read again.
        const engine::Dialog* dialog = Dialogs::Current();
        // The back key counts as the last choice. A dialog without buttons stays open, as there is
        // no name to answer with.
        if (dialog && !dialog->buttons.empty()) Dialogs::Answer(dialog->buttons.back().name);
    }

    void Refresh() {
        // When no dialog is left, this hide is all that Refresh does.
        if (uiPanel->IsShown()) uiPanel->Hide();
        const engine::Dialog* dialog = Dialogs::Current();
        if (!dialog) return;

        title->SetText(dialog->title);
        text->SetText(dialog->text);
        picture->sprite = dialog->picture;
        // A long list needs the room more than the picture does.
        picture->GetObject().Parent()->SetActive(!dialog->picture.empty() &&
                                                 dialog->lines.size() <= kLinesBesideAPicture);
        for (const auto& old : buttons->Children()) old->SetActive(false);
        buttons->DestroyChildren();
        // Comparing addresses marks exactly one button as the main one, even if two choices are
        // alike: of three, the first is green and the others cream.
        for (const auto& choice : dialog->buttons) AddButton(choice, &choice == &dialog->buttons.front());
        for (const auto& old : lines->Children()) old->SetActive(false);
        lines->DestroyChildren();
        lines->SetActive(!dialog->lines.empty());
        for (const auto& line : dialog->lines) AddLine(line);
        uiPanel->Show();
    }

    // A card a line: its picture, its text, and for progress a bar with a tick once it is full, else a lock.
    void AddLine(const engine::Dialog::Line& line) {
        // Negative progress means a line without a bar; 0 still draws an empty bar.
        const bool hasBar = line.progress >= 0;
        const Widget card = Widget(*lines).Card("line").AsRow(20).Pad({18, 4});
        card.Icon(line.picture, kLinePicture);
        const Widget words = card.Column("words").Gap(2).Flex();
        words.Value("text", hasBar ? TextStyle::Heading : TextStyle::Body, line.text).Left();
        if (!hasBar) return;

        // Without the clamp a value of 1.2 would read 120%. The cast below drops the fraction, so
        // 0.375 reads 37%.
        const float progress = std::clamp(line.progress, 0.0f, 1.0f);
        const Widget fill = words.Bar("progress", line.isDone ? Tone::Gold : Tone::Teal, 34);
        fill.Get<engine::Image>().fillAmount = progress;
        fill.Parent()
            .Value("percent", TextStyle::Tag, fmt::format("{}%", static_cast<int>(progress * 100)))
            .Fill()
            .Untouchable();
        card.Icon(line.isDone ? "check" : "lock", kLineBadge);
    }

    void AddButton(const engine::Dialog::Choice& choice, bool isMain) {
        const Widget button = Widget(*buttons).Button(choice.name, isMain ? Tone::Green : Tone::Cream);
        button.Caption("caption").Get<engine::Label>().SetText(choice.label);
        // The name is copied, because the dialog that owns the choice may be gone by the time of
        // the tap.
        button.Get<engine::Button>().onClick.Add([name = choice.name] { Dialogs::Answer(name); });
    }
};

}  // namespace

void AddServiceDialog(Screen& screen) {
    auto window = screen.Window("ServiceDialog", {.tone = Tone::Grey,
                                                  .layer = Layer::Free,
                                                  .hasCloseButton = false,
                                                  .forceToTap = true,
                                                  .prewarm = false,
                                                  .sortingOrder = order::kServices});
    auto& dialog = window.Add<ServiceDialog>();
    dialog.uiPanel = window.Panel();
    dialog.title = window.Title();
    // Refresh switches the icon's parent on and off, so the icon has to sit directly in this row.
    dialog.picture = window.Body().Row("picture").Icon({}, 170);
    dialog.text = window.Body().Value("text", TextStyle::Body);
    dialog.lines = window.Body().Column("lines").Gap(8);
    window.Body().Pad({48, 100, 48, 12});
    dialog.buttons = window.Foot().Column("buttons").Gap(16);
}

}  // namespace velmora
