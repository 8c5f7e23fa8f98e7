/*
 * Builds the window in which a structure's manager is hired. Structure_Manager is given the
 * description, the two skill texts, the costs and the buttons as fields, while the portrait and
 * the name are filled by a handler on its onOpen event. The foot holds three widgets in one place:
 * an offer within reach, one that costs too much, and a note that the manager is hired.
 */
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Label.h"
#include "scenes/Features.h"
#include "scenes/theme/Screen.h"
#include "scenes/world/ManagerFigure.h"
#include "ui/panels/UI_Panel.h"
#include "world/managers/Structure_Manager.h"
#include "world/structures/StructuresData.h"

namespace velmora {
namespace {

// Returns the text that describes the skill.
Widget AddSkill(Widget body, std::string name, engine::Sprite icon, std::string_view heading) {
    // The card gets a name of its own, such as passiveDescCompCard, because the plain name goes to
    // the text inside it. The sum makes a copy, which leaves `name` whole for the move below.
    const Widget row = body.Card(name + "Card").AsRow().Pad({24, 18, 24, 26});
    row.Icon(std::move(icon), 104);
    const Widget texts = row.Column().Gap(0).Flex();
    texts.Text("heading", heading, TextStyle::Heading).FontSize(44).Left();
    return texts.Value(std::move(name), TextStyle::Small).FontSize(36).Left();
}

Widget AddHireButton(Widget slot, std::string name, Tone tone, Structure_Manager& hire) {
    const Widget button = slot.Button(std::move(name), tone, "txt_panel_manager_hire_00").Width(560);
    button.Icon("coin", 68);
    hire.txtCost.push_back(button.Caption("txtCost"));
    return button;
}

}  // namespace

void AddHireWindow(Screen& screen) {
    auto window = screen.Window("Structure_Manager", {.title = "txt_panel_manager_title_00", .tone = Tone::Orange});
    auto& hire = window.Add<Structure_Manager>();
    hire.uiPanel = window.Panel();

    const Widget body = window.Body();
    const Widget showcase = body.Showcase("portrait", {}, 300);
    // The skills are what the manager is hired for: in a short window the portrait makes room for them.
    window.GiveWay(showcase.Parent());
    auto& portrait = showcase.Get<engine::Image>();
    auto& name = body.Value("txtManagerName", TextStyle::Heading).FontSize(58).Get<engine::Label>();
    // The handler keeps references to the image and the label. Both belong to this window, as does
    // `hire`, and must not be removed while the event can still fire.
    hire.onOpen.Add([&portrait, &name](const StructuresData& structure) {
        portrait.sprite = ManagerPortrait(structure);
        name.SetText(structure.m_displayName());
    });

    hire.txtManagerDesc = body.Value("txtManagerDesc", TextStyle::Body);
    hire.passiveDescComp = AddSkill(body, "passiveDescComp", "gear", "txt_panel_manager_passive_00");
    hire.activeDescComp = AddSkill(body, "activeDescComp", "bolt", "txt_panel_manager_active_00");

    body.Pad({48, 100, 48, 12});
    const Widget slot = window.Foot().Overlay("offer").Height(theme::kButtonHeight);
    // AddHireButton appends to txtCost, so the order of these calls matters: index 0 is the gold
    // button's cost, index 1 the grey one's.
    const Widget enough = AddHireButton(slot, "btnEnough", Tone::Gold, hire);
    const Widget notEnough = AddHireButton(slot, "btnNotEnough", Tone::Grey, hire);
    const Widget hired = slot.Well("objHired").AsRow(14);
    hired.Icon("check", 64);
    hired.Text("caption", "txt_panel_manager_hired_00", TextStyle::Heading).Tint(theme::kGood);

    hire.objEnough = enough;
    hire.btnEnough = enough;
    hire.objNotEnough = notEnough;
    hire.btnNotEnough = notEnough;
    hire.objHired = hired;
}

}  // namespace velmora
