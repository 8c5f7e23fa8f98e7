#include <span>

#include "core/numbers/AmountText.h"
#include "core/save/PlayerSave.h"
#include "guests/piers/Piers.h"
#include "platform/host/Screen.h"
#include "platform/motion/Animator.h"
#include "platform/motion/Easing.h"
#include "platform/render/Camera.h"
#include "platform/render/Collider.h"
#include "progression/tutorial/Start_Game_Sequence.h"
#include "progression/tutorial/TutorialManager.h"
#include "progression/tutorial/TutorialPointer.h"
#include "rewards/boosters/CoinBoosterContent.h"
#include "scenes/Features.h"
#include "scenes/park/Lanes.h"
#include "scenes/theme/Screen.h"
#include "ui/camera/Camera_PitchZoom_DragRotate.h"
#include "ui/hud/UI_MainMenu.h"
#include "world/managers/Structure_Manager.h"
#include "world/structures/PurchaseMe.h"

namespace velmora {
namespace {

namespace anchor = engine::anchor;
using engine::Object;
using engine::Vec3;
using Line = TutorialManager::Line;
using Page = TutorialManager::Page;

// Over the HUD but under every window, so that nothing that opens unasked can be left unreachable.
constexpr int kGuideOrder = order::kHud + 1;

// Heights of the guide's speech bubble above the foot of the screen.
constexpr float kAtFoot = 36;
constexpr float kAboveHud = 276;
constexpr float kAboveArrow = 420;
// As low as the HUD's button lets it, in the band of sea that a boat docked at the pier leaves free.
constexpr float kBelowDock = 252;

constexpr float kBubbleWidth = 1000;
// In a portrait screen the same place as in the middle; in a wide one, clear of the pier.
constexpr engine::Vec2 kLeftCorner{(engine::Canvas::kReferenceSize.x - kBubbleWidth) / 2, 0};
constexpr float kBesideWindow = kLeftCorner.x;  // between the bubble and a window, or the edge of the screen
constexpr float kNarrowestBubble = 640;
// Of the guide's figure above the top edge of the tower's card.
constexpr float kGuideOverCard = 150;

constexpr float kArrowSize = 150;
constexpr float kSmallArrowSize = 110;  // between a window's controls
constexpr float kSpotlightSize = 420;
constexpr float kFarBeyondScreen = 6000;

struct Speech {
    std::string_view term;
    Line line;
    float coinGoal = 0;
    float height = kAtFoot;  // free until the HUD gets its first button there
    bool isOnLeft = false;
};

constexpr Speech kSpeeches[] = {
    {"txt_tutorial_tap_manager", Line::TapManager},
    {"txt_tutorial_send_manager", Line::SendManager},
    {"txt_tutorial_welcome", Line::Welcome},
    {"txt_tutorial_boat_coming", Line::BoatComing},
    {"txt_tutorial_guests_coming", Line::GuestsComing},
    {"txt_tutorial_start_ride", Line::StartRide},
    {"txt_tutorial_riders_pay", Line::RidersPay},
    {"txt_tutorial_call_boat", Line::CallBoat},
    {"txt_tutorial_earn_for_manager", Line::EarnForManager, TutorialManager::kCoinsForManager},
    // One line over the goal, so that the boats that land the riders stay in sight while the player saves up.
    {"txt_tutorial_earn_for_tower", Line::EarnForTower, TutorialManager::kCoinsForTower, kBelowDock, true},
    {"txt_tutorial_build_tower", Line::BuildTower, 0, kAboveHud},
};

// The guide speaks from the foot of the screen, unless the window that he talks about reaches down there, as a wide
// screen's does: then he speaks from beside it, as wide as the room there allows, and the button he asks for stays in
// sight.
class BesideTheWindow : public engine::Component {
public:
    engine::Ref<UI_Panel> window;

private:
    void LateUpdate() override {
        const engine::Object* frame = window->panel->FindChild("frame");
        if (!frame) return;
        engine::UiRect& bubble = *engine::UiRect::Of(GetObject());
        // Where the card stands at rest: its entrance only grows it about its middle.
        const engine::Vec2 middle = engine::Vec2(frame->Position()) / engine::Canvas::ScreenScale();
        const engine::Rect local = engine::UiRect::Of(*frame)->LocalRect();
        const engine::Rect card{middle + local.min, middle + local.max};

        const float room = card.min.x - 2 * kBesideWindow;
        const bool isInTheWay = kAtFoot + bubble.Size().y > card.min.y;
        if (!isInTheWay || room < kNarrowestBubble) {
            bubble.size.x = kBubbleWidth;
            bubble.Anchor(anchor::kBottom, {0, kAtFoot});
            return;
        }
        bubble.size.x = std::min(kBubbleWidth, room);
        bubble.Anchor(anchor::kBottomLeft, {card.min.x - kBesideWindow - bubble.size.x, kAtFoot});
    }
};

// The tower's card stands in the middle of the screen, unless that leaves the guide on its top edge under the
// wallets: then it moves down out of their way.
class GuideClearOfWallets : public engine::Component {
private:
    void LateUpdate() override {
        engine::UiRect& card = *engine::UiRect::Of(GetObject());
        const float canvasHeight = static_cast<float>(engine::Screen::Height()) / engine::Canvas::ScreenScale();
        const float guideTop = (canvasHeight - card.Size().y) / 2 - kGuideOverCard;
        card.nudge.y = -std::max(theme::kClearOfWallets - guideTop, 0.0f);
    }
};

// The wallet's way to an amount.
class CoinGoal : public engine::Component {
public:
    float goal = 1;
    engine::Ref<engine::Image> fill;
    engine::Ref<engine::Label> text;

private:
    void LateUpdate() override {
        const float coins = std::min(SuperBigFloat::ToFloat(Saved().softCurrency), goal);
        fill->fillAmount = coins / goal;
        text->SetText(AmountText(std::floor(coins)) + " / " + AmountText(goal));
    }
};

void AddCoinGoal(const Widget& parent, float goal) {
    const Widget row = parent.Row("goal").Gap(10);
    row.Icon("coin", 52);
    const Widget fill = row.Bar("fill", Tone::Gold, 46);
    auto& bar = row.Add<CoinGoal>();
    bar.goal = goal;
    bar.fill = fill;
    bar.text = fill.Parent().Flex().Value("amount", TextStyle::Tag).Anchor(anchor::kCenter);
}

// The guide and what he says.
Widget AddBubble(TutorialManager& tutorial, const Widget& parent, std::string_view term, float height,
                 bool isOnLeft = false) {
    const Widget bubble = parent.Column("guide").Width(kBubbleWidth).MinSize(0, 170);
    if (isOnLeft) {
        bubble.Anchor(anchor::kBottomLeft, kLeftCorner + engine::Vec2{0, height});
    } else {
        bubble.Anchor(anchor::kBottom, {0, height});
    }
    bubble.Ground(theme::WindowBox()).Gap(8).Pad({250, 22, 36, 40}).Untouchable().PopIn();
    bubble.Icon("guide", 270).Anchor(anchor::kBottomLeft, {-18, 14});
    tutorial.dialogueParam.push_back(bubble.Text("line", term).FontSize(44).Left());
    return bubble;
}

void Hop(Object& picture, float t) {
    picture.Get<engine::UiRect>()->nudge.y = 44 * engine::ease::Arc(t) - 8;
}

Widget AddArrow(const Widget& parent, std::string name, float lift, std::function<Object*()> findTarget) {
    const Widget arrow = parent.Child(std::move(name)).Anchor(anchor::kBottomLeft).Untouchable();
    const Widget picture = arrow.Icon("pointer", kArrowSize).Anchor(anchor::kBottom);
    picture.Add<engine::Animator>(engine::AnimationClip{.length = 0.7f, .loop = true, .pose = Hop});
    auto& pointer = arrow.Add<TutorialPointer>();
    pointer.findTarget = std::move(findTarget);
    pointer.picture = picture;
    pointer.lift = lift;
    return arrow;
}

TutorialPointer& AddArrowAt(const Widget& page, engine::Ref<engine::Button> button) {
    return AddArrow(page, "arrow", 0, [button] { return &button->GetObject(); }).Get<TutorialPointer>();
}

void AddParkArrows(TutorialManager& tutorial, const Widget& canvas) {
    const auto add = [&](std::string name, float lift, std::function<Object*()> findTarget) {
        return AddArrow(canvas, std::move(name), lift, std::move(findTarget)).Hidden();
    };
    tutorial.pierArrow = add("pierArrow", 0.5f, [&] { return &tutorial.pier->tapBoostCollider->GetObject(); });
    tutorial.rideArrow = add("rideArrow", 1, [&] { return &tutorial.planRide->tapBoostCollider->GetObject(); });
    tutorial.towerArrow = add("towerArrow", 1, [&] { return &tutorial.tower->purchaseMe->GetObject(); });
    tutorial.managerArrow = add("managerArrow", 1.2f, [&] { return tutorial.managerArrowLocator.Get(); });
}

Widget AddPage(TutorialManager& tutorial, Page page, std::string name) {
    const Widget holder = Widget(*tutorial.tutorialUI).Child(std::move(name)).Fill().Hidden();
    const auto index = static_cast<size_t>(page);
    tutorial.uiHolders.resize(std::max(tutorial.uiHolders.size(), index + 1));
    tutorial.uiHolders[index] = holder;
    return holder;
}

Widget AddPageOverWindow(TutorialManager& tutorial, Page page, std::string name) {
    const Widget holder = AddPage(tutorial, page, std::move(name));
    holder.Add<engine::Canvas>(order::kTutorial).overrideSorting = true;
    return holder;
}

// Dims the screen but for a circle, and stops every touch outside it.
Widget AddSpotlight(const Widget& page) {
    const Widget hole = page.Child("managerArrowMask").Anchor(anchor::kBottomLeft).Size(kSpotlightSize, kSpotlightSize);
    hole.Rect().pivot = {0.5f, 0.4f};
    hole.Child("shade")
        .Fill(-kFarBeyondScreen)
        .Ground({.radius = 2 * kFarBeyondScreen,
                 .fill = theme::kDim.WithAlpha(0),
                 .border = kFarBeyondScreen,
                 .borderColor = theme::kDim})
        .Untouchable();
    for (const engine::Vec2 side : {anchor::kLeft, anchor::kRight, anchor::kTop, anchor::kBottom}) {
        const Widget wall = hole.Child("wall").Anchor(side).Size(kFarBeyondScreen, kFarBeyondScreen);
        wall.Ground({.fill = engine::kClear}).Rect().pivot = 1.0f - side;
    }
    return hole;
}

// Held above the manager and his arrow, wherever the camera brings him.
Widget AddManagerTag(const Widget& page) {
    const Widget tag = page.Row("buyManagerTextRect").Anchor(anchor::kBottom).Pad({36, 12, 36, 16});
    tag.Ground(theme::WindowBox()).Untouchable().PopIn();
    tag.Text("line", "txt_tutorial_manager_tag").FontSize(44);
    return tag;
}

void AddTowerNews(TutorialManager& tutorial, const Widget& page) {
    page.Child("dim").Fill().Ground({.fill = theme::kDim});
    const Widget card = page.Column("card").Width(880).Ground(theme::WindowBox()).Pad({56, 48, 56, 64}).PopIn();
    card.Add<GuideClearOfWallets>();
    card.Icon("guide", 300).Named("guideFigure").Anchor(anchor::kTopLeft, {-50, kGuideOverCard}).Bob();
    card.Showcase("tower", "model:ST01", 360);
    card.Text("heading", "txt_tutorial_tower_title", TextStyle::Heading).FontSize(64);
    tutorial.dialogueParam.push_back(card.Text("line", "txt_tutorial_tower_news").FontSize(46));
    tutorial.buttons = {card.Row().PrimaryButton("okButton", "txt_tutorial_okay").Width(460)};
    AddArrowAt(page, tutorial.buttons.front()).isBeside = true;
}

Object* FreeBoosterButton(const UI_Panel& window) {
    const Object* card = window.GetObject().FindChild(TutorialManager::kFreeBooster);
    return card ? &card->Get<CoinBoosterContent>()->shopButton->GetObject() : nullptr;
}

void AddPages(TutorialManager& tutorial, const Screen& screen) {
    const Widget manager = AddPage(tutorial, Page::Manager, "managerPage");
    tutorial.managerArrowMask = AddSpotlight(manager);
    tutorial.buyManagerTextRect = AddManagerTag(manager);
    AddTowerNews(tutorial, AddPage(tutorial, Page::TowerNews, "towerPage"));

    const Widget hire = AddPageOverWindow(tutorial, Page::Hire, "hirePage");
    AddBubble(tutorial, hire, "txt_tutorial_hire", kAtFoot).Add<BesideTheWindow>().window = tutorial.hirePanel;
    AddArrowAt(hire, screen.Find<Structure_Manager>()->btnEnough).isBeside = true;

    const Widget open = AddPage(tutorial, Page::OpenBoosters, "openBoostersPage");
    // In a wide screen, beside the new tower that he praises, which the camera has brought to the middle.
    AddBubble(tutorial, open, "txt_tutorial_open_boosters", kAboveArrow, true);
    AddArrowAt(open, screen.Find<UI_MainMenu>()->btnCoinBooster);

    // The window takes the whole screen: the guide has had his say before it opens, and the arrow comes from the
    // side, clear of the window's header.
    const Widget take = AddPageOverWindow(tutorial, Page::TakeBooster, "takeBoosterPage");
    const Widget arrow = AddArrow(take, "arrow", 0, [&tutorial] { return FreeBoosterButton(*tutorial.boosterPanel); });
    auto& pointer = arrow.Get<TutorialPointer>();
    pointer.isBeside = true;
    Widget(*pointer.picture).Size(kSmallArrowSize, kSmallArrowSize);
}

void AddSpeeches(TutorialManager& tutorial, const Widget& canvas) {
    tutorial.texts.resize(std::size(kSpeeches));
    for (const auto& [term, line, coinGoal, height, isOnLeft] : kSpeeches) {
        const Widget bubble = AddBubble(tutorial, canvas, term, height, isOnLeft).Hidden();
        if (coinGoal > 0) AddCoinGoal(bubble, coinGoal);
        tutorial.texts[static_cast<size_t>(line)] = bubble;
    }
}

// Across the screen, the part of each half that the sights of a framed view may fill.
constexpr float kFramedWidth = 0.9f;

// The tutorial's views, each the camera as the player's pivot would hold it over a point, turned as at the start. A
// view that frames the first sights is moved sideways and zoomed out just as far as it takes for them to lie whole
// across the screen, so a narrow one sees the same as the rest; it is framed again whenever the screen changes shape.
class TutorialViews : public engine::Component {
public:
    engine::Ref<TutorialManager> tutorial;
    engine::Ref<Camera_PitchZoom_DragRotate> controls;

