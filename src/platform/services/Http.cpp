/*
 * Sends web requests and delivers their replies through Stage::Defer. Send settles how a request
 * is answered: by an offline error, by a handler in the process, by an error for want of libcurl,
 * or by a Transfer on the shared multi handle. Whichever it is, the entry waits in one list until
 * Poll finds its reply ready. Fetch bypasses that list and drives its own Transfer to the end. Lib
 * and Multi need LoadedCurl to have succeeded, which Send and Fetch check before they build a
 * Transfer.
 */
#include "platform/services/Http.h"

#include <curl/curl.h>
#include <dlfcn.h>

#include <algorithm>
#include <list>
#include <memory>
#include <optional>
#include <ranges>
#include <type_traits>

#include "platform/host/Device.h"
#include "platform/scene/Component.h"
#include "platform/scene/Stage.h"

namespace engine {
namespace {

constexpr long kMaxRedirects = 5;
constexpr const char* kProtocols = "http,https";

HttpReply Failure(HttpReply::State state, std::string why) {
    // The status is set to 0 because HttpReply starts out with 200.
    return {.state = state, .status = 0, .error = std::move(why)};
}

// libcurl, and the score of libraries that it needs, is loaded at the first request that really goes out: the game's
// own services answer from within, so a game that never goes online does not carry them.
struct Curl {
    // The types come from libcurl's header, so calls through these pointers are checked like
    // direct ones. Naming a function inside decltype does not make the program link to it.
    decltype(&curl_global_init) globalInit;
    decltype(&curl_multi_init) multiInit;
    decltype(&curl_multi_cleanup) multiCleanup;
    decltype(&curl_multi_add_handle) multiAddHandle;
    decltype(&curl_multi_remove_handle) multiRemoveHandle;
    decltype(&curl_multi_perform) multiPerform;
    decltype(&curl_multi_info_read) multiInfoRead;
    decltype(&curl_multi_poll) multiPoll;
    decltype(&curl_easy_init) easyInit;
    decltype(&curl_easy_setopt) easySetopt;
    decltype(&curl_easy_getinfo) easyGetinfo;
    decltype(&curl_easy_cleanup) easyCleanup;
    decltype(&curl_easy_strerror) easyStrerror;
    decltype(&curl_slist_append) slistAppend;
    decltype(&curl_slist_free_all) slistFreeAll;
};

// Null where the machine has no libcurl.
const Curl* LoadedCurl() {
    // Runs once, and a failure is remembered too. The library stays open, because the pointers
    // lead into it.
    static const std::optional<Curl> curl = []() -> std::optional<Curl> {
        void* library = dlopen("libcurl.so.4", RTLD_NOW | RTLD_LOCAL);
        if (!library) return std::nullopt;
        Curl found{};
        bool isWhole = true;
        const auto find = [&](auto& function, const char* name) {
            function = reinterpret_cast<std::remove_reference_t<decltype(function)>>(dlsym(library, name));
            // A single absent function rejects the whole library, so no caller meets a null
            // pointer.
            isWhole = isWhole && function;
        };
        find(found.globalInit, "curl_global_init");
        find(found.multiInit, "curl_multi_init");
        find(found.multiCleanup, "curl_multi_cleanup");
        find(found.multiAddHandle, "curl_multi_add_handle");
        find(found.multiRemoveHandle, "curl_multi_remove_handle");
        find(found.multiPerform, "curl_multi_perform");
        find(found.multiInfoRead, "curl_multi_info_read");
        find(found.multiPoll, "curl_multi_poll");
        find(found.easyInit, "curl_easy_init");
        find(found.easySetopt, "curl_easy_setopt");
        find(found.easyGetinfo, "curl_easy_getinfo");
        find(found.easyCleanup, "curl_easy_cleanup");
        find(found.easyStrerror, "curl_easy_strerror");
        find(found.slistAppend, "curl_slist_append");
        find(found.slistFreeAll, "curl_slist_free_all");
        if (!isWhole) return std::nullopt;
        found.globalInit(CURL_GLOBAL_DEFAULT);
        return found;
    }();
    return curl ? &*curl : nullptr;
}

// Only once a request has found it loaded.
const Curl& Lib() {
    return *LoadedCurl();
}

// libcurl's multi handle, made at the first request that really goes out.
CURLM* Multi() {
    // At exit this handle is destroyed before the pending list, which was constructed earlier.
    // Shutdown must therefore have emptied that list by then.
    static const std::unique_ptr<CURLM, decltype(Curl::multiCleanup)> multi(Lib().multiInit(), Lib().multiCleanup);
    return multi.get();
}

// One request on the wire. It must not move, because libcurl keeps its address.
class Transfer {
public:
    explicit Transfer(const HttpRequest& request) : multi(Multi()), maxBytes(request.maxReplyBytes) {
        Set(CURLOPT_URL, request.url.c_str());
        Set(CURLOPT_PROTOCOLS_STR, kProtocols);
        // A request that starts on https may be redirected only to https, while one that starts on
        // http may go to either.
        Set(CURLOPT_REDIR_PROTOCOLS_STR, request.url.starts_with("https:") ? "https" : kProtocols);
        Set(CURLOPT_FOLLOWLOCATION, 1L);
        Set(CURLOPT_MAXREDIRS, kMaxRedirects);
        Set(CURLOPT_NOSIGNAL, 1L);
        Set(CURLOPT_CONNECTTIMEOUT_MS, static_cast<long>(request.connectTimeout * 1000));
        Set(CURLOPT_TIMEOUT_MS, static_cast<long>(request.timeout * 1000));
        Set(CURLOPT_WRITEFUNCTION, &Transfer::Receive);
        Set(CURLOPT_WRITEDATA, this);
        // Lets AdvanceAll get from libcurl's handle back to this object.
        Set(CURLOPT_PRIVATE, this);
        if (request.method == HttpRequest::Method::Post) {
            // The size must be set before the body: libcurl copies that many bytes, and without it
            // would stop at the first zero byte. The copy lets the caller's request go away while
            // the transfer runs.
            Set(CURLOPT_POSTFIELDSIZE, static_cast<long>(request.body.size()));
            Set(CURLOPT_COPYPOSTFIELDS, request.body.c_str());
        }
        for (const std::string& header : request.headers) headers = Lib().slistAppend(headers, header.c_str());
        // libcurl does not copy this list, so it is kept until the destructor has cleaned up the
        // handle.
        Set(CURLOPT_HTTPHEADER, headers);
        Lib().multiAddHandle(multi, easy);
    }

