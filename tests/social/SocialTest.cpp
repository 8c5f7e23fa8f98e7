#include "core/design/Database.h"
#include "core/design/GameData.h"
#include "core/design/Uids.h"
#include "core/save/PlayerSave.h"
#include "platform/audio/Audio.h"
#include "platform/host/Device.h"
#include "platform/scene/Stage.h"
#include "platform/services/Http.h"
#include "platform/storage/Files.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Label.h"
#include "platform/ui/UiRect.h"
#include "shop/store/IAPController.h"
#include "social/invites/Invite_Friends_Content.h"
#include "social/network/FacebookController.h"
#include "social/news/Whats_New_Panel.h"
#include "social/rating/RateUsDelay.h"
#include "standins/TestSocialNetwork.h"
#include "support/HostilePictures.h"
#include "support/Player.h"
#include "ui/panels/UI_Panel.h"
#include "world/structures/Structures.h"

namespace velmora {
namespace {

using engine::Audio;
using engine::Device;
using engine::Mixer;
using testing::ElementsAre;
using testing::IsEmpty;

// Holds one link of each kind that the tests need: the maker's is plain HTTP, the photo page and
// Maspor are HTTPS, and other games have no entry at all.
constexpr const char* kLinks = R"({"links": {"maker": "http://maker.example", "photoPage": "https://photos.example",
                                             "games": {"Maspor": "https://maspor.example"}}})";

// Somebody at a second start, and so in front of the news.
Player Returning(const std::function<void(PlayerData&)>& edit = {}, PlayerOptions options = {.settings = kLinks}) {
    // These two fields are overwritten whatever the caller passed, so changes to the save must
    // come through the edit argument and not through options.editSave. A caller that passes
    // options of its own also loses the default links unless it names them again.
    options.isGreeted = true;
    options.editSave = [edit](PlayerData& save) {
        save.enterGameCount = 1;
        save.isStartGameInstagramShow = true;  // offered to follow us at an earlier start
        // Runs last so that a test can undo the defaults above, as the follow reward does. The
        // check is needed because calling an empty std::function throws.
        if (edit) edit(save);
    };
    return Player::From("mid-game", options);
}

void TapAll(Player& player, std::initializer_list<std::string_view> paths) {
    for (const std::string_view path : paths) player.Tap(path);
}

// A switch turns its mixer to -100 for off and 0 for on. After the restart the effects are still
// off, so the second tap on btnSfx brings them back, while the first on btnBgm silences the music.
TEST(SettingsWindow, SwitchesSilenceTheirOwnMixerAndLastOverARestart) {
    Player player = Player::From("mid-game");
    TapAll(player, {"btnSetting", "btnSfx"});
    EXPECT_TRUE(player.IsVisible("btnSfx/off"));
    EXPECT_TRUE(player.IsVisible("btnBgm/on"));

    player.Restart();
    EXPECT_EQ(Audio::Volume(Mixer::Effects), -100);
    EXPECT_EQ(Audio::Volume(Mixer::Music), 0);

    TapAll(player, {"btnSetting", "btnSfx", "btnBgm"});
    EXPECT_EQ(Audio::Volume(Mixer::Effects), 0);
    EXPECT_EQ(Audio::Volume(Mixer::Music), -100);
}

TEST(SettingsWindow, LeadsToEveryWindow) {
    Player player = Player::From("mid-game");
    // The button, the window it leads to, and whether the settings stay open beneath that window.
    const std::tuple<const char*, const char*, bool> roads[] = {
        {"btnLanguage", "LanguagePanel", false},       {"btnMailBox", "Mail_Box_Panel", false},
        {"btnRateUs", "Rate_Us_Panel", false},         {"btnFollowInstagram", "Instagram_Connect_Panel", false},
        {"btnOtherGames", "Other_Games_Panel", false}, {"btnFacebookLogin", "Connect_Panel", true},
        {"btnAcheivement", "ServiceDialog", true},     {"btnGPGSSignIn", "ServiceDialog", true}};
    for (const auto& [button, window, staysOpen] : roads) {
        // Some roads close the settings and some leave them open, so they are opened again only
        // where the last road closed them; the button for them is not tapped while they are
        // showing.
        if (!player.IsOpen("SettingPanel")) player.Tap("btnSetting");
        player.Tap(fmt::format("SettingPanel/{}", button));
        // Gives the window up to two seconds to appear, since not all of them need be there in the
        // frame of the tap.
        EXPECT_TRUE(player.StepUntil([&] { return player.IsOpen(window); }, 2s)) << button;
        EXPECT_EQ(player.IsOpen("SettingPanel"), staysOpen) << button;
        player.Back();
        player.StepFrames(2);
        EXPECT_FALSE(player.IsOpen(window)) << button;
    }
}

