#include "standins/TestStore.h"

#include <nlohmann/json.hpp>

#include "core/Data.h"
#include "core/design/Database.h"
#include "core/support/Lists.h"
#include "platform/host/Clock.h"
#include "platform/host/Device.h"
#include "platform/scene/Log.h"
#include "platform/scene/Stage.h"
#include "platform/services/Dialogs.h"
#include "platform/storage/Files.h"
#include "platform/storage/Json.h"
#include "platform/storage/Record.h"
#include "platform/storage/Settings.h"
#include "platform/text/Terms.h"
#include "shop/catalogue/Products.h"
#include "shop/tiles/ProductReward.h"

namespace velmora {
namespace {

using namespace engine;

constexpr std::string_view kLedgerFile = "test-store.json";
constexpr const char* kBuyButton = "buyButton";
constexpr const char* kBoosterPicture = "bolt";  // a booster is pictured by its badge in the shop, which a sheet lacks

// A player's ledger lists a few purchases: the store hears of each one again at every start, and each confirmation
// rewrites the file, so that a long list would cost time that grows with its square. One beyond these bounds is not
// the store's own: it is set aside, as an unreadable one is, and the store never writes one itself. So is one that
// would be written back larger than it is read, as purchases of one field each are, written with both: it could not be
// written again, and each purchase would be delivered at every start.
constexpr std::size_t kMaxLedgerBytes = std::size_t{64} << 10;
constexpr std::size_t kMostTransactions = 100;

TestStore::Behaviour BehaviourOf(std::string_view setting) {
    const std::string name = Settings::Text(setting);
    if (name == "fail") return TestStore::Behaviour::Fail;
    return name == "silent" ? TestStore::Behaviour::Silent : TestStore::Behaviour::Answer;
}

std::string ReceiptOf(const std::string& transactionId, const std::string& productId) {
    const Json order{{"orderId", transactionId}, {"packageName", Device::bundleId}, {"productId", productId}};
    const Json payload{{"json", JsonText(order)}, {"signature", "test"}};
    return JsonText({{"TransactionID", transactionId}, {"Payload", JsonText(payload)}});
}

}  // namespace

TestStore::TestStore() : atStart(BehaviourOf("store.start")), atPurchase(BehaviourOf("store.purchase")) {
    const auto file = Files::DataPath(kLedgerFile);
    std::error_code error;
    const bool isTooLarge = std::filesystem::is_regular_file(file, error) &&
                            std::filesystem::file_size(file, error) > kMaxLedgerBytes && !error;
    const auto text = isTooLarge ? std::nullopt : Files::Read(file, kMaxLedgerBytes);
    if (isTooLarge ||
        (text && (!FromJson(*text, ledger) || !IsWithinBounds() || ToJson(ledger).size() > kMaxLedgerBytes))) {
        ledger = {};
        const auto kept = Files::SetAside(file);
        Log::Warning("The test store's ledger {} is damaged or larger than a ledger grows{}.", file.string(),
                     kept ? fmt::format(", and is kept as {}", kept->filename().string()) : "");
    }
}

bool TestStore::IsWithinBounds() const {
    return ledger.unconfirmed.size() <= kMostTransactions && ledger.owned.size() <= kMostTransactions;
}

void TestStore::Later(std::function<void()> answer) const {
    if (owner) Stage::Defer(owner.Get(), std::move(answer));
}

void TestStore::Initialize(std::vector<StoreListing> listings, StoreListener& newListener, Referable& newOwner) {
    listener = &newListener;
    owner = newOwner;
    products.clear();
    for (const StoreListing& listing : listings) {
        products.push_back({listing.id, listing.title, fmt::format("${:.2f}", listing.price), listing.price, "USD"});
        if (!listing.isConsumable) AddOnce(nonConsumables, listing.id);
    }

    if (atStart == Behaviour::Fail) Later([this] { listener->OnInitializeFailed("PurchasingUnavailable"); });
    if (atStart != Behaviour::Answer) return;
    Later([this] { listener->OnInitialized(); });
    DeliverUnconfirmed();
}

void TestStore::Purchase(const StoreProduct& product) {
    const auto onAnswer = [this, product](const std::string& button) {
        button == kBuyButton ? Pay(product) : Fail(product, "UserCancelled");
    };
    Dialogs::Show({.title = Term("txt_test_store_title"),
                   .text = Term("txt_test_store_text",
                                {{"PRODUCT", product.localizedTitle}, {"PRICE", product.localizedPriceString}}),
                   .buttons = {{kBuyButton, Term("txt_test_store_buy")}, {"cancelButton", Term("txt_cancel")}},
                   .onAnswer = onAnswer,
                   .picture = PictureOf(product.id),
                   .lines = WhatItGives(product.id)});
}

std::string TestStore::PictureOf(std::string_view productId) {
    const auto row = std::ranges::find(products::All(), productId, [](const auto& row) { return row->Sku; });
    return row == products::All().end() ? "emoji:🧾" : Design().GetIAPRewardIcon((*row)->UID);
}

// The sheet lists what the product gives, as the shop pictures it, so that the tester sees what is being bought.
std::vector<engine::Dialog::Line> TestStore::WhatItGives(std::string_view productId) {
    std::vector<engine::Dialog::Line> lines;
    for (const auto& row : products::All()) {
        if (row->Sku != productId) continue;
        for (const ProductReward& reward : RewardsOf(*row)) {
            const bool isCurrency = reward.kind == ProductReward::Kind::Currency;
            const bool hasAmount = !isCurrency && !reward.amount.empty();
            lines.push_back({.picture = reward.icon.empty() ? kBoosterPicture : reward.icon,
                             .text = isCurrency  ? reward.description
                                     : hasAmount ? fmt::format("{}: {}", reward.name, reward.amount)
                                                 : reward.name});
        }
        break;
    }
    return lines;
}

void TestStore::Fail(const StoreProduct& product, std::string reason) const {
    Later([this, product, reason] { listener->OnPurchaseFailed(product, reason); });
}

void TestStore::Pay(const StoreProduct& product) {
    if (atPurchase == Behaviour::Fail || !Device::IsOnline()) return Fail(product, "PaymentDeclined");

    const Ledger before = ledger;
    const Transaction paid{fmt::format("test-{}-{}", Clock::UnixNow(), ++ledger.sold), product.id};
    ledger.unconfirmed.push_back(paid);
    if (Contains(nonConsumables, product.id) && !FindBy(ledger.owned, &Transaction::productId, product.id))
        ledger.owned.push_back(paid);
    if (!WriteLedger()) {
        ledger = before;
        return Fail(product, "Unknown");
    }

    if (atPurchase == Behaviour::Answer) return Deliver(paid, false);
    // All that the game hears of a sheet that closes without a word is that it has the focus again.
    Later([] { Stage::SendFocus(true); });
}

void TestStore::Deliver(const Transaction& transaction, bool isRestored) const {
    const StoreProduct* listed = FindBy(products, &StoreProduct::id, transaction.productId);
    StorePurchase purchase{listed ? *listed : StoreProduct{}, ReceiptOf(transaction.id, transaction.productId),
                           transaction.id, isRestored};
    purchase.product.id = transaction.productId;
    Later([this, purchase] { listener->ProcessPurchase(purchase); });
}

void TestStore::DeliverUnconfirmed() {
    for (const Transaction& transaction : ledger.unconfirmed) Deliver(transaction, false);
}

void TestStore::Confirm(const std::string& transactionId) {
    RemoveBy(ledger.unconfirmed, &Transaction::id, transactionId);
    WriteLedger();
}

void TestStore::Restore(std::function<void(bool)> done) {
    const bool canRestore = Device::IsIos() && Device::IsOnline();
    if (canRestore) {
        DeliverUnconfirmed();
        for (const Transaction& transaction : ledger.owned) {
            if (!FindBy(ledger.unconfirmed, &Transaction::id, transaction.id)) Deliver(transaction, true);
        }
    }
    Later([done, canRestore] { done(canRestore); });
}

bool TestStore::WriteLedger() const {
    if (!IsWithinBounds()) {
        Log::Warning("The test store keeps at most {} purchases of each kind, and takes no more.", kMostTransactions);
        return false;
    }
    return Files::Write(Files::DataPath(kLedgerFile), ToJson(ledger), kMaxLedgerBytes);
}

void TestStore::Transaction::Fields(Record& r) {
    r("id", id);
    r("productId", productId);
}

void TestStore::Ledger::Fields(Record& r) {
    r("sold", sold);
    r("unconfirmed", unconfirmed);
    r("owned", owned);
}

}  // namespace velmora
