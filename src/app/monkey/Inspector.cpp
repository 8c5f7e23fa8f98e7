#include "app/monkey/Inspector.h"

#include "core/Data.h"
#include "core/save/PlayerData.h"
#include "platform/scene/Log.h"
#include "platform/text/Terms.h"
#include "platform/ui/Image.h"
#include "platform/ui/Label.h"
#include "platform/ui/Survey.h"

namespace velmora {
using namespace engine;
namespace {

constexpr std::string_view kRawMarks[] = {"{[", "]}", "NaN", "Infinity", "<size", "<color", "<sprite", "txt_"};

constexpr std::pair<std::string_view, Currency PlayerData::*> kWallets[] = {
    {"coin", &PlayerData::softCurrency},
    {"gem", &PlayerData::hardCurrency},
    {"heart", &PlayerData::heartCurrency},
    {"token", &PlayerData::eventCurrency},
};

// An icon draws nothing at all until it is given a picture.
bool IsEmptyIcon(const Image& image) {
    return !image.sprite && !image.blocksInput && image.box.fill.a <= 0 && image.box.border <= 0 &&
           !image.box.fillBottom && image.box.shadowColor.a <= 0;
}

}  // namespace

Inspector::Inspector(Report onFault) : report(std::move(onFault)) {
    Log::SetListener([this](Log::Level level, std::string_view line) {
        if (level == Log::Level::Error) report(fmt::format("error line: {}", line));
    });
}

Inspector::~Inspector() {
    Log::SetListener({});
}

void Inspector::Inspect() {
    for (const std::string& key : Terms::Missing()) report("missing term: " + key);
    InspectWallets();
    InspectScreen();
}

void Inspector::InspectWallets() const {
    for (const auto& [name, member] : kWallets) {
        const Currency& wallet = Saved().*member;
        if (!std::isfinite(wallet.value)) report(fmt::format("the {} wallet holds no number", name));
        if (wallet.value < 0) report(fmt::format("the {} wallet is negative", name));
    }
}

void Inspector::InspectScreen() {
    // Pictures load a frame late, so an icon has to be found empty twice running.
    const std::set<std::string> wereEmpty = std::exchange(emptyIcons, {});
    for (const ShownElement& element : SurveyUi()) {
        const Graphic* graphic = element.rect->Parts().graphic;
        if (!graphic || !graphic->IsEnabled() || element.VisibleRect().IsEmpty()) continue;
        const Object& object = graphic->GetObject();

        if (const auto* label = dynamic_cast<const Label*>(graphic)) {
            const std::string text = label->PlainText();
            for (const std::string_view mark : kRawMarks) {
                if (text.find(mark) != text.npos) report(fmt::format("raw \"{}\" shows in {}", mark, object.Path()));
            }
        } else if (const auto* image = dynamic_cast<const Image*>(graphic)) {
            const std::string& key = image->sprite.Key();
            if (image->sprite && knownPictures.insert(key).second && !image->sprite.Exists()) {
                report(fmt::format("missing picture: \"{}\" in {}", key, object.Path()));
            }
            if (!IsEmptyIcon(*image)) continue;
            const std::string& path = *emptyIcons.insert(object.Path()).first;
            if (wereEmpty.contains(path)) report("no picture in " + path);
        }
    }
}

}  // namespace velmora
