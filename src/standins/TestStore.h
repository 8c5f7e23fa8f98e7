#pragma once

#include "platform/services/Dialogs.h"
#include "platform/services/Store.h"

namespace engine {
class Record;
}

namespace velmora {

// A store that charges nothing. Like a real one it answers in a later frame, asks on a sheet of its own, and keeps
// what was bought in its own file, delivering a purchase again at every start until the game confirms it.
// The settings "store.start" and "store.purchase" take "fail" or "silent".
class TestStore : public engine::Store {
public:
    enum class Behaviour { Answer, Fail, Silent };

    Behaviour atStart;
    Behaviour atPurchase;  // a silent purchase is still paid, and arrives at the next start
    std::vector<engine::StoreProduct> products;

    TestStore();

    void Initialize(std::vector<engine::StoreListing> listings, engine::StoreListener& listener,
                    engine::Referable& owner) override;
    std::span<const engine::StoreProduct> Products() const override { return products; }
    void Purchase(const engine::StoreProduct& product) override;
    void Confirm(const std::string& transactionId) override;
    void Restore(std::function<void(bool isSuccess)> done) override;

    // Delivers everything that is not confirmed yet, as a store does when it reconnects.
    void DeliverUnconfirmed();

private:
    struct Transaction {
        std::string id;
        std::string productId;

        void Fields(engine::Record& r);
    };

    struct Ledger {
        int sold = 0;
        std::vector<Transaction> unconfirmed;
        std::vector<Transaction> owned;  // the non-consumable products

        void Fields(engine::Record& r);
    };

    void Later(std::function<void()> answer) const;
    void Fail(const engine::StoreProduct& product, std::string reason) const;
    void Pay(const engine::StoreProduct& product);
    void Deliver(const Transaction& transaction, bool isRestored) const;
    bool WriteLedger() const;
    bool IsWithinBounds() const;
    static std::string PictureOf(std::string_view productId);
    static std::vector<engine::Dialog::Line> WhatItGives(std::string_view productId);

    Ledger ledger;
    std::vector<std::string> nonConsumables;
    engine::StoreListener* listener = nullptr;
    engine::Ref<engine::Referable> owner;
};

}  // namespace velmora
