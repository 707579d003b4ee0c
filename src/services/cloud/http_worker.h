#pragma once

#include <condition_variable>
#include <deque>
#include <mutex>
#include <thread>
#include <vector>

#include "engine/net/server_address.h"

namespace Tavrisk {

/// A POST of `body` as JSON or, when that is empty, a GET.
struct HttpRequest {
    /// Without one, the request fails.
    std::optional<ServerAddress> server;
    std::string path;
    std::string body;
    std::string token;
};

/// What came back. With status 0 nothing did, and `failure` says why.
struct HttpReply {
    int status = 0;
    std::string body;
    std::string failure;
};

/// Makes requests one after another on a thread of its own. Every host but loopback must show a valid certificate.
class HttpWorker {
public:
    HttpWorker();
    /// Finishes the waiting requests, but gives up at the first that gets no reply.
    ~HttpWorker();

    void Send(HttpRequest request);
    /// The replies since the last call, in the order of their requests.
    std::vector<HttpReply> TakeReplies();

private:
    void Work();

    std::mutex mutex;
    std::condition_variable changed;
    std::deque<HttpRequest> requests;
    std::vector<HttpReply> replies;
    bool closing = false;
    std::thread thread;
};

}  // namespace Tavrisk
