#include "platform/services/Http.h"

#include <gmock/gmock.h>
#include <httplib.h>

#include <future>
#include <thread>

#include "platform/host/Device.h"
#include "platform/scene/Component.h"
#include "platform/scene/Stage.h"
#include "support/LoopbackHost.h"

namespace engine {
namespace {

using enum HttpReply::State;

class Web : public testing::Test {
protected:
    Web() {
        using httplib::Request, httplib::Response;
        loopback.server.Post("/echo", [](const Request& in, Response& out) { out.set_content(in.body, "text/plain"); });
        loopback.server.Get(
            "/large", [](const Request&, Response& out) { out.set_content(std::string(5000, 'x'), "text/plain"); });
        // The redirect leads out of the web, so checking just the first address of a request would
        // not be enough.
        loopback.server.Get("/escape", [](const Request&, Response& out) { out.set_redirect("file:///etc/passwd"); });
        // Holds a server thread until the destructor lets it go. A promise gives its future once,
        // so a test may ask for this route one time at most.
        loopback.server.Get("/silent", [this](const Request&, Response&) { testOver.get_future().wait(); });
        loopback.Start();
        host = loopback.Address();
    }

    // The promise must be kept before Stop, which could otherwise wait without end for the thread
    // held by "/silent". The reachability is global, so it is put back for the next test.
    ~Web() override {
        Http::Shutdown();
        Stage::Shutdown();
        Device::reachability = Reachability::LocalNetwork;
        testOver.set_value();
        loopback.Stop();
    }

    // The network, the polling and the stage get the same time step, so timeouts and the stage's
    // clock move together.
    static void RunFrame() {
        constexpr float kSeconds = 0.02f;
        Http::WaitForNetwork(kSeconds);
        Http::Poll(kSeconds);
        Stage::RunFrame(kSeconds);
    }

    // The callback writes to a local variable, which holds because the loop does not leave before
    // the answer. A request that is neither answered nor timed out would keep it here for good.
    static HttpReply Fetch(HttpRequest request) {
        std::optional<HttpReply> reply;
        Http::Send(std::move(request), [&](const HttpReply& answer) { reply = answer; });
        EXPECT_FALSE(reply) << "answered inside the call";
        while (!reply) RunFrame();
        return *reply;
    }

    std::string host;

private:
    std::promise<void> testOver;
    LoopbackHost loopback;
};

TEST_F(Web, AnyStatusIsAFinishedRequest) {
    // The length is given because the text holds a zero byte, where a plain C string would end;
    // "ñ" makes up the last two bytes.
    const std::string bytes("a\0ñ", 4);
    EXPECT_EQ(Fetch({.url = host + "/echo", .method = HttpRequest::Method::Post, .body = bytes}).body, bytes);

    const HttpReply missing = Fetch({.url = host + "/nowhere"});
    EXPECT_EQ(missing.state, Finished);
    EXPECT_EQ(missing.status, 404);
}

TEST_F(Web, UnsafeOrEndlessRequestsFail) {
    EXPECT_EQ(Fetch({.url = "file:///etc/passwd"}).state, Error);
    EXPECT_EQ(Fetch({.url = host + "/escape"}).state, Error);
    EXPECT_EQ(Fetch({.url = host + "/large", .maxReplyBytes = 1000}).state, Error);
    EXPECT_EQ(Fetch({.url = host + "/silent", .timeout = 0.5f}).state, TimedOut);
}

TEST_F(Web, AStandInAnswersLikeTheNetwork) {
    Http::Serve("standin://mail", [](const HttpRequest& request) { return HttpReply{.body = request.url}; });
    Http::Serve("standin://mail/silent", [](const HttpRequest&) { return std::nullopt; });
    EXPECT_EQ(Fetch({.url = "standin://mail/get"}).body, "standin://mail/get");
    EXPECT_EQ(Fetch({.url = "standin://mail/silent", .timeout = 3}).state, TimedOut);
    EXPECT_NEAR(Time::Real(), 3, 0.1);

    Object& owner = Stage::Root().AddChild("owner");
    // Sent at about 3 seconds, it would time out at about 4. Frames run until 5, so a callback
    // kept for the destroyed owner would have been called by then.
    Http::Send(&owner.Add<Component>(), {.url = "standin://mail/silent", .timeout = 1},
               [](const HttpReply&) { ADD_FAILURE() << "answered a destroyed owner"; });
    owner.Destroy();
    while (Time::Real() < 5) RunFrame();

    Device::reachability = Reachability::NotReachable;
    EXPECT_EQ(Fetch({.url = "standin://mail/get"}).state, Error);
}

}  // namespace
}  // namespace engine
