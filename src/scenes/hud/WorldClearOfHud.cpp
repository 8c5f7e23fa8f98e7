#include "scenes/hud/WorldClearOfHud.h"

#include <algorithm>
#include <vector>

#include "platform/host/Screen.h"
#include "platform/render/Camera.h"
#include "platform/ui/Survey.h"
#include "scenes/theme/Toast.h"
#include "scenes/theme/UiMotion.h"
#include "world/structures/PurchaseMe.h"

namespace velmora {
namespace {

using engine::Rect;
using engine::Vec2;

bool IsTag(const engine::Canvas& canvas) {
    const engine::Object* holder = canvas.GetObject().Parent();
    return holder && holder->Get<PurchaseMe>();
}

// The canvas with what it shows: a floating amount rises out of its canvas's own rectangle.
// Drawing lays out the canvases in view; one that has not been drawn yet is laid out here.
std::optional<Rect> DrawnRect(engine::Canvas& canvas) {
    const engine::Object& object = canvas.GetObject();
    if (!engine::MayShowWorldCanvas(engine::ScreenPlacement(object))) return std::nullopt;
    if (engine::UiRect::Of(object)->Size() == Vec2(0, 0)) canvas.LayOut();
    Rect drawn = engine::UiRect::Of(object)->ScreenRect();
    for (const auto& child : object.Children()) {
        const engine::UiRect* rect = child->IsActiveSelf() ? engine::UiRect::Of(*child) : nullptr;
        if (!rect) continue;
        const Rect part = rect->ScreenRect();
        drawn = {glm::min(drawn.min, part.min), glm::max(drawn.max, part.max)};
    }
    return drawn.IsEmpty() ? std::nullopt : std::optional(drawn);
}

const Rect* Covering(const Rect& rect, const std::vector<Rect>& hud) {
    const auto found =
        std::ranges::find_if(hud, [&](const Rect& piece) { return !rect.Intersection(piece).IsEmpty(); });
    return found == hud.end() ? nullptr : &*found;
}

// A tag bobs as it floats, and the whole of its swing must keep clear, or it dips under a button at every bob.
Rect WithItsSwing(const Rect& drawn, const engine::Canvas& canvas) {
    const engine::UiRect& own = *engine::UiRect::Of(canvas.GetObject());
    if (own.Size().y <= 0) return drawn;
    const Rect laidOut = own.ScreenRect();
    const Vec2 swing(0, UiMotion::kBobHeight * (laidOut.max.y - laidOut.min.y) / own.Size().y);
    return {glm::min(drawn.min, laidOut.min - swing), glm::max(drawn.max, laidOut.max + swing)};
}

// The shortest way out from under the pieces, staying on screen where it can. A tag that leaves one piece may land
// under another (between a notice, the wallets and a column of buttons), so every way that sets one of its edges
// against a piece's edge, across and up or down, is weighed at once.
Vec2 WayOut(const Rect& rect, const std::vector<Rect>& hud) {
    std::vector<float> across{0}, upOrDown{0};
    for (const Rect& piece : hud) {
        across.insert(across.end(), {piece.min.x - rect.max.x, piece.max.x - rect.min.x});
        upOrDown.insert(upOrDown.end(), {piece.min.y - rect.max.y, piece.max.y - rect.min.y});
    }
    const Rect screen{{0, 0}, Vec2(engine::Screen::Size())};
    const float far = screen.Size().x + screen.Size().y;
    const auto cost = [&](Vec2 way) {
        const Rect moved = rect.Moved(way);
        const bool stays = glm::all(glm::greaterThanEqual(moved.min, screen.min)) &&
                           glm::all(glm::lessThanEqual(moved.max, screen.max));
        return glm::length(way) + (stays ? 0 : far) + (Covering(moved, hud) ? far / 2 : 0);
    };
    Vec2 best{0, 0};
    float bestCost = cost(best);
    for (const float x : across) {
        for (const float y : upOrDown) {
            const float each = cost({x, y});
            if (each >= bestCost) continue;
            best = {x, y};
            bestCost = each;
        }
    }
    return best;
}

}  // namespace

void WorldClearOfHud::LateUpdate() {
    std::erase_if(moved, [](const Moved& each) {
        if (each.tag && each.tag->IsActive()) return false;
        if (each.tag) each.tag->SetLocalPosition(each.home);
        return true;
    });
    const std::vector<Rect> hud = HudRects();
    // A notice passes in a few seconds, but a tag under it would still be out of sight when the player looks for it.
    std::vector<Rect> hudAndNotices = hud;
    Notice::showing.ForEach([&](Notice& notice) {
        const Rect rect = engine::UiRect::Of(notice.GetObject())->ScreenRect();
        if (!rect.IsEmpty()) hudAndNotices.push_back(rect.Grown(kGap));
    });
    // A disabled canvas leaves the roster, so the hidden ones are looked at from this list.
    std::vector<engine::Ref<engine::Canvas>> labels = std::exchange(hidden, {});
    const size_t wereHidden = labels.size();
    engine::Canvas::all.ForEach([&](engine::Canvas& canvas) {
        if (canvas.space == engine::Canvas::Space::World && canvas.GetObject().IsActive()) labels.emplace_back(canvas);
    });
    // Measuring a label on screen is dear, and a park has hundreds: one is not looked at again while neither it, nor
    // the camera, nor the HUD has moved.
    ForgetWhatWasSeenIfAnythingElseMoved(hudAndNotices);
    for (size_t index = 0; index < labels.size(); ++index) {
        const auto& canvas = labels[index];
        if (!canvas) continue;
        if (!HasMovedSinceSeen(*canvas)) {
            if (index < wereHidden) hidden.push_back(canvas);
            continue;
        }
        if (IsTag(*canvas)) {
            StepAside(*canvas->GetObject().Parent(), hudAndNotices);
            continue;
        }
        const auto drawn = DrawnRect(*canvas);
        const bool isCovered = canvas->GetObject().IsActive() && drawn && Covering(*drawn, hud);
        canvas->SetEnabled(!isCovered);
        if (isCovered) hidden.push_back(canvas);
    }
}

void WorldClearOfHud::ForgetWhatWasSeenIfAnythingElseMoved(const std::vector<Rect>& hud) {
    const engine::Camera* camera = engine::Camera::Main();
    const CameraPose pose = camera ? CameraPose{camera->GetObject().Position(), camera->GetObject().Rotation(),
                                                camera->fieldOfView, engine::Screen::Size()}
                                   : CameraPose{};
    const bool isHudAsSeen =
        std::ranges::equal(hud, hudSeen, [](const Rect& a, const Rect& b) { return a.min == b.min && a.max == b.max; });
    if (pose == cameraSeen && isHudAsSeen && seen.size() < kMostRemembered) return;
    cameraSeen = pose;
    hudSeen = hud;
    seen.clear();
}

bool WorldClearOfHud::HasMovedSinceSeen(const engine::Canvas& canvas) {
    const engine::Vec3 at = canvas.GetObject().Position();
    const auto [known, isNew] = seen.try_emplace(&canvas, at);
    if (isNew) return true;
    if (known->second == at) return false;
    known->second = at;
    return true;
}

std::vector<Rect> WorldClearOfHud::HudRects() const {
    std::vector<Rect> rects;
    for (const auto& side : sides) {
        if (!side || !side->IsEnabled() || !side->GetObject().IsActive()) continue;
        for (const auto& piece : side->GetObject().Children()) {
            const engine::UiRect* rect = piece->IsActive() ? engine::UiRect::Of(*piece) : nullptr;
            if (rect && !rect->ScreenRect().IsEmpty()) rects.push_back(rect->ScreenRect().Grown(kGap));
        }
    }
    return rects;
}

void WorldClearOfHud::StepAside(engine::Object& tag, const std::vector<Rect>& hud) {
    auto known = std::ranges::find_if(moved, [&](const Moved& each) { return each.tag.Get() == &tag; });
    if (known != moved.end()) tag.SetLocalPosition(known->home);

    const engine::Camera* camera = engine::Camera::Main();
    engine::Canvas& canvas = *tag.GetInChildren<engine::Canvas>();
    const auto sign = DrawnRect(canvas);
    if (!camera || !sign) return;
    const Rect rect = WithItsSwing(*sign, canvas);
    if (!Covering(rect, hud)) return;
    const Vec2 push = WayOut(rect, hud);
    if (push == Vec2(0, 0)) return;

    // The camera's own right and up at the tag, as the screen sees them.
    const engine::Vec3 at = tag.Position();
    const engine::Vec3 right = camera->GetObject().Right();
    const engine::Vec3 up = camera->GetObject().Up();
    const Vec2 onRight = Vec2(camera->WorldToScreen(at + right) - camera->WorldToScreen(at));
    const Vec2 onUp = Vec2(camera->WorldToScreen(at + up) - camera->WorldToScreen(at));
    const float determinant = onRight.x * onUp.y - onRight.y * onUp.x;
    if (std::abs(determinant) < 1e-6f) return;
    const float alongRight = (push.x * onUp.y - push.y * onUp.x) / determinant;
    const float alongUp = (onRight.x * push.y - onRight.y * push.x) / determinant;

    if (known == moved.end()) moved.push_back({tag, tag.LocalPosition()});
    tag.SetPosition(at + right * alongRight + up * alongUp);
}

}  // namespace velmora
