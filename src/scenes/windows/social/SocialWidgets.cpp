/*
 * Makes the button shapes that several social windows share. The functions build widgets and
 * return them without keeping any state; the caller stores the result in its own component.
 */
#include "scenes/windows/social/SocialWidgets.h"

namespace velmora {

Widget AddMenuButton(const Widget& parent, std::string name, engine::Sprite icon, std::string_view term) {
    const Widget button = parent.Card(std::move(name)).AsRow(16).Pad({20, 6, 12, 16}).AsButton().Height(128);
    button.Icon(std::move(icon), 72);
    button.Text("caption", term).FontSize(38).Left().Flex();
    return button;
}

Widget AddButtonFace(const Widget& button, std::string name, Tone tone, std::string_view term) {
    // The face fills its button, so several faces added to one button cover each other and the
    // caller has to hide all but one.
    const Widget face = button.Row(std::move(name)).Fill().Ground(theme::ButtonBox(tone)).Pad({20, 4, 20, 16});
    face.Caption("caption", term);
    return face;
}

PageButtons AddPageButtons(const Widget& parent, std::string_view namePrefix) {
    parent.Section("follow", "txt_social_follow_us");
    const Widget row = parent.Grid("pages", 3);
    const auto add = [&](std::string_view name, Tone tone, engine::Sprite icon, std::string_view term) {
        // The widget's name is the prefix plus the page, so "btnFollow" and "Twitter" give
        // "btnFollowTwitter".
        const Widget button = row.Button(fmt::format("{}{}", namePrefix, name), tone).AsColumn(0).Pad({8, 16, 8, 22});
        button.Row("picture").Icon(std::move(icon), 76);
        button.Caption("caption", term).FontSize(38);
        return button;
    };
    // Braced initialisers run from left to right, so this order sets both the places in the grid
    // and the fields of PageButtons: social, photos, microblog. Swapping two entries would send
    // taps to the wrong page.
    return {add("Facebook", Tone::Teal, "emoji:🎪", "txt_social_page"),
            add("Instagram", Tone::Orange, "emoji:🖼️", "txt_social_photos"),
            add("Twitter", Tone::Pink, "emoji:📣", "txt_social_microblog")};
}

}  // namespace velmora
