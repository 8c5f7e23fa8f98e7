#include "platform/services/Http.h"

#include <curl/curl.h>

#include <algorithm>
#include <list>
#include <memory>
#include <ranges>

#include "platform/host/Device.h"
#include "platform/scene/Component.h"
#include "platform/scene/Stage.h"

namespace engine {
namespace {

constexpr long kMaxRedirects = 5;
constexpr const char* kProtocols = "http,https";

HttpReply Failure(HttpReply::State state, std::string why) {
    return {.state = state, .status = 0, .error = std::move(why)};
}

// libcurl's multi handle, made at the first request that really goes out.
CURLM* Multi() {
    static const std::unique_ptr<CURLM, decltype(&curl_multi_cleanup)> multi = [] {
        curl_global_init(CURL_GLOBAL_DEFAULT);
        return decltype(multi)(curl_multi_init(), &curl_multi_cleanup);
    }();
    return multi.get();
}

// One request on the wire. It must not move, because libcurl keeps its address.
class Transfer {
public:
    explicit Transfer(const HttpRequest& request) : multi(Multi()), maxBytes(request.maxReplyBytes) {
        Set(CURLOPT_URL, request.url.c_str());
        Set(CURLOPT_PROTOCOLS_STR, kProtocols);
        Set(CURLOPT_REDIR_PROTOCOLS_STR, request.url.starts_with("https:") ? "https" : kProtocols);
        Set(CURLOPT_FOLLOWLOCATION, 1L);
        Set(CURLOPT_MAXREDIRS, kMaxRedirects);
        Set(CURLOPT_NOSIGNAL, 1L);
        Set(CURLOPT_CONNECTTIMEOUT_MS, static_cast<long>(request.connectTimeout * 1000));
        Set(CURLOPT_TIMEOUT_MS, static_cast<long>(request.timeout * 1000));
        Set(CURLOPT_WRITEFUNCTION, &Transfer::Receive);
        Set(CURLOPT_WRITEDATA, this);
        Set(CURLOPT_PRIVATE, this);
        if (request.method == HttpRequest::Method::Post) {
            Set(CURLOPT_POSTFIELDSIZE, static_cast<long>(request.body.size()));
            Set(CURLOPT_COPYPOSTFIELDS, request.body.c_str());
        }
        for (const std::string& header : request.headers) headers = curl_slist_append(headers, header.c_str());
        Set(CURLOPT_HTTPHEADER, headers);
        curl_multi_add_handle(multi, easy);
    }

    ~Transfer() {
        curl_multi_remove_handle(multi, easy);
        curl_easy_cleanup(easy);
        curl_slist_free_all(headers);
    }

    Transfer(const Transfer&) = delete;
    Transfer& operator=(const Transfer&) = delete;

    // Moves every transfer along, and gives those that have ended their reply.
    static void AdvanceAll() {
        int count = 0;
        curl_multi_perform(Multi(), &count);
        while (const CURLMsg* message = curl_multi_info_read(Multi(), &count)) {
            Transfer* transfer = nullptr;
            curl_easy_getinfo(message->easy_handle, CURLINFO_PRIVATE, &transfer);
            transfer->reply = transfer->ReplyFor(message->data.result);
        }
    }

    std::optional<HttpReply> reply;

private:
    template <class T>
    void Set(CURLoption option, T value) {
        curl_easy_setopt(easy, option, value);
    }

    static std::size_t Receive(char* bytes, std::size_t, std::size_t count, void* self) {
        auto& transfer = *static_cast<Transfer*>(self);
        if (transfer.body.size() + count > transfer.maxBytes) return 0;
        transfer.body.append(bytes, count);
        return count;
    }

    HttpReply ReplyFor(CURLcode result) {
        using enum HttpReply::State;
        if (result == CURLE_WRITE_ERROR) return Failure(Error, "The reply is too large");
        if (result == CURLE_OPERATION_TIMEDOUT) {
            long sentBytes = 0;
            curl_easy_getinfo(easy, CURLINFO_REQUEST_SIZE, &sentBytes);
            return Failure(sentBytes > 0 ? TimedOut : ConnectionTimedOut, curl_easy_strerror(result));
        }
        if (result != CURLE_OK) return Failure(Error, curl_easy_strerror(result));

        long status = 0;
        curl_easy_getinfo(easy, CURLINFO_RESPONSE_CODE, &status);
        return {.status = static_cast<int>(status), .body = std::move(body)};
    }

    CURLM* multi;
    CURL* easy = curl_easy_init();
    curl_slist* headers = nullptr;
    std::size_t maxBytes;
    std::string body;
};

struct Pending {
    Http::Callback done;
    std::unique_ptr<Transfer> transfer{};
    // A request that never went out has its reply from the start, and gives it after this long.
    std::optional<HttpReply> reply{};
    float secondsLeft = 0;
};

struct Route {
    std::string prefix;
    Http::Handler handler;
};

std::list<Pending> pending;
std::vector<Route> routes;

bool IsAnyOnTheWire() {
    return std::ranges::any_of(pending, [](const Pending& entry) { return entry.transfer != nullptr; });
}

const Route* RouteOf(const std::string& url) {
    for (const Route& route : routes | std::views::reverse) {
        if (url.starts_with(route.prefix)) return &route;
    }
    return nullptr;
}

}  // namespace

void Http::Send(const HttpRequest& request, Callback done) {
    Pending entry{.done = std::move(done)};
    if (!Device::IsOnline()) {
        entry.reply = Failure(HttpReply::State::Error, "The device is offline");
    } else if (const Route* route = RouteOf(request.url)) {
        entry.reply = route->handler(request);
        if (!entry.reply) {
            entry.reply = Failure(HttpReply::State::TimedOut, "Timeout was reached");
            entry.secondsLeft = request.timeout;
        }
    } else {
        entry.transfer = std::make_unique<Transfer>(request);
    }
    pending.push_back(std::move(entry));
}

void Http::Send(Component* owner, const HttpRequest& request, Callback done) {
    Send(request, [owner = Ref<Component>(owner), done = std::move(done)](const HttpReply& reply) {
        if (owner && done) done(reply);
    });
}

HttpReply Http::Fetch(const HttpRequest& request) {
    constexpr int kWaitMilliseconds = 100;
    Transfer transfer(request);
    for (Transfer::AdvanceAll(); !transfer.reply; Transfer::AdvanceAll()) {
        curl_multi_poll(Multi(), nullptr, 0, kWaitMilliseconds, nullptr);
    }
    return std::move(*transfer.reply);
}

void Http::Serve(std::string urlPrefix, Handler handler) {
    routes.push_back({std::move(urlPrefix), std::move(handler)});
}

void Http::Poll(float realSeconds) {
    if (IsAnyOnTheWire()) Transfer::AdvanceAll();
    pending.remove_if([realSeconds](Pending& entry) {
        entry.secondsLeft -= realSeconds;
        auto& reply = entry.transfer ? entry.transfer->reply : entry.reply;
        if (!reply || entry.secondsLeft > 0) return false;
        if (entry.done) Stage::Defer([done = std::move(entry.done), reply = std::move(*reply)] { done(reply); });
        return true;
    });
}

void Http::WaitForNetwork(float seconds) {
    if (IsAnyOnTheWire()) curl_multi_poll(Multi(), nullptr, 0, static_cast<int>(seconds * 1000), nullptr);
}

void Http::Shutdown() {
    pending.clear();
    routes.clear();
}

}  // namespace engine
