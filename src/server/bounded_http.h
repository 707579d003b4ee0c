#pragma once

#include <chrono>
#include <memory>

namespace httplib {
class Server;
}

namespace Tavrisk::Server {

struct Certificate;

/// What one connection may cost, whatever it sends.
struct ConnectionBounds {
    /// Of the whole request, headers included.
    std::size_t bytes = 0;
    /// For the whole request to arrive, and again for the answer to leave.
    std::chrono::seconds time{};
};

/// An HTTP server that answers one request a connection and hangs up beyond `bounds`. By itself the library bounds
/// only the body and each single read, so endless headers could fill the memory and a trickle could keep a thread.
/// Throws `std::runtime_error` when the certificate cannot be used.
std::unique_ptr<httplib::Server> MakeBoundedServer(const Certificate& certificate, ConnectionBounds bounds);

}  // namespace Tavrisk::Server