    ~Transfer() {
        Lib().multiRemoveHandle(multi, easy);
        Lib().easyCleanup(easy);
        Lib().slistFreeAll(headers);
    }

    Transfer(const Transfer&) = delete;
    Transfer& operator=(const Transfer&) = delete;

    // Moves every transfer along, and gives those that have ended their reply.
    static void AdvanceAll() {
        int count = 0;
        Lib().multiPerform(Multi(), &count);
        // The multi handle is shared, so a call from Fetch may also finish transfers that Send
        // began. Their replies are stored here and wait for the next Poll.
        while (const CURLMsg* message = Lib().multiInfoRead(Multi(), &count)) {
            Transfer* transfer = nullptr;
            Lib().easyGetinfo(message->easy_handle, CURLINFO_PRIVATE, &transfer);
            transfer->reply = transfer->ReplyFor(message->data.result);
        }
    }

    std::optional<HttpReply> reply;

private:
    template <class T>
    void Set(CURLoption option, T value) {
        Lib().easySetopt(easy, option, value);
    }

    static std::size_t Receive(char* bytes, std::size_t, std::size_t count, void* self) {
        auto& transfer = *static_cast<Transfer*>(self);
        // Taking fewer bytes than offered makes libcurl stop with CURLE_WRITE_ERROR, which
        // ReplyFor reports as too large. With a limit of 10 and 8 bytes held, 2 more are accepted
        // and 3 are refused.
        if (transfer.body.size() + count > transfer.maxBytes) return 0;
        transfer.body.append(bytes, count);
        return count;
    }

