#include "shop/records/UncollectedPurchases.h"

#include <sstream>

#include "core/save/PlayerSave.h"

namespace velmora {
namespace {

constexpr char kSeparator = ',';
constexpr std::string_view kBoxMark = "+box";

}  // namespace

std::vector<UncollectedPurchases::Entry> UncollectedPurchases::Read() {
    std::vector<Entry> entries;
    std::istringstream text(Saved().unCollect_IAP_UID);
    for (std::string uid; std::getline(text, uid, kSeparator);) {
        const bool isBoxOnly = uid.ends_with(kBoxMark);
        if (isBoxOnly) uid.resize(uid.size() - kBoxMark.size());
        entries.push_back({uid, isBoxOnly});
    }
    return entries;
}

void UncollectedPurchases::Write(const std::vector<Entry>& entries) {
    std::string text;
    for (const Entry& entry : entries) {
        if (!text.empty()) text += kSeparator;
        text += entry.uid;
        if (entry.isBoxOnly) text += kBoxMark;
    }
    Saved().unCollect_IAP_UID = std::move(text);
}

}  // namespace velmora
