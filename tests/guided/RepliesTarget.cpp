// The event and mail services' replies, whatever the server sends: each is decoded as the game does, and every
// request must still be answered once.

#include "Guided.h"
#include "liveops/events/EventService.h"
#include "liveops/mail/MailService.h"
#include "platform/host/Device.h"
#include "platform/scene/Log.h"
#include "platform/scene/Object.h"
#include "platform/scene/Stage.h"
#include "platform/services/Http.h"

// Serves one fuzzed input as the body of both services' replies, then asks each service for its
// list and runs frames until both callbacks have come. The services are built on the first input
// and kept for later ones, so whatever a reply leaves in them carries over to the next. The reply
// text is static because the handler, installed once, reads it anew at each request.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace engine;
    using velmora::guided::Require;
    static std::string reply;
    static ObjectPtr services = [] {
        Log::SetEnabled(false);
        Device::reachability = Reachability::LocalNetwork;
        Http::Serve("local://", [](const HttpRequest&) { return HttpReply{.body = reply}; });
        ObjectPtr holder = Object::Make("services");
        holder->Add<velmora::EventService>().GetActiveEventStopApiLink = "local://events";
        holder->Add<velmora::MailService>().GetMailApiLink = "local://get-mail";
        return holder;
    }();
    // Has to be set before the requests below, since the handler may read it as soon as they are
    // made.
    reply = velmora::guided::AsText(data, size);

    // The callbacks hold references to these counters, so both answers must come before this
    // function returns.
    int events = 0, mails = 0;
    services->Get<velmora::EventService>()->GetActiveEventInfo(
        [&](const std::vector<velmora::ServerEventInfo>* list) {
            // Counted before the list is looked at, so a null list is an answer too.
            ++events;
            for (const auto& event : list ? *list : std::vector<velmora::ServerEventInfo>{}) {
                Require(event.EndTime >= -253'402'300'799 && event.EndTime <= 253'402'300'799,
                        "an event ends out of time");
            }
        },
        true);
    services->Get<velmora::MailService>()->GetMailList([&](const velmora::IMailService::MailList&) { ++mails; }, true);
    // Answers arrive in a later frame.
    for (int frame = 0; frame < 4 && (events == 0 || mails == 0); ++frame) {
        Http::Poll(0.02f);
        Stage::RunFrame(0.02f);
    }
    Require(events == 1 && mails == 1, "a request was not answered exactly once");
    return 0;
}