    // Taken while the camera still hangs from the pivot, before the script has moved it.
    void Measure() {
        const Object& camera = controls->m_Camera->GetObject();
        fromPivot = camera.Position() - controls->cameraMovingPivot->Position();
        turn = camera.Rotation();
        Frame();
    }

private:
    using View = TutorialManager::CameraInfos;

    void LateUpdate() override {
        if (TutorialManager::inTutorial && engine::Screen::Size() != framedFor) Frame();
    }

    View Over(Vec3 point, float fov) const {
        Object& rig = *controls->cameraMovingPivot->Parent();
        const Vec3 localTurn = engine::EulerAngles(glm::inverse(rig.Rotation()) * turn);
        return {rig.ToLocal(point + fromPivot), localTurn, fov, rig, controls->cameraMovingPivot};
    }

    // The least zoom out, then the least move sideways, that keeps every sight within the framed width.
    View Framing(Vec3 point, float fov, std::span<const Vec3> sights) const {
        const engine::Vec2 size(engine::Screen::Size());
        const float across = kFramedWidth * size.x / size.y;
        const glm::quat toCamera = glm::inverse(turn);
        std::vector<engine::Vec2> seen;  // each sight's place across the view and its depth
        for (const Vec3 sight : sights) {
            const Vec3 inView = toCamera * (sight - point - fromPivot);
            seen.emplace_back(inView.x, inView.z);
        }
        float reach = std::tan(glm::radians(fov) / 2);
        for (const engine::Vec2 a : seen) {
            for (const engine::Vec2 b : seen) reach = std::max(reach, (a.x - b.x) / (across * (a.y + b.y)));
        }
        float least = std::numeric_limits<float>::lowest(), most = std::numeric_limits<float>::max();
        for (const engine::Vec2 sight : seen) {
            least = std::max(least, sight.x - across * sight.y * reach);
            most = std::min(most, sight.x + across * sight.y * reach);
        }
        const float aside = std::clamp(0.0f, least, std::max(least, most));
        return Over(point + turn * engine::kRight * aside, glm::degrees(2 * std::atan(reach)));
    }

