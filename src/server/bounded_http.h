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
    /// For the headers to arrive; an honest client sends them at once.
    std::chrono::seconds headerTime{};
    /// For the whole request to arrive, and again for the answer to leave.
    std::chrono::seconds time{};
    /// Connections open at once from one address (an `AddressGroup`), and from all; more are closed as they come.
    int perAddress = 0;
    int total = 0;
};

/// An HTTP server that answers one request a connection, on a thread of its own, and hangs up beyond `bounds`. By
/// itself the library bounds only the body and each single read, so endless headers could fill the memory and a
/// trickle could keep a thread for as long as it liked.
/// Throws `std::runtime_error` when the certificate cannot be used.
std::unique_ptr<httplib::Server> MakeBoundedServer(const Certificate& certificate, ConnectionBounds bounds);

}  // namespace Tavrisk::Server
