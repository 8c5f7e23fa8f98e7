/*
 * Builds four windows: inviting friends, connecting to the network, following the photo page and
 * collecting the pre-registration gift. Each builder makes its window, adds the component that
 * runs it and stores the widgets in that component's fields. Where a window has more than one
 * state, all the looks are built at once and the later ones start hidden. The three windows that
 * give a reward also pass their component's onRewardSendPosition to FlyRewardsFrom.
 */
#include "scenes/Features.h"
#include "scenes/hud/Counters.h"
#include "scenes/sounds/Sounds.h"
#include "scenes/windows/rewards/RewardWidgets.h"
#include "scenes/windows/social/SocialWidgets.h"
#include "social/invites/Invite_Friends_Panel.h"
#include "social/network/Connect_Panel.h"
#include "social/network/Instagram_Connect_Panel.h"
#include "social/network/Pre_Registration_Panel.h"

namespace velmora {
namespace {

// On the base layer, so that the pop-ups which follow the news come and go above it.
void BuildInviteWindow(Screen& screen) {
    auto window = screen.Window("Invite_Friends_Panel",
                                {.title = "txt_invite_title", .tone = Tone::Orange, .layer = Layer::Base});
    auto& invite = window.Add<Invite_Friends_Panel>();
    invite.uiPanel = window.Panel();

    const Widget body = window.Body();
    const Widget picture = body.Card("picture", Tone::Blue).AsRow(40);
    picture.Icon("friends", 260);
    picture.Icon("party_boat", 280).Bob();
    body.Text("message", "txt_invite_body");

    // Hidden until there is a wait to show. The pill is stored as the object to switch and the
    // text inside it as the figure to update.
    const Widget timer = body.Pill("objCooldown").Hidden();
    timer.Icon("clock", 56);
    invite.txtTimer = timer.Value("txtTimer", TextStyle::Tag);
    invite.objCooldown = {timer};

    invite.btnInviteFriends = body.PrimaryButton("btnInviteFriends", "txt_invite_button");
    const Widget cruise = body.Overlay("btnSendCruise").AsButton().Height(theme::kButtonHeight);
    invite.btnSendCruise = cruise;
    // The two faces cover the same button. The grey one is left visible, so the cruise looks
    // unavailable until the panel says otherwise.
    invite.objSendCruiseAvailable =
        AddButtonFace(cruise, "objSendCruiseAvailable", Tone::Teal, "txt_invite_cruise").Hidden();
    invite.objSendCruiseNotAvailable =
        AddButtonFace(cruise, "objSendCruiseNotAvailable", Tone::Grey, "txt_invite_cruise");
}

// Returns the figure under the picture.
Widget AddGiftCard(const Widget& parent, engine::Sprite picture, std::string_view term, std::string_view figure) {
    const Widget card = parent.Card("gift").Gap(0);
    card.Text("name", term, TextStyle::Heading);
    card.Row("picture").Icon(std::move(picture), 250);
    // An empty figure leaves the text blank for the caller to fill in later through the returned
    // widget.
    return card.Value("amount", TextStyle::Big, figure);
}

void BuildConnectWindow(Screen& screen) {
    auto window = screen.Window("Connect_Panel", {.title = "txt_connect_title", .layer = Layer::Top});
    auto& connect = window.Add<Connect_Panel>();
    connect.uiPanel = window.Panel();
    FlyRewardsFrom(screen, Connect_Panel::onRewardSendPosition);

    const Widget gifts = window.Body().Grid("gifts", 2);
    // The pier's "+1" is fixed, so its text is not kept. The number of gems is set later, so the
    // next line stores that text in the component.
    AddGiftCard(gifts, "model:PR02", "txt_connect_pier", "+1");
    connect.txtHardCurrencyReward = {AddGiftCard(gifts, "gems_2", "txt_connect_gems", {})};

    // The two views share the gifts and the main button, and each brings its own words, caption and cross.
    const Widget offer = window.Body().Text("objConfirm", "txt_connect_offer");
    const Widget done = window.Body().Text("objCollect", "txt_connect_done").Hidden();
    const Widget button = window.Body().PrimaryButton("btnLogin", {});
    const Widget cross = window.AddCross("btnClose").Hidden();
    // Each list holds everything that belongs to one view: the message, the button's caption and
    // the cross. The window's own cross serves the offer, and the added btnClose serves the
    // collecting view. All three parts of the second list start hidden, so a widget added to that
    // view should start hidden too and go into the list.
    connect.objConfirm = {offer, button.Caption("signIn", "txt_social_sign_in"), window.CloseButton()};
    connect.objCollect = {done, button.Caption("collect", "txt_collect").Hidden(), cross};
    // The same button signs in and collects; only its caption changes with the view.
    connect.btnLogin = button;
    connect.btnClose = cross;
    // Hung on the text of the second view, which starts hidden, so the sound comes when that view
    // appears and not when the window opens.
    AddSound(done.Object(), Sound::Reward).playOnEnable = true;
}

void BuildFollowWindow(Screen& screen) {
    auto window =
        screen.Window("Instagram_Connect_Panel",
                      {.title = "txt_follow_title", .tone = Tone::Orange, .layer = Layer::Top, .prewarm = false});
    auto& follow = window.Add<Instagram_Connect_Panel>();
    follow.uiPanel = window.Panel();
    FlyRewardsFrom(screen, Instagram_Connect_Panel::onRewardSendPosition);

    const Widget photos = window.Body().Row("photos").Gap(0).Pad({0, 16});
    // The first pair spells out its type, and the other two take theirs from it.
    for (const auto& [ride, tilt] : {std::pair{"model:ST09", 8.0f}, {"model:ST02", -2.0f}, {"model:ST08", -9.0f}}) {
        // The lower padding of 48 against 14 on the other sides gives each picture the broad
        // bottom margin of an instant print.
        const Widget print = photos.Column("photo").Pad({14, 14, 14, 48}).Tilt(tilt);
        print.Ground({.radius = 10, .fill = engine::kWhite, .border = 4, .borderColor = theme::kSoftInk});
        print.Row("sky").Ground({.radius = 4, .fill = theme::ShadesOf(Tone::Blue).light}).Icon(ride, 220);
    }
    window.Body().Text("message", "txt_follow_offer");
    follow.txtReward = AddPrize(window.Body(), "txtReward", "gem");
    // The button both closes the window and is stored for the panel, so a tap on it does two
    // things.
    follow.btnConnect = window.CloseWith(window.Body().PrimaryButton("btnConnect", "txt_follow_button"));
}

void BuildPreRegistrationWindow(Screen& screen) {
    const Window window = AddRewardWindow(screen, "Pre_Registration_Panel", "txt_pre_registration_title", Tone::Violet);
    auto& gift = window.Add<Pre_Registration_Panel>();
    gift.uiPanel = window.Panel();
    FlyRewardsFrom(screen, Pre_Registration_Panel::onRewardSendPosition);

    window.Body().Showcase("picture", "gems_2");
    window.Body().Text("message", "txt_pre_registration_body");
    gift.txtHardCurrencyReward = AddPrize(window.Body(), "txtHardCurrencyReward", "gem");
    gift.btnCollectContinue = window.Body().PrimaryButton("btnCollectContinue", "txt_collect");
    // The button and the cross are stored in separate fields and neither goes through CloseWith,
    // so closing after a tap is left to the component.
    gift.btnCollectClose = window.AddCross("btnCollectClose");
}

}  // namespace

void AddSocialWindows(Screen& screen) {
    BuildInviteWindow(screen);
    BuildConnectWindow(screen);
    BuildFollowWindow(screen);
    BuildPreRegistrationWindow(screen);
}

}  // namespace velmora
