/*
 * Builds the news window and the window that lists other games, and stores their widgets in the
 * components that run them. The news window holds two views in one body, the news itself and the
 * patch notes, of which the second starts hidden. BuildNewsWindow creates both views first and
 * then has one helper fill each. The other games come from a table, with one card per entry.
 */
#include "scenes/Features.h"
#include "scenes/windows/social/SocialWidgets.h"
#include "social/news/Other_Games_Panel.h"
#include "social/news/Whats_New_Panel.h"

namespace velmora {
namespace {

// The name does four jobs: it is the text on the card, the key in panel.games, and part of both
// the widget's name and the term of the pitch. "Maspor" gives "btnMaspor" and "txt_game_Maspor",
// so a renamed or added game needs a matching term.
struct OtherGame {
    const char* name;
    const char* picture;
    Tone tone;
};
// The count is part of the type. Raising it without adding an entry would leave a game whose name
// and picture are null.
constexpr std::array<OtherGame, 6> kOtherGames{{{"Drovelmark", "emoji:🐑", Tone::Blue},
                                                {"Quindle", "emoji:🕯️", Tone::Violet},
                                                {"Maspor", "emoji:🍄", Tone::Green},
                                                {"Tirrelon", "emoji:🚂", Tone::Gold},
                                                {"Voskinar", "emoji:🐉", Tone::Orange},
                                                {"Bellcrest", "emoji:🏰", Tone::Teal}}};

void AddBanner(const Widget& parent) {
    const Widget banner = parent.Card("banner", Tone::Blue).Gap(0);
    const Widget rides = banner.Row("rides").Gap(0);
    rides.Icon("model:ST07", 230);
    rides.Icon("model:ST02", 290).Bob();
    rides.Icon("model:ST03", 230);
    banner.Caption("welcome", "txt_news_welcome", TextStyle::Title);
    banner.Caption("line", "txt_news_body", TextStyle::Tag);
}

// Takes the window's foot as well as the view, because the main button goes outside the body.
// Hiding the view therefore does not hide that button.
void BuildNewsView(const Widget& view, const Widget& foot, Whats_New_Panel& news) {
    AddBanner(view);

    const Widget invite = view.Well("invite").AsRow(16).Pad({20, 16});
    invite.Icon("friends", 120);
    invite.Text("pitch", "txt_news_invite").Left().Flex();
    news.btnInviteFriend = invite.Button("btnInviteFriend", Tone::Orange, "txt_invite_button");

    const Widget menu = view.Grid("menu", 2).Gap(theme::kSmallGap);
    news.btnPatchNotes = AddMenuButton(menu, "btnPatchNotes", "emoji:📜", "txt_news_patch_notes");
    news.btnOtherGames = AddMenuButton(menu, "btnOtherGames", "emoji:🎲", "txt_social_other_games");

    // With the prefix "btn" the shared helper names the buttons btnFacebook, btnInstagram and
    // btnTwitter, like the fields they go to.
    const PageButtons pages = AddPageButtons(view, "btn");
    news.btnFacebook = pages.social;
    news.btnInstagram = pages.photos;
    news.btnTwitter = pages.microblog;
    // The gem is a child of the photo page's button, so it stays on its corner, but it is stored
    // separately so that it can be hidden once there is no reward to show.
    news.objInstagramReward =
        pages.photos.Icon("gem", 76).Named("objInstagramReward").Anchor(engine::anchor::kTopRight, {6, 18}).Pulse();

    // Below the body, so that it stays in view where a short screen scrolls the body.
    news.btnWhatsNewsClose = foot.PrimaryButton("btnWhatsNewsClose", "txt_news_play");
}

void BuildPatchNotesView(const Widget& view, Whats_New_Panel& news) {
    view.Row("picture").Icon("emoji:📜", 150).Bob();
    news.txtPatchNotesVersion = view.Value("txtPatchNotesVersion", TextStyle::Heading);
    news.txtPatchNotesNote = view.Well().Value("txtPatchNotesNote", TextStyle::Body).Left();
    // Set through the stored text component, so it has to come after the assignment above.
    news.txtPatchNotesNote->lineSpacing = 1.2f;

    const Widget buttons = view.Row("buttons");
    news.btnPatchNotesEmailUs = buttons.Button("btnPatchNotesEmailUs", Tone::Orange, "txt_social_email").Flex();
    news.btnPatchNotesClose = buttons.PrimaryButton("btnPatchNotesClose", "txt_news_back").Flex();
}

void BuildNewsWindow(Screen& screen) {
    // It may open as the world spawns, when the prewarm would close it again.
    auto window = screen.Window(
        "Whats_New_Panel", {.title = "txt_news_title", .tone = Tone::Pink, .layer = Layer::Base, .prewarm = false});
    auto& news = window.Add<Whats_New_Panel>();
    news.uiPanel = window.Panel();

    const Widget body = window.Body().Pad({36, 92, 36, 48});
    const Widget newsView = body.Column("objWhatNewsPanel").Gap(18);
    // Starts hidden, so that the window opens on the news. The panel gets both columns and can
    // swap them.
    const Widget notesView = body.Column("objPatchNotesPanel").Hidden();
    news.objWhatNewsPanel = newsView;
    news.objPatchNotesPanel = notesView;
    BuildNewsView(newsView, window.Foot(), news);
    BuildPatchNotesView(notesView, news);
}

void BuildOtherGamesWindow(Screen& screen) {
    // Off the prewarm, since closing it opens another window.
    auto window =
        screen.Window("Other_Games_Panel", {.title = "txt_other_games_title", .tone = Tone::Violet, .prewarm = false});
    auto& panel = window.Add<Other_Games_Panel>();
    panel.uiPanel = window.Panel();

    const Widget grid = window.Body().Grid("games", 2);
    for (const OtherGame& game : kOtherGames) {
        const Widget card = grid.Card(fmt::format("btn{}", game.name)).AsButton().Gap(4).AlignY(engine::Align::Start);
        card.Row("cover").Height(190).Ground(theme::CardBox(game.tone)).Icon(game.picture, 136);
        card.Value("name", TextStyle::Heading, game.name);
        // Wrapping is off, so a long translation stays on one line and cannot make its card taller
        // than its neighbour.
        card.Text("pitch", fmt::format("txt_game_{}", game.name), TextStyle::Small).Wrap(false);
        // Pairs each card with its game's name, in the order of the table, so the panel can tell
        // from the entry which game was tapped.
        panel.games.push_back({game.name, card});
    }
}

}  // namespace

void AddNewsWindows(Screen& screen) {
    BuildNewsWindow(screen);
    BuildOtherGamesWindow(screen);
}

}  // namespace velmora