    void Frame() {
        framedFor = engine::Screen::Size();
        const park::IslandLayout& harbour = park::Islands().front();
        const park::PierSpot& pier = harbour.piers[0];
        const park::RideSpot& firstRide = harbour.rides[0];
        const Vec3 ride = firstRide.position;

        // The pier lies between its manager and the ride, which have their badges on the right.
        const Vec3 pierManager = park::ManagerSpot(pier);
        const Vec3 rideManager = park::ManagerSpot(harbour, firstRide);
        const Vec3 right = engine::kRight;
        const Vec3 sights[] = {pierManager - right * kManagerReach, ride - right * park::kRideRadius,
                               ride + right * park::kRideRadius, rideManager + right * kManagerReach,
                               rideManager + engine::kUp * kManagerHeight + right * kManagerReach};

        TutorialManager& guide = *tutorial;
        guide.initCamView = Over(harbour.focus, controls->globalMaxZoom);
        // The first ride and its manager whole, even on the narrowest screen.
        guide.focusIslandView = Framing(glm::mix(pier.shore, ride, 0.5f), 28, sights);
        // Once the quests have come, far enough to the left for the tower's price tag to stay clear of their button.
        guide.zoomOutCam = Framing(glm::mix(pier.shore, ride, 0.4f) - Vec3{2.4f, 0, 0}, 28, sights);
        guide.focusManagerCam = Over(park::ManagerSpot(pier), 16);
        // The first ride stays in view, for a player who has spent the tower's price meanwhile.
        guide.towerCamFocus = Over(glm::mix(harbour.rides[1].position, ride, 0.35f), 28);
    }