    HttpReply ReplyFor(CURLcode result) {
        using enum HttpReply::State;
        if (result == CURLE_WRITE_ERROR) return Failure(Error, "The reply is too large");
        // libcurl has one code for both timeouts. If no byte of the request was sent, the
        // connection was never ready; otherwise the reply was too slow.
        if (result == CURLE_OPERATION_TIMEDOUT) {
            long sentBytes = 0;
            Lib().easyGetinfo(easy, CURLINFO_REQUEST_SIZE, &sentBytes);
            return Failure(sentBytes > 0 ? TimedOut : ConnectionTimedOut, Lib().easyStrerror(result));
        }
        if (result != CURLE_OK) return Failure(Error, Lib().easyStrerror(result));

        long status = 0;
        Lib().easyGetinfo(easy, CURLINFO_RESPONSE_CODE, &status);
        // A status such as 404 still counts as Finished. The body is moved out, so this can be
        // done only once per transfer.
        return {.status = static_cast<int>(status), .body = std::move(body)};
    }

    CURLM* multi;
    CURL* easy = Lib().easyInit();
    curl_slist* headers = nullptr;
    std::size_t maxBytes;
    std::string body;
};

// An entry has either a transfer, which gets its reply later, or a reply of its own. For a
// transfer secondsLeft starts at 0 and so never holds the reply back.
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
    // Goes from the newest route to the oldest. Length does not matter: a short prefix added later
    // hides a longer one added before it.
    for (const Route& route : routes | std::views::reverse) {
        if (url.starts_with(route.prefix)) return &route;
    }
    return nullptr;
}

}  // namespace

void Http::Send(const HttpRequest& request, Callback done) {
    Pending entry{.done = std::move(done)};
    // Tested before the routes, so handlers in the process are not asked either while the device
    // is offline.
    if (!Device::IsOnline()) {
        entry.reply = Failure(HttpReply::State::Error, "The device is offline");
    } else if (const Route* route = RouteOf(request.url)) {
        entry.reply = route->handler(request);
        // A silent handler gets its timeout reply at once, but Poll holds it back for the
        // request's timeout, 10 seconds by default.
        if (!entry.reply) {
            entry.reply = Failure(HttpReply::State::TimedOut, "Timeout was reached");
            entry.secondsLeft = request.timeout;
        }
    } else if (!LoadedCurl()) {
        entry.reply = Failure(HttpReply::State::Error, "This machine has no libcurl to send it with");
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
    if (!LoadedCurl()) return Failure(HttpReply::State::Error, "This machine has no libcurl to send it with");
    Transfer transfer(request);
    // Advances before it first sleeps, since nothing is sent until then. The poll returns early
    // when there is network activity, so the 100 milliseconds are only an upper limit.
    for (Transfer::AdvanceAll(); !transfer.reply; Transfer::AdvanceAll()) {
        Lib().multiPoll(Multi(), nullptr, 0, kWaitMilliseconds, nullptr);
    }
    return std::move(*transfer.reply);
}

void Http::Serve(std::string urlPrefix, Handler handler) {
    routes.push_back({std::move(urlPrefix), std::move(handler)});
}

void Http::Poll(float realSeconds) {
    // With no transfer under way libcurl may never have been loaded, and Multi would then
    // dereference null.
    if (IsAnyOnTheWire()) Transfer::AdvanceAll();
    pending.remove_if([realSeconds](Pending& entry) {
        entry.secondsLeft -= realSeconds;
        auto& reply = entry.transfer ? entry.transfer->reply : entry.reply;
        // With 10 seconds left and polls of 0.5, the twentieth poll lets the reply go. An entry
        // that starts at 0 goes at the first poll.
        if (!reply || entry.secondsLeft > 0) return false;
        // Deferred rather than called here, because the callback may call Send, which would add to
        // the list while remove_if is walking it.
        if (entry.done) Stage::Defer([done = std::move(entry.done), reply = std::move(*reply)] { done(reply); });
        return true;
    });
}

void Http::WaitForNetwork(float seconds) {
    if (IsAnyOnTheWire()) Lib().multiPoll(Multi(), nullptr, 0, static_cast<int>(seconds * 1000), nullptr);
}

void Http::Shutdown() {
    // Destroying an entry takes its transfer off the multi handle, and its callback is not called.
    pending.clear();
    routes.clear();
}

}  // namespace engine
