#pragma once

#include <future>
#include <memory>
#include <string>

#include "engine/net/server_address.h"

namespace httplib {
class Server;
}

namespace Tavrisk::Server {

class Accounts;

/// PEM files; with neither, the server speaks plain HTTP.
struct Certificate {
    std::string chainFile;
    std::string keyFile;
};

/// Serves `Accounts` as JSON over HTTP, on threads of its own: POST /register, POST /login, GET and POST /data.
class AccountServer {
public:
    /// Throws `std::runtime_error` when the certificate cannot be used.
    AccountServer(Accounts& accounts, const Certificate& certificate);
    /// Finishes the requests under way.
    ~AccountServer();

    /// False when the address cannot be bound.
    bool Start(const ServerAddress& address);

private:
    std::unique_ptr<httplib::Server> http;
    int listening = -1;
    std::future<bool> serving;
};

}  // namespace Tavrisk::Server
