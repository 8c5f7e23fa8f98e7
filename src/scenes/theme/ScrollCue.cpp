#include "scenes/theme/ScrollCue.h"

#include "platform/ui/ScrollList.h"

namespace velmora {
namespace {

constexpr float kFadeLength = 120;  // also how far the view must be from an end for its fade to be whole
constexpr float kClearestGround = 0.5f;

// The colours of the first plain box that the view lies on, at its top and at its bottom.
std::pair<engine::Color, engine::Color> GroundOf(const engine::Object& view) {
    for (const engine::Object* at = &view; at; at = at->Parent()) {
        const auto* image = at->Get<engine::Image>();
        if (!image || image->sprite || image->box.fill.a < kClearestGround) continue;
        return {image->box.fill * image->color, image->box.fillBottom.value_or(image->box.fill) * image->color};
    }
    return {theme::kCream, theme::kCream};
}

// A fade is a box whose gradient runs from the ground's own colour at the view's edge to nothing, inwards.
engine::Image& AddFade(const Widget& view, std::string name, bool isTop) {
    const auto [top, bottom] = GroundOf(view.Object());
    const engine::Color edge = isTop ? top : bottom;
    const Widget fade = view.Child(std::move(name)).Anchor(isTop ? engine::anchor::kTop : engine::anchor::kBottom);
    fade.Rect().anchorMin.x = 0;
    fade.Rect().anchorMax.x = 1;
    fade.Height(kFadeLength).Hidden();
    auto& image = fade.Add<engine::Image>(
        engine::BoxStyle{.fill = isTop ? edge : edge.WithAlpha(0), .fillBottom = isTop ? edge.WithAlpha(0) : edge});
    image.blocksInput = false;
    return image;
}

void Show(engine::Image& fade, float strength) {
    fade.GetObject().SetActive(strength > 0);
    fade.color = engine::kWhite.WithAlpha(strength);
}

}  // namespace

void ScrollCue::LateUpdate() {
    const float range = list->Range();
    const float scrolled = std::clamp(list->Scrolled(), 0.0f, range);
    Show(*before, std::min(scrolled / kFadeLength, 1.0f));
    Show(*after, std::min((range - scrolled) / kFadeLength, 1.0f));
}

void AddScrollCue(const Widget& view) {
    auto& cue = view.Add<ScrollCue>();
    cue.list = view.Get<engine::ScrollList>();
    cue.before = AddFade(view, "moreBefore", true);
    cue.after = AddFade(view, "moreAfter", false);
}

}  // namespace velmora