    // How far a manager's plinth, and the badge beside him, reach out from where he stands, and how high the badge is.
    static constexpr float kManagerReach = 2;
    static constexpr float kManagerHeight = 3;

    Vec3 fromPivot{0};
    engine::Quat turn{1, 0, 0, 0};
    glm::ivec2 framedFor{0};
};

void SetViews(TutorialManager& tutorial, const Screen& screen) {
    const auto controls = screen.Find<Camera_PitchZoom_DragRotate>();
    tutorial.mainCam = controls->m_Camera;
    tutorial.cameraPivot = controls->cameraMovingPivot;
    auto& views = tutorial.GetObject().Add<TutorialViews>();
    views.tutorial = tutorial;
    views.controls = controls;
    views.Measure();
}

void LinkHud(TutorialManager& tutorial, const UI_MainMenu& menu) {
    tutorial.upgradeButton = menu.btnUpgrade->GetObject();
    tutorial.boosterButton = menu.btnCoinBooster->GetObject();
    tutorial.turnOffDuringTutorial = {menu.btnIAP->GetObject(), menu.btnSkin->GetObject()};
}

}  // namespace

void AddTutorial(Screen& screen) {
    screen.Add<Start_Game_Sequence>("Start_Game_Sequence");

    const Widget canvas = screen.Canvas("TutorialManager", kGuideOrder);
    auto& tutorial = canvas.Add<TutorialManager>();
    tutorial.TriggerOnStart = false;
    tutorial.tutorialUI = canvas.Child("tutorialUI").Fill().Hidden();
    AddSpeeches(tutorial, canvas);
    AddParkArrows(tutorial, canvas);

    screen.LinkPanel(tutorial.hirePanel, "Structure_Manager");
    screen.LinkPanel(tutorial.boosterPanel, "CoinBoosterPanel");
    screen.Later([&] {
        AddPages(tutorial, screen);
        SetViews(tutorial, screen);
        LinkHud(tutorial, *screen.Find<UI_MainMenu>());
    });
}

}  // namespace velmora