TEST(SettingsWindow, PlaysOnWhenTheGamesServiceFailsOrIsSilent) {
    for (const std::string behaviour : {"fail", "silent"}) {
        Player player =
            Player::From("mid-game", {.settings = fmt::format(R"({{"gamesService": {{"test": "{}"}}}})", behaviour)});
        TapAll(player, {"btnSetting", "btnGPGSSignIn", "btnAcheivement"});
        player.Step(1s);
        EXPECT_THAT(player.Drive().Windows(), ElementsAre("SettingPanel"));
        // A service that fails gives an answer that can be logged. One that stays silent never
        // answers, so the game must carry on without that line.
        EXPECT_EQ(player.HasLogged("signInStatus: Failed"), behaviour == "fail");
    }
}

TEST(Secrets, StayOutOfTheLogAndTheDataFolder) {
    // The three keys share the prefix "hush-", so a single search further down finds any of them;
    // "test-token" is searched for beside them.
    Player player = Player::From("mid-game", {.debug = true, .settings = R"({"ads": {"key": "hush-ads"},
        "attribution": {"developerKey": "hush-developer", "storePublicKey": "hush-store"}})"});
    TapAll(player, {"btnSetting", "btnFacebookLogin", "btnLogin", "signInButton", "btnLogin",
                    "SettingPanel/closeButton", "btnIAP"});
    player.Step(1s);
    player.Reveal("IAPPanel/SP0001/buy");
    TapAll(player, {"IAPPanel/SP0001/buy", "ServiceDialog/buyButton", "IAPFlowPanel/btnCollect"});
    player.Away(1s);
    // Makes sure that the purchase went all the way through validation; without it the searches
    // below could pass because nothing had used the keys.
    ASSERT_TRUE(player.HasLogged("OnValidateIapSuccess"));

    for (const char* secret : {"hush-", "test-token"}) {
        EXPECT_FALSE(player.HasLogged(secret));
        // Looks at the files directly in the data folder and does not go down into subfolders. A
        // file that cannot be read counts as empty.
        for (const auto& file : std::filesystem::directory_iterator(player.DataFolder())) {
            EXPECT_EQ(engine::Files::Read(file.path()).value_or("").find(secret), std::string::npos) << file.path();
        }
    }
}

TEST(Links, OpenOnlyWhenSetAndSecure) {
    Player player = Player::From("mid-game", {.settings = kLinks});
    // The maker's link is set but is not HTTPS, so it gets a refusal of its own, different from
    // the one for a game without a link.
    TapAll(player, {"btnSetting", "btnKelvora"});
    EXPECT_THAT(player.TextOf("ServiceDialog/text"), testing::HasSubstr("could not be opened"));
    TapAll(player, {"ServiceDialog/okButton", "btnSetting", "SettingPanel/btnOtherGames", "btnQuindle"});
    EXPECT_THAT(player.TextOf("ServiceDialog/text"), testing::HasSubstr("no link"));
    TapAll(player, {"ServiceDialog/okButton", "btnMaspor", "Other_Games_Panel/closeButton"});

    // The list holds all that was opened, so it also shows that neither of the two refused links
    // got through.
    EXPECT_THAT(Device::openedUrls, ElementsAre("https://maspor.example"));
    EXPECT_THAT(player.Drive().Windows(), ElementsAre("SettingPanel"));
}

TEST(Links, ADialogLeavesTheBackKeyToTheWindowBeneathIt) {
    // An empty step is the back key.
    for (const std::string_view answer : {"ServiceDialog/okButton", ""}) {
        SCOPED_TRACE(answer);
        Player player = Player::From("mid-game");
        TapAll(player, {"btnSetting", "SettingPanel/btnOtherGames", "btnQuindle"});
        // Either way the dialog alone may go. If the key reached the window beneath as well, the
        // next check would find the settings in place of the other games.
        answer.empty() ? player.Back() : player.Tap(answer);
        player.StepFrames(2);
        ASSERT_THAT(player.Drive().Windows(), ElementsAre("Other_Games_Panel"));

        player.Back();
        player.StepFrames(2);
        EXPECT_THAT(player.Drive().Windows(), ElementsAre("SettingPanel"));
    }
}

