/*
 * Watches a running game for signs of trouble and hands each one as text to a single callback.
 * Error lines come in through the log listener as they are logged, while Inspect checks terms,
 * wallets, the screen and the structures whenever it is called. Standstills and empty icons are
 * judged against what earlier calls saw, so Inspect has to be called repeatedly to find them.
 * ExpectNoLossFrom works apart from that, comparing belongings before and after one action.
 */
#include "app/monkey/Inspector.h"

#include "core/Data.h"
#include "core/save/PlayerData.h"
#include "guests/boats/Boat.h"
#include "guests/piers/Piers.h"
#include "guests/visitors/Visitor.h"
#include "platform/scene/Log.h"
#include "platform/scene/Stage.h"
#include "platform/scene/Time.h"
#include "platform/text/Terms.h"
#include "platform/ui/Image.h"
#include "platform/ui/Label.h"
#include "platform/ui/Survey.h"

namespace velmora {
using namespace engine;
namespace {

constexpr double kLongestStandstill = 300;

constexpr std::string_view kRawMarks[] = {"{[", "]}", "NaN", "Infinity", "<size", "<color", "<sprite", "txt_"};

constexpr std::pair<std::string_view, Currency PlayerData::*> kWallets[] = {
    {"coin", &PlayerData::softCurrency},
    {"gem", &PlayerData::hardCurrency},
    {"heart", &PlayerData::heartCurrency},
    {"token", &PlayerData::eventCurrency},
};

// An icon draws nothing at all until it is given a picture.
bool IsEmptyIcon(const Image& image) {
    // An image without a sprite still counts as filled if its box draws a fill, border or shadow,
    // or if it is there to block input.
    return !image.sprite && !image.blocksInput && image.box.fill.a <= 0 && image.box.border <= 0 &&
           !image.box.fillBottom && image.box.shadowColor.a <= 0;
}

// Empty when the structure may rightly stand still: it is waiting for guests, or for a tap.
std::string BusyState(const Structures& structure) {
    if (structure.IsLock()) return {};
    if (const auto* pier = dynamic_cast<const Piers*>(&structure)) {
        if (pier->IsAdPier() || pier->isReadyToStart) return {};
        // The boat's address tells one boat from the next, so a new boat counts as progress even
        // with the same number waiting to land.
        return fmt::format("boat {}, {} to land", fmt::ptr(pier->boat.Get()), pier->WaitingToLand());
    }
    // A structure at rest is judged only if it has a manager and a queue. A running one is judged
    // even with nobody queued, so the rider may be null.
    if (!structure.IsRunning() && (structure.playingQueue.empty() || !structure.IsManagerHired())) return {};
    const Visitor* first = structure.playingQueue.empty() ? nullptr : structure.playingQueue.front().Get();
    return fmt::format("state {}, rider {}", static_cast<int>(structure.GetStructuresState()), fmt::ptr(first));
}

std::map<std::string_view, SuperBigFloat> Belongings() {
    // Event currency is not listed, so ExpectNoLossFrom does not notice when it drops.
    return {{"coins", Saved().softCurrency},
            {"gems", Saved().hardCurrency},
            {"hearts", Saved().heartCurrency},
            {"levels", static_cast<float>(Saved().inventorySaveStructures.GetUpgradeCount())}};
}

}  // namespace

Inspector::Inspector(Report onFault) : report(std::move(onFault)) {
    Log::SetListener([this](Log::Level level, std::string_view line) {
        if (level == Log::Level::Error) report(fmt::format("error line: {}", line));
    });
}

Inspector::~Inspector() {
    // The listener holds a pointer to this inspector, so it must be gone before the inspector is.
    Log::SetListener({});
}

void Inspector::Inspect() {
    for (const std::string& key : Terms::Missing()) report("missing term: " + key);
    InspectWallets();
    InspectScreen();
    InspectStructures();
}

void Inspector::ExpectNoLossFrom(std::string_view name, const std::function<void()>& absence) const {
    const auto before = Belongings();
    absence();
    for (const auto& [what, amount] : Belongings()) {
        // Gains pass, and any drop is reported: 100 coins that become 90 are a loss, even if they
        // were spent during the absence.
        if (amount < before.at(what)) report(fmt::format("{} were lost by {}", what, name));
    }
}

void Inspector::InspectStructures() {
    for (const Structures* structure : Stage::Root().GetAllInChildren<Structures>()) {
        // A structure seen for the first time gets an empty entry, which differs from any busy
        // state, so its time starts now.
        Sighting& last = sightings[structure->Uid()];
        const std::string state = BusyState(*structure);
        // Frame time begins again at every start.
        if (state.empty() || state != last.state || Time::Now() < last.since) last = {state, Time::Now()};
        // A state first seen at 100 and unchanged is reported once the time passes 400, then on
        // each inspection until it changes.
        if (Time::Now() - last.since > kLongestStandstill) report(structure->Uid() + " has seized up");
    }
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
        // An icon that is out of view during one inspection drops out of emptyIcons and has to be
        // found empty twice again.
        if (!graphic || !graphic->IsEnabled() || element.VisibleRect().IsEmpty()) continue;
        const Object& object = graphic->GetObject();

        if (const auto* label = dynamic_cast<const Label*>(graphic)) {
            const std::string text = label->PlainText();
            for (const std::string_view mark : kRawMarks) {
                if (text.find(mark) != text.npos) report(fmt::format("raw \"{}\" shows in {}", mark, object.Path()));
            }
        } else if (const auto* image = dynamic_cast<const Image*>(graphic)) {
            const std::string& key = image->sprite.Key();
            // Inserting the key first means that each picture is looked up once, and a missing one
            // is reported only where it was first seen.
            if (image->sprite && knownPictures.insert(key).second && !image->sprite.Exists()) {
                report(fmt::format("missing picture: \"{}\" in {}", key, object.Path()));
            }
            if (!IsEmptyIcon(*image)) continue;
            // Icons are told apart by path alone, so two with the same path count as one.
            const std::string& path = *emptyIcons.insert(object.Path()).first;
            if (wereEmpty.contains(path)) report("no picture in " + path);
        }
    }
}

}  // namespace velmora
