/*
 * Has store receipts checked by the attribution service and sends it events. FireValidate takes
 * the purchase that GameDataController holds, and ValidateIap reads its receipt and puts the
 * product in the pending list. The answer arrives later in OnVerdict, which takes the product off
 * the list and announces it if it was valid. The tracking methods are static and do not touch that
 * list.
 */
#include "social/analytics/AppsFlyerService.h"

#include <nlohmann/json.hpp>

#include "core/GameDataController.h"
#include "platform/scene/Log.h"
#include "platform/services/Attribution.h"
#include "platform/storage/Json.h"
#include "platform/storage/Settings.h"

namespace velmora {
namespace {

namespace Log = engine::Log;
using engine::Attribution;
using engine::Json;

// A value of another type gives an empty text, because get would throw on it.
std::string TextOf(const Json& value) {
    return value.is_string() ? value.get<std::string>() : "";
}

// Logs why, when the receipt is not of the expected shape.
std::optional<Attribution::Receipt> ReadReceipt(const engine::StorePurchase& purchase) {
    const auto refuse = [](std::string_view reason) {
        Log::Warning("Validate Iap failed: {}", reason);
        return std::nullopt;
    };
    if (purchase.product.id.empty()) return refuse(R"("Product" was null.)");

    const Json receipt = engine::ParseJson(purchase.receipt);
    if (!receipt.is_object()) return refuse("receipt deserialization failed.");
    for (const char* key : {"TransactionID", "Payload"}) {
        if (!receipt.contains(key)) return refuse(fmt::format(R"("{}" key not found in receipt.)", key));
    }

    // The payload is JSON written as a string inside the receipt's JSON, so it has to be parsed a
    // second time.
    const Json payload = engine::ParseJson(TextOf(receipt["Payload"]));
    if (!payload.is_object()) return refuse(R"("Payload" deserialize failed.)");
    for (const char* key : {"json", "signature"}) {
        if (!payload.contains(key)) return refuse(fmt::format(R"("{}" key not found in payload.)", key));
    }

    // The inner json goes on as the text that came, not parsed and written anew, because a
    // signature holds only for the exact text that was signed.
    return Attribution::Receipt{engine::Settings::Text("attribution.storePublicKey"), TextOf(payload["json"]),
                                TextOf(payload["signature"]), purchase.product.localizedPriceString,
                                purchase.product.isoCurrencyCode};
}

}  // namespace

void AppsFlyerService::Init() const {
    Attribution::current->Start(engine::Settings::Text("attribution.developerKey"));
}

void AppsFlyerService::FireValidate() {
    // This reads args at the moment of the call, so it must run while args still holds the
    // purchase just made.
    const engine::StorePurchase& purchase = GameDataController::Instance->args;
    Log::Info("FireValidate >> trackIapEventParams.Sku: {}", Log::Excerpt(purchase.product.id));
    ValidateIap(purchase);
}

void AppsFlyerService::ValidateIap(const engine::StorePurchase& purchase) {
    const auto receipt = ReadReceipt(purchase);
    if (!receipt) return;

    // The product is listed before the request, as the callback needs its iterator. A list keeps
    // its other iterators valid on insertion and erasure: with A and B waiting, B may be answered
    // first without harm to A's entry.
    const auto entry = pending.insert(pending.end(), purchase.product);
    // The entry lives in this object's list, so the iterator may be used only while self is not
    // null.
    Attribution::current->Validate(*receipt, [self = engine::Ref(this), entry](bool isValid, const std::string& text) {
        if (self) self->OnVerdict(entry, isValid, text);
    });
}

void AppsFlyerService::OnVerdict(std::list<engine::StoreProduct>::iterator entry, bool isValid,
                                 const std::string& message) {
    // The product is moved out first because erase destroys the entry. A refused product leaves
    // the list too, and listeners to a valid one no longer find it there.
    const engine::StoreProduct product = std::move(*entry);
    pending.erase(entry);
    if (!isValid) return Log::Warning("Iap Validation result: Fail. Error: {}", Log::Excerpt(message));

    Log::Info("OnValidateIapSuccess >> message: {}", Log::Excerpt(message));
    onAppsFlyerIAPValidated(product);
}

void AppsFlyerService::TrackEvent(const std::string& eventName, const engine::EventParams& eventData) {
    Log::Info("AppsFlyerService >> TrackEvent >> eventName: {}, eventData: EventParams", eventName);
    Attribution::current->SendEvent(eventName, eventData);
}

void AppsFlyerService::TrackInviteEvent(const std::string& friendsList) {
    TrackEvent("af_invite", {{"af_invited_friends_list", friendsList}});
    Log::Info("TrackInviteEvent called [friendsList: {}]", Log::Excerpt(friendsList));
}

void AppsFlyerService::TrackIapEvent(const engine::StoreProduct& product) {
    TrackEvent("af_purchase", {{"af_currency", product.isoCurrencyCode},
                               {"af_revenue", product.localizedPriceString},
                               {"af_sku", product.id},
                               {"af_quantity", "1"}});
    Log::Info("TrackIapEvent called [Currency: {}, Revenue: {}, Sku: {}, Quantity: 1]",
              Log::Excerpt(product.isoCurrencyCode), Log::Excerpt(product.localizedPriceString),
              Log::Excerpt(product.id));
}

}  // namespace velmora