// Walks through a cancelled sign-in, a completed one, a cancelled invitation, two sent ones, and a
// second sign-in after a restart, with one reward expected over the whole road.
TEST(Invites, LeadThroughSignInToTheGemsAndThePierOnce) {
    for (const char* platform : {"Android", "iOS"}) {
        SCOPED_TRACE(platform);
        Player player = Returning({}, {.platform = platform});
        // Taken before anything is earned, so the same total serves for the first sign-in and for
        // the later one that must add nothing.
        const SuperBigFloat signedIn = player.Gems().Plus(Tuning().facebookLoginReward);
        // A reference into the save, which sees later changes without being fetched again. It is
        // not used past the restart.
        const auto& friends = Saved().inviteFriendsInventory.datas;
        // Leaving the sign-in at its cancel button must not open the pier PR02.
        TapAll(player, {"btnInviteFriend", "Invite_Friends_Panel/btnInviteFriends", "btnLogin", "cancelButton"});
        EXPECT_TRUE(player.Find<Structures>("PR02").IsLock());

        TapAll(player, {"btnLogin", "signInButton", "btnLogin"});
        EXPECT_EQ(player.Gems(), signedIn);
        EXPECT_FALSE(player.Find<Structures>("PR02").IsLock());
        EXPECT_EQ(engine::Time::Scale(), 1);
        EXPECT_TRUE(player.IsVisible("objSendCruiseNotAvailable"));

        TapAll(player, {"Invite_Friends_Panel/btnInviteFriends", "cancelButton"});
        EXPECT_THAT(friends, IsEmpty());
        // The same three friends are invited twice and must still be three entries, not six.
        for (int i = 0; i < 2; ++i) TapAll(player, {"Invite_Friends_Panel/btnInviteFriends", "sendButton"});
        EXPECT_EQ(friends.size(), 3u);
        EXPECT_TRUE(player.HasLogged("[friendsList: 1001,1002,1003]"));
        player.Tap("objSendCruiseAvailable");
        EXPECT_FALSE(player.HasLogged("test-token"));

        player.Restart();
        // Logging out and in again tests that the reward belongs to the save and not to the
        // session: the gems stay the same and the pier stays open.
        FacebookController::Instance->Logout();
        TapAll(player, {"btnSetting", "btnFacebookLogin", "signInButton"});
        EXPECT_TRUE(player.IsVisible("btnFacebookLogin/signedIn"));
        EXPECT_FALSE(player.IsOpen("Connect_Panel"));
        EXPECT_EQ(player.Gems(), signedIn);
        EXPECT_FALSE(player.Find<Structures>("PR02").IsLock());
    }
}

