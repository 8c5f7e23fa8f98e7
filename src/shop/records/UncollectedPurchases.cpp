/*
 * Turns the save's comma-separated text into a list of entries and back. Read and Write are a
 * pair: the separator, the marks and their order must match in both, or purchases already saved
 * would be misread. Write replaces the whole text, so a caller changes one entry by reading the
 * list, editing it and writing it back.
 */
#include "shop/records/UncollectedPurchases.h"

#include <sstream>

#include "core/save/PlayerSave.h"

namespace velmora {
namespace {

constexpr char kSeparator = ',';
constexpr std::string_view kBoxMark = "+box";
constexpr std::string_view kGiftMark = "+gift";

bool TakeMark(std::string& text, std::string_view mark) {
    if (!text.ends_with(mark)) return false;
    text.resize(text.size() - mark.size());
    return true;
}

}  // namespace

std::vector<UncollectedPurchases::Entry> UncollectedPurchases::Read() {
    std::vector<Entry> entries;
    std::istringstream text(Saved().unCollect_IAP_UID);
    for (std::string uid; std::getline(text, uid, kSeparator);) {
        // Marks come off the end in the reverse of the order in which Write adds them:
        // "SP0603+box+gift" loses "+gift", then "+box", and leaves "SP0603".
        const bool isGift = TakeMark(uid, kGiftMark);
        const bool isBoxOnly = TakeMark(uid, kBoxMark);
        entries.push_back({uid, isBoxOnly, isGift});
    }
    return entries;
}

void UncollectedPurchases::Write(const std::vector<Entry>& entries) {
    std::string text;
    for (const Entry& entry : entries) {
        if (!text.empty()) text += kSeparator;
        text += entry.uid;
        if (entry.isBoxOnly) text += kBoxMark;
        if (entry.isGift) text += kGiftMark;
    }
    Saved().unCollect_IAP_UID = std::move(text);
}

}  // namespace velmora
