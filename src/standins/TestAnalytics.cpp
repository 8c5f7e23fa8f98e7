/*
 * Turns analytics and attribution calls into journal lines, told apart by service name; a receipt
 * check also hands back a verdict.
 */
#include "standins/TestAnalytics.h"

#include "platform/scene/Stage.h"
#include "platform/storage/Settings.h"
#include "standins/EventJournal.h"

namespace velmora {

void TestAnalytics::Record(const std::string& name, const engine::EventParams& params) {
    EventJournal::Write("analytics", name, params);
}

void TestAttribution::Validate(const Receipt& receipt, Verdict done) {
    SendEvent("validateReceipt", {{"price", receipt.price}, {"currency", receipt.currency}});
    const std::string behaviour = engine::Settings::Text("attribution.test");
    // The event is written by now, but `done` is dropped: the caller gets no verdict at all.
    if (behaviour == "silent") return;
    engine::Stage::Defer([done, isValid = behaviour != "fail"] { done(isValid, "test receipt"); });
}

void TestAttribution::SendEvent(const std::string& name, const engine::EventParams& params) {
    EventJournal::Write("attribution", name, params);
}

}  // namespace velmora