// The test network, which knows where every friend's picture is.
class PicturedNetwork : public TestSocialNetwork {
public:
    void Query(const std::string& graphPath, Callback done) override {
        // Picture requests are answered here and all others go on to the test network.
        if (graphPath.find("/picture?") == std::string::npos)
            return TestSocialNetwork::Query(graphPath, std::move(done));
        // Calls back before Query returns, so whoever asks must already be prepared for the
        // answer.
        done({R"({"data": {"url": "https://pictures.example/friend"}})"});
    }
};

// No window lists friends yet, so the test lays out the row that would show one, and shows the friend in it twice.
const Invite_Friends_Content& ShowFriendTwice(Player& player, const std::string& id) {
    engine::Object& rowObject = engine::AddRect(engine::Stage::Root(), "friendRow").GetObject();
    // The row's picture and name are set by hand, as no window has built them, and must be in
    // place before ParseData.
    auto& row = rowObject.Add<Invite_Friends_Content>();
    row.imgProfilePicture = engine::AddRect(rowObject, "picture").GetObject().Add<engine::Image>();
    row.txtName = engine::AddRect(rowObject, "name").GetObject().Add<engine::Label>();
    // The half second after each showing leaves time for a download to finish and be saved, so the
    // second showing reveals whether the first kept anything.
    for (int visit = 0; visit < 2; ++visit) {
        row.ParseData(id, 0);
        player.Step(0.5s);
    }
    return row;
}

// A picture file of one red pixel, in a format that no profile picture comes in.
std::string OneRedPixelBmp() {
    std::string file = "BM";
    const auto put = [&](std::uint32_t value, int bytes) {
        // Writes the lowest byte first, as the format wants: put(54, 4) appends the bytes 54, 0,
        // 0, 0.
        for (int i = 0; i < bytes; ++i) file += static_cast<char>(value >> (8 * i) & 0xFF);
    };
    // 58 is the whole file: 14 bytes up to the end of this line with the two letters, 40 of the
    // second header and 4 for the row of pixels. 54 is the same without the row.
    put(58, 4), put(0, 4), put(54, 4);                        // size, reserved, where the pixels start
    put(40, 4), put(1, 4), put(1, 4), put(1, 2), put(24, 2);  // header size, width, height, planes, bits a pixel
    // No compression, four bytes of pixels, the resolution across and down, and no palette. These
    // complete the 40 bytes of the second header.
    put(0, 4), put(4, 4), put(2835, 4), put(2835, 4), put(0, 4), put(0, 4);
    // Written lowest byte first, 0xFF0000 becomes 0, 0, 255. The fourth byte is there because a
    // row must fill a multiple of four.
    put(0xFF0000, 3), put(0, 1);  // blue, green and red, and the padding of the row
    return file;
}

// A picture is kept at the side that the row shows, so a big one costs the save no more than a small one.
TEST(FriendPictures, AreSavedAsSmallPngsAndAReplyThatIsNoPictureIsAskedForAgain) {
    struct Case {
        std::string reply;
        bool isPicture;
    };
    // The bitmap is a valid picture and is refused for its format, while the web page is no
    // picture at all. The shared files bring their own verdicts.
    std::vector<Case> cases = {{OneRedPixelBmp(), false}, {"<html><body>Nobody by that name</body></html>", false}};
    for (const pictures::File& file : pictures::HostileFiles()) cases.push_back({file.bytes, file.isPicture});
    for (const Case& c : cases) {
        SCOPED_TRACE(c.reply.substr(0, 40));
        Player player = Player::From("mid-game");
        // The network is replaced once the game is up, and before the friend is first shown.
        engine::SocialNetwork::current = std::make_shared<PicturedNetwork>();
        int downloads = 0;
        engine::Http::Serve("https://pictures.example/", [&](const engine::HttpRequest&) {
            ++downloads;
            // The status is 200 even for a page of text, so a refusal has to come from the
            // contents and not from the status.
            return engine::HttpReply{.status = 200, .body = c.reply};
        });

        const Invite_Friends_Content& row = ShowFriendTwice(player, "1001");

        // The saved picture is Base64 text, so the checks below look at the encoded opening and
        // the encoded length.
        const std::string_view saved = Saved().inviteFriendsInventory.GetFacebookPiersFriendsProfilePicture("1001");
        EXPECT_EQ(saved.starts_with("iVBORw0KGgo"), c.isPicture);  // the opening of every PNG file
        EXPECT_EQ(saved.empty(), !c.isPicture);
        EXPECT_LT(saved.size(), 100'000);  // even for noise, which no compression shrinks
        EXPECT_EQ(static_cast<bool>(row.imgProfilePicture->sprite), c.isPicture);
        // An accepted picture is fetched at the first showing and read from the save at the
        // second. A refused one leaves nothing behind, so both showings ask for it.
        EXPECT_EQ(downloads, c.isPicture ? 1 : 2);
    }
}

// A saved picture is as much from outside as a download. One that is refused is dropped and fetched again, rather than
// refused at every showing.
TEST(FriendPictures, ThatAreSavedButCannotBeReadAreDroppedAndFetchedAgain) {
    const auto& files = pictures::HostileFiles();
    // The name must be among the shared files, as the result is used below without a check against
    // the end of the list.
    const auto good = std::ranges::find(files, "noise-96.png", &pictures::File::name);
    for (const pictures::File& file : files) {
        // A file that can be read would rightly be kept, so it has no part in this test.
        if (file.isPicture) continue;
        SCOPED_TRACE(file.name);
        const std::string saved = pictures::Base64(file.bytes);
        Player player = Player::From("mid-game", {.editSave = [&saved](PlayerData& save) {
                                         // Puts the bad picture in the save before the game
                                         // starts, as though an earlier session had stored it.
                                         save.inviteFriendsInventory.UpdateFriendsProfilePictureToSave("1001", saved);
                                     }});
        engine::SocialNetwork::current = std::make_shared<PicturedNetwork>();
        int downloads = 0;
        engine::Http::Serve("https://pictures.example/", [&](const engine::HttpRequest&) {
            ++downloads;
            return engine::HttpReply{.status = 200, .body = good->bytes};
        });

        const Invite_Friends_Content& row = ShowFriendTwice(player, "1001");

        const std::string_view kept = Saved().inviteFriendsInventory.GetFacebookPiersFriendsProfilePicture("1001");
        EXPECT_TRUE(kept.starts_with("iVBORw0KGgo"));
        // Being a PNG is not enough, since some bad file might open like one; the text must also
        // differ from what was planted.
        EXPECT_NE(kept, saved);
        EXPECT_TRUE(row.imgProfilePicture->sprite);
        EXPECT_EQ(downloads, 1);
        // One download and one line over two showings: the bad picture is met once, and the second
        // showing reads the good one that took its place.
        EXPECT_EQ(player.LinesLogged("A saved picture is not read").size(), 1u);
    }
}

// The game is restarted after the sign-in with the reward still uncollected. Closing the panel in
// the next session must pay it, and in full.
TEST(SignIn, KeepsItsGemsForSomebodyWhoLeftWithoutThem) {
    Player player = Player::From("mid-game");
    const SuperBigFloat signedIn = player.Gems().Plus(Tuning().facebookLoginReward);
    TapAll(player, {"btnSetting", "btnFacebookLogin", "btnLogin", "signInButton"});
    player.Restart();
    TapAll(player, {"btnSetting", "btnFacebookLogin", "Connect_Panel/btnClose"});
    EXPECT_EQ(player.Gems(), signedIn);
}

TEST(SignIn, ThatFailsLeavesTheOfferStanding) {
    // A refusal and no answer at all have to end alike: not signed in, no gems, and the pier still
    // locked.
    for (const char* behaviour : {"fail", "silent"}) {
        Player player =
            Player::From("mid-game", {.settings = fmt::format(R"({{"socialNetwork": {{"test": "{}"}}}})", behaviour)});
        const SuperBigFloat before = player.Gems();
        TapAll(player, {"btnSetting", "btnFacebookLogin", "btnLogin", "Connect_Panel/closeButton"});
        EXPECT_FALSE(FacebookController::IsLogin());
        EXPECT_EQ(player.Gems(), before);
        EXPECT_TRUE(player.Find<Structures>("PR02").IsLock());
    }
}

TEST(FollowReward, IsPaidOnceAndThenItsButtonsLeadStraightToThePage) {
    Player player = Returning();
    const SuperBigFloat followed = player.Gems().Plus(Tuning().instagramConnectGemReward);
    TapAll(player, {"btnInstagram", "btnConnect"});
    // Calls the button's handler directly, which does not depend on the button still being there
    // to tap.
    player.Find<engine::Button>("btnConnect").onClick();  // a second finger
    EXPECT_FALSE(player.IsVisible("objInstagramReward"));
    player.Tap("btnInstagram");
    // One page comes from btnConnect and one from the later tap on btnInstagram. The repeated call
    // opens none, or there would be three.
    EXPECT_THAT(Device::openedUrls, ElementsAre("https://photos.example", "https://photos.example"));

    player.Restart();
    TapAll(player, {"btnSetting", "btnFollowInstagram"});
    // With the reward already taken, the settings button opens the page without showing the follow
    // window.
    EXPECT_THAT(player.Drive().Windows(), IsEmpty());
    EXPECT_EQ(player.Gems(), followed);
}

TEST(FollowReward, HandsTheStartOnToTheEventWhetherTakenOrRefused) {
    for (const bool isTaken : {true, false}) {
        // The edit puts the start back to the state before the follow offer was made, which
        // Returning otherwise marks as done.
        const auto edit = [isTaken](PlayerData& save) {
            save.isStartGameInstagramShow = false;
            save.isGetInstagramReward = isTaken;
        };
        Player player = Returning(edit, {.settings = kLinks, .liveOps = true});
        player.Tap("btnWhatsNewsClose");
        player.Step(0.5s);
        // The offer appears between the news and the event only for somebody who has not had the
        // reward; the event's how-to must follow in both cases.
        ASSERT_EQ(player.IsOpen("Instagram_Connect_Panel"), !isTaken);
        if (!isTaken) player.Back();

        EXPECT_TRUE(player.IsOpen("Event_Tutorial_Panel")) << isTaken;
        EXPECT_THAT(Device::openedUrls, IsEmpty());
    }
}

TEST(PreRegistration, IsPaidOnceAtTheNextStart) {
    Player player = Player::From("mid-game");
    const auto gift =
        SuperBigFloat::FromString(Design().data.iapData.GetIAPContentData(uids::kPreRegistration)->PurchaseCost);
    const SuperBigFloat paid = player.Gems().Plus(gift.value());
    // Registration alone opens nothing in the running session; the panel waits for the next start.
    IAPController::onSuccessPreRegister();
    player.Step(1s);
    EXPECT_FALSE(player.IsOpen("Pre_Registration_Panel"));

    player.Restart();
    player.Tap("Pre_Registration_Panel/btnCollectClose");
    // Calls the other collecting button after the first has been tapped, to show that the two
    // together pay once.
    player.Find<engine::Button>("Pre_Registration_Panel/btnCollectContinue").onClick();
    player.Restart();
    EXPECT_FALSE(player.IsOpen("Pre_Registration_Panel"));
    EXPECT_EQ(player.Gems(), paid);
}

TEST(News, HandsOnToTheOfflineEarningsOnceHoweverItIsLeft) {
    // An empty step is the back key.
    const std::vector<std::string_view> ways[] = {{"btnWhatsNewsClose"},
                                                  {"Whats_New_Panel/closeButton"},
                                                  {""},
                                                  {"btnInviteFriend"},
                                                  {"btnPatchNotes", "", ""},
                                                  {"btnPatchNotes", "Whats_New_Panel/closeButton", "btnWhatsNewsClose"},
                                                  {"Whats_New_Panel/btnOtherGames", "", ""},
                                                  {"btnInstagram", "", ""}};
    for (const auto& way : ways) {
        SCOPED_TRACE(testing::PrintToString(way));
        // Sets the time of the last visit, so that there are offline earnings for the news to hand
        // on to.
        Player player = Returning([](PlayerData& save) { save.dtOnQuit = "2025/06/16 10:00:00"; });
        int cues = 0;
        Whats_New_Panel::onWhatsNewsCloseButtonTap.Add(&player.Find<Whats_New_Panel>(), [&cues] { ++cues; });
        for (const std::string_view step : way) {
            player.Step(0.5s);
            // Checked before each step, so the cue may not come until the last one. On the way
            // {"btnPatchNotes", "", ""} it must still be 0 when the patch notes have gone and the
            // second back key is about to be pressed.
            EXPECT_EQ(cues, 0);
            step.empty() ? player.Back() : player.Tap(step);
        }
        player.Tap("OfflinePanel/freeButton");
        player.Back();
        player.Step(0.5s);
        // Counted after the offline window has been answered as well, so a late second cue would
        // show.
        EXPECT_EQ(cues, 1);
    }
}

TEST(News, PatchNotesNameTheVersion) {
    Player player = Returning({}, {.settings = R"({"app": {"version": "1.2.3"}})"});
    player.Tap("btnPatchNotes");
    EXPECT_EQ(player.TextOf("txtPatchNotesVersion"), "Version 1.2.3");
}

TEST(RatingPrompt, FollowsABuildUntilItGetsFiveStars) {
    Player player = Player::From("mid-game", {.settings = R"({"mail": {"supportAddress": "help@velmora.example"}})",
                                              .editSave = [](PlayerData& save) { save.softCurrency.Clone({1, 5}); }});
    // The stored save may already have a count, so the test measures the rise and not the number
    // itself.
    const int shown = Saved().rateUsInventory.showCount;
    // Raising this event for ST01 must bring no prompt, even after two seconds; the real build of
    // ST04 below does.
    Structures::onPurchaseSuccess("ST01");
    player.Step(2s);
    EXPECT_FALSE(player.IsOpen("Rate_Us_Panel"));

    player.Reveal("ST04/PurchaseMe");
    TapAll(player, {"ST04/PurchaseMe", "btnNotFiveStars", "Rate_Us_Panel/btnFeedback"});
    EXPECT_THAT(Device::openedUrls, ElementsAre(testing::StartsWith("mailto:")));

    TapAll(player, {"btnSetting", "btnRateUs", "btnFiveStars", "ServiceDialog/okButton"});
    EXPECT_FALSE(player.IsOpen("Rate_Us_Panel"));
    EXPECT_TRUE(Saved().rateUsInventory.isFiveStarTap);
    // The window was used twice, once after the build and once from the settings, yet the count
    // rises by one.
    EXPECT_EQ(Saved().rateUsInventory.showCount, shown + 1);

    // With this setting the same button leads to a service dialog and the game's own rating window
    // stays closed.
    Tuning().isNotUseRateUsPanel = true;
    TapAll(player, {"btnSetting", "btnRateUs", "ServiceDialog/cancelButton"});
    EXPECT_FALSE(player.IsOpen("Rate_Us_Panel"));
}

// Building the frost island's first ride brings the offer of its shop ride; the prompt comes over it on time, and the
// offer is still there to be answered once the prompt has gone.
TEST(RatingPrompt, ComesASecondAfterABuildOverTheOfferThatTheBuildBrought) {
    const auto withFrostUnbuilt = [](PlayerData& save) {
        // ST14 and PR05 are taken out of the save altogether and the other rides stay in it at
        // level 0, ready to be built.
        auto& structures = save.inventorySaveStructures.data;
        std::erase_if(structures,
                      [](const auto& entry) { return entry.uniqueID == "ST14" || entry.uniqueID == "PR05"; });
        for (auto& entry : structures) {
            for (const char* unbuilt : {"ST11", "ST12", "ST13", "ST15"}) {
                if (entry.uniqueID == unbuilt) entry.lv = 0;
            }
        }
        // Forgets bundles bought, offers shown and prompts counted, so that an earlier session
        // cannot hold back the offer or the prompt.
        save.iapBundleBoughtInventory = {};
        save.unseenInventory.forceShowIAPInfoData = {};
        save.rateUsInventory = {};
    };
    Player player = Player::From("full-park", {.editSave = withFrostUnbuilt});
    player.RevealAndTap("ST15/PurchaseMe");
    // Half a second after the build only the offer is there. The 0.6 seconds that follow carry the
    // clock to 1.1, just past the second at which the prompt is due.
    player.Step(0.5s);
    EXPECT_THAT(player.Drive().Windows(), ElementsAre("IAPInfoPanel"));

    player.Step(0.6s);
    EXPECT_THAT(player.Drive().Windows(), ElementsAre("IAPInfoPanel", "Rate_Us_Panel"));
    EXPECT_EQ(Saved().rateUsInventory.showCount, 1);

    TapAll(player, {"btnNotFiveStars", "Rate_Us_Panel/btnOk"});
    EXPECT_THAT(player.Drive().Windows(), ElementsAre("IAPInfoPanel"));
    EXPECT_TRUE(player.CanTap("IAPInfoPanel/btnClose"));
}

TEST(RatingPrompt, IsRationedAfterFiveStars) {
    struct Case {
        bool isFiveStarTap;
        // The interval goes into the tuning; prompts and shows are the counts before the call, and
        // countsAfter holds the same two after it.
        int interval, prompts, shows;
        std::pair<int, int> countsAfter;
    };
    // Without five stars the prompt shows even at 7 shows, past the limit of 5. With them it shows
    // when the prompts so far divide by the interval: 0 and 6 do for 3, but 5 does not and is
    // merely counted. An interval of 0 never shows it and -1 shows it at 5. Once 5 shows are
    // reached, neither count moves.
    const Case cases[] = {{false, 3, 7, 7, {8, 8}}, {true, 3, 0, 0, {1, 1}}, {true, 3, 5, 2, {6, 2}},
                          {true, 3, 6, 2, {7, 3}},  {true, 0, 6, 2, {7, 2}}, {true, -1, 5, 2, {6, 3}},
                          {true, 3, 6, 5, {6, 5}},  {true, 3, 7, 5, {7, 5}}};
    Player player = Player::From("mid-game");
    Tuning().rateUsFiveStarMaxTimesToShow = 5;
    for (const Case& c : cases) {
        Tuning().rateUsFiveStarBuyRidesXTimesToShow = c.interval;
        // The assignment yields the save's own inventory, so counts refers to the live values and
        // sees what the call below changes.
        auto& counts = Saved().rateUsInventory = {false, c.isFiveStarTap, c.prompts, c.shows};
        RateUsDelay::onShowRateUs();
        EXPECT_EQ(std::pair(counts.promptCount, counts.showCount), c.countsAfter);
        EXPECT_EQ(player.IsOpen("Rate_Us_Panel"), counts.showCount > c.shows);
        // Closes the prompt, so that the next case does not find this one's window still open.
        UI_Panel::HideAll();
    }
}

}  // namespace
}  // namespace velmora
