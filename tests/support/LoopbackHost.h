#pragma once

#include <httplib.h>

#include <string>
#include <thread>

// An HTTP server on the loopback address, serving from a thread of its own until it is stopped or destroyed. Routes go
// on `server` before Start. A fixture whose routes use its other members stops the host in its own destructor, before
// those members go.
class LoopbackHost {
public:
    LoopbackHost() = default;
    LoopbackHost(const LoopbackHost&) = delete;
    LoopbackHost& operator=(const LoopbackHost&) = delete;
    ~LoopbackHost() { Stop(); }

    // Binds a free port and returns once requests are taken.
    void Start() {
        port = server.bind_to_any_port("127.0.0.1");
        serving = std::jthread([this] { server.listen_after_bind(); });
        while (!server.is_running()) std::this_thread::yield();
    }
    void Stop() {
        server.stop();
        if (serving.joinable()) serving.join();
    }

    int Port() const { return port; }
    // "127.0.0.1:PORT"
    std::string Host() const { return "127.0.0.1:" + std::to_string(port); }
    // "http://127.0.0.1:PORT"
    std::string Address() const { return "http://" + Host(); }

    httplib::Server server;

private:
    int port = 0;
    std::jthread serving;
};
