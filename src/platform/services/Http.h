#pragma once

#include <cstddef>
#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace engine {

class Component;

struct HttpRequest {
    enum class Method { Get, Post };

    std::string url{};
    Method method = Method::Get;
    std::string body{};
    std::vector<std::string> headers{};  // "Name: value"
    float connectTimeout = 5;            // seconds
    float timeout = 10;                  // seconds, for the whole request
    std::size_t maxReplyBytes = 4 << 20;
};

struct HttpReply {
    // Finished means that a reply arrived, whatever its status.
    enum class State { Finished, Error, ConnectionTimedOut, TimedOut };

    State state = State::Finished;
    int status = 200;
    std::string body{};
    std::string error{};  // why, when not Finished

    bool IsFinished() const { return state == State::Finished; }
    bool IsSuccess() const { return IsFinished() && status >= 200 && status < 300; }
};

// Web requests that never block a frame: http and https only, certificates checked, replies bounded. Every request is
// answered once, on the main thread and in a later frame; with the device offline the answer is an error.
class Http {
public:
    using Callback = std::function<void(const HttpReply&)>;
    // Returning nothing stays silent, and the request times out.
    using Handler = std::function<std::optional<HttpReply>(const HttpRequest&)>;

    static void Send(const HttpRequest& request, Callback done);
    // The answer is dropped if the owner has been destroyed by then, so the callback may capture it.
    static void Send(Component* owner, const HttpRequest& request, Callback done);
    // For developer tools only: goes straight to the network and blocks until the reply is there.
    static HttpReply Fetch(const HttpRequest& request);

    // Answers, in process, every request whose URL starts with the prefix (any scheme). The latest handler wins.
    static void Serve(std::string urlPrefix, Handler handler);

    // For the app: once a frame, and at the end, where it drops all requests and handlers.
    static void Poll(float realSeconds);
    static void Shutdown();
    // While a request is really under way, sleeps until it has news or the time is up. Simulated frames would
    // otherwise race hours ahead of the network.
    static void WaitForNetwork(float seconds);
};

}  // namespace engine
