/*
 * Runs blocking HTTP requests on one background thread. `Send` queues a request and wakes the
 * thread; `Work` performs them one at a time and collects the replies until `TakeReplies` fetches
 * them. The mutex guards both lists and the closing flag, but is not held during a request.
 */
#include "services/cloud/http_worker.h"

#include <fmt/format.h>
#include <httplib.h>

#include <csignal>
#include <utility>

namespace Tavrisk {
namespace {

constexpr time_t kConnectSeconds = 3;
constexpr time_t kReplySeconds = 10;
constexpr std::size_t kMaxReplyBytes = std::size_t{1024} * 1024;

HttpReply Perform(const HttpRequest& request) {
    if (!request.server) return {.failure = "no route to a server"};
    const ServerAddress& server = *request.server;
    httplib::Client client(fmt::format("{}://{}:{}", server.IsLoopback() ? "http" : "https", server.host, server.port));
    client.enable_server_certificate_verification(true);
    // Restricts the connection to IPv4.
    client.set_address_family(AF_INET);
    client.set_connection_timeout(kConnectSeconds);
    client.set_read_timeout(kReplySeconds);
    client.set_write_timeout(kReplySeconds);
    if (!request.token.empty()) client.set_bearer_token_auth(request.token);

    HttpReply reply;
    httplib::Request outgoing;
    outgoing.method = request.body.empty() ? "GET" : "POST";
    outgoing.path = request.path;
    outgoing.body = request.body;
    outgoing.set_header("Content-Type", "application/json");
    outgoing.content_receiver = [&reply](const char* data, std::size_t size, std::uint64_t, std::uint64_t) {
        reply.body.append(data, size);
        // Returning false cancels the transfer, so a body over 1,048,576 bytes ends as a failure.
        return reply.body.size() <= kMaxReplyBytes;
    };
    const httplib::Result result = client.send(outgoing);
    // A fresh reply is returned, so a partly received body is dropped and the status stays 0.
    if (!result) return {.failure = httplib::to_string(result.error())};
    reply.status = result->status;
    return reply;
}

/// Writing to a server that has hung up must fail the request, not end the game.
void BlockBrokenPipeSignal() {
    sigset_t signals;
    sigemptyset(&signals);
    sigaddset(&signals, SIGPIPE);
    // The mask applies to the calling thread only, so this must run on the worker itself. A broken
    // connection then shows up as a write error.
    pthread_sigmask(SIG_BLOCK, &signals, nullptr);
}

}  // namespace

// `thread` is the last member, so the mutex, the lists and the flag it uses exist before it
// starts.
HttpWorker::HttpWorker() : thread([this] { Work(); }) {}

HttpWorker::~HttpWorker() {
    {
        const std::scoped_lock lock(mutex);
        closing = true;
    }
    changed.notify_one();
    thread.join();
}

void HttpWorker::Send(HttpRequest request) {
    const std::scoped_lock lock(mutex);
    requests.push_back(std::move(request));
    changed.notify_one();
}

std::vector<HttpReply> HttpWorker::TakeReplies() {
    const std::scoped_lock lock(mutex);
    return std::exchange(replies, {});
}

void HttpWorker::Work() {
    BlockBrokenPipeSignal();
    std::unique_lock lock(mutex);
    while (true) {
        changed.wait(lock, [this] { return closing || !requests.empty(); });
        // The wait ends with an empty queue only when closing, so queued requests are still sent
        // before the thread stops.
        if (requests.empty()) return;
        const HttpRequest request = std::move(requests.front());
        requests.pop_front();
        // Unlocked so that `Send` and `TakeReplies` do not block the game for the seconds a
        // request may take.
        lock.unlock();
        HttpReply reply = Perform(request);
        lock.lock();
        // With the server out of reach, each further request could cost another connection timeout
        // and hold up the destructor, which joins this thread.
        if (closing && reply.status == 0) return;
        replies.push_back(std::move(reply));
    }
}

}  // namespace Tavrisk
