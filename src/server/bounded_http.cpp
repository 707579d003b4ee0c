#include "server/bounded_http.h"

#include <httplib.h>
#include <netdb.h>
#include <poll.h>

#include <array>
#include <map>
#include <mutex>
#include <span>

#include "engine/net/server_address.h"
#include "server/account_server.h"

namespace Tavrisk::Server {
namespace {

using Stopwatch = std::chrono::steady_clock;
constexpr std::size_t kBufferBytes = 4096;
constexpr std::string_view kHeaderEnd = "\r\n\r\n";

/// The numeric address and the port of one end of a socket.
std::string NameOfEnd(int (*query)(int, sockaddr*, socklen_t*), socket_t socket, int& port) {
    sockaddr_storage address{};
    socklen_t length = sizeof address;
    std::array<char, NI_MAXHOST> host{};
    std::array<char, NI_MAXSERV> service{};
    if (query(socket, reinterpret_cast<sockaddr*>(&address), &length) != 0 ||
        getnameinfo(reinterpret_cast<const sockaddr*>(&address), length, host.data(), host.size(), service.data(),
                    service.size(), NI_NUMERICHOST | NI_NUMERICSERV) != 0) {
        port = 0;
        return {};
    }
    port = std::atoi(service.data());
    return host.data();
}

/// An accepted socket, plain or under TLS, that fails once it is out of bounds. It closes the socket.
class Connection : public httplib::Stream {
public:
    Connection(socket_t accepted, SSL_CTX* context, ConnectionBounds bounds)
        : line(accepted), tls(context ? SSL_new(context) : nullptr, SSL_free), bounds(bounds) {
        fcntl(line, F_SETFL, fcntl(line, F_GETFL) | O_NONBLOCK);
        if (context && (!tls || SSL_set_fd(tls.get(), line) != 1)) failed = true;
        // The first read shakes hands.
        if (tls) SSL_set_accept_state(tls.get());
    }
    Connection(const Connection&) = delete;
    Connection& operator=(const Connection&) = delete;

    ~Connection() override {
        if (tls && !failed) SSL_shutdown(tls.get());
        close(line);
    }

    bool is_readable() const override { return !failed; }
    bool is_writable() const override { return !failed; }
    socket_t socket() const override { return line; }
    void get_remote_ip_and_port(std::string& ip, int& port) const override { NameEnd(getpeername, ip, port); }
    void get_local_ip_and_port(std::string& ip, int& port) const override { NameEnd(getsockname, ip, port); }

    ssize_t read(char* into, std::size_t size) override {
        if (unread.empty() && !Refill()) return -1;
        const std::size_t count = std::min(size, unread.size());
        std::ranges::copy(unread.first(count), into);
        unread = unread.subspan(count);
        return static_cast<ssize_t>(count);
    }

    ssize_t write(const char* from, std::size_t size) override {
        // Hashing a password has taken time that was not the peer's.
        if (!std::exchange(answering, true)) deadline = Stopwatch::now() + bounds.time;
        return Transfer(POLLOUT, [&] {
            return tls ? SSL_write(tls.get(), from, static_cast<int>(size)) : send(line, from, size, MSG_NOSIGNAL);
        });
    }

private:
    bool Refill() {
        const ssize_t count = Transfer(POLLIN, [this] {
            return tls ? SSL_read(tls.get(), buffer.data(), kBufferBytes) : recv(line, buffer.data(), kBufferBytes, 0);
        });
        if (count <= 0) return false;
        unread = std::span(buffer).first(static_cast<std::size_t>(count));
        received += unread.size();
        failed = received > bounds.bytes;
        if (!headed) FindHeaderEnd();
        return !failed;
    }

    /// Once the headers are in, the rest of the request has the longer deadline.
    void FindHeaderEnd() {
        for (const char letter : unread) {
            headerEndMatched = letter == kHeaderEnd[headerEndMatched] ? headerEndMatched + 1 : (letter == '\r' ? 1 : 0);
            if (headerEndMatched < kHeaderEnd.size()) continue;
            headed = true;
            deadline = accepted + bounds.time;
            return;
        }
    }

    /// Repeats `attempt` until it moves some bytes; -1 when it fails or the time is up.
    ssize_t Transfer(short direction, const std::function<ssize_t()>& attempt) {
        while (!failed) {
            const auto left = std::chrono::ceil<std::chrono::milliseconds>(deadline - Stopwatch::now());
            if (left.count() <= 0) break;
            ERR_clear_error();
            const ssize_t moved = attempt();
            if (moved > 0) return moved;
            pollfd wait{line, AwaitedAfter(moved, direction), 0};
            if (wait.events == 0) break;
            poll(&wait, 1, static_cast<int>(left.count()));
        }
        failed = true;
        return -1;
    }

    /// What must happen before an attempt that gave `result` can succeed; 0 when it never will.
    short AwaitedAfter(ssize_t result, short direction) const {
        if (!tls) return result < 0 && (errno == EAGAIN || errno == EINTR) ? direction : short{0};
        const int reason = SSL_get_error(tls.get(), static_cast<int>(result));
        if (reason == SSL_ERROR_WANT_READ) return POLLIN;
        return reason == SSL_ERROR_WANT_WRITE ? POLLOUT : 0;
    }

    void NameEnd(int (*query)(int, sockaddr*, socklen_t*), std::string& ip, int& port) const {
        ip = NameOfEnd(query, line, port);
    }

    socket_t line;
    std::unique_ptr<SSL, void (*)(SSL*)> tls;
    ConnectionBounds bounds;
    Stopwatch::time_point accepted = Stopwatch::now();
    Stopwatch::time_point deadline = accepted + bounds.headerTime;
    std::size_t headerEndMatched = 0;
    bool headed = false;
    std::array<char, kBufferBytes> buffer{};
    std::span<const char> unread;
    std::size_t received = 0;
    bool answering = false;
    bool failed = false;
};

/// The threads that serve connections. The library's pool must be shut down once before it goes.
class Crew {
public:
    explicit Crew(std::size_t threads) : pool(threads) {}
    Crew(const Crew&) = delete;
    Crew& operator=(const Crew&) = delete;
    ~Crew() { Finish(); }

    void Start(std::function<void()> job) { pool.enqueue(std::move(job)); }
    /// Waits for the jobs under way and those that wait.
    void Finish() {
        if (!std::exchange(finished, true)) pool.shutdown();
    }

private:
    httplib::ThreadPool pool;
    bool finished = false;
};

/// Runs each connection's task at once on the thread that accepted it, where the server decides whether to serve it,
/// and waits for the crew at the end.
class AtOnce : public httplib::TaskQueue {
public:
    explicit AtOnce(Crew& crew) : crew(crew) {}
    void enqueue(std::function<void()> task) override { task(); }
    void shutdown() override { crew.Finish(); }

private:
    Crew& crew;
};

/// The library's plain or TLS server, reading and writing through a `Connection`. Each connection that is within the
/// bounds has a thread of its own at once, so that no flood of requests which wait for something slow, such as a
/// password hash, keeps another address's request from being read. The threads are all started at the outset, since
/// starting one while the hashes take and give back their memory can take many milliseconds.
template <class Base>
class BoundedServer : public Base {
public:
    explicit BoundedServer(ConnectionBounds bounds, const auto&... files)
        : Base(files.c_str()...), bounds(bounds), crew(static_cast<std::size_t>(bounds.total)) {
        this->new_task_queue = [this] { return new AtOnce(crew); };
    }

private:
    /// Counts an open connection against its address and the whole while it lives.
    class Visit {
    public:
        /// Nothing when the address or the server already has its fill of connections.
        static std::unique_ptr<Visit> Begin(BoundedServer& server, socket_t accepted) {
            int port = 0;
            std::string from = AddressGroup(NameOfEnd(getpeername, accepted, port));
            const std::scoped_lock lock(server.mutex);
            int& open = server.openFrom[from];
            if (open >= server.bounds.perAddress || server.open >= server.bounds.total) {
                if (open == 0) server.openFrom.erase(from);
                return nullptr;
            }
            ++open;
            ++server.open;
            return std::make_unique<Visit>(server, std::move(from));
        }
        Visit(BoundedServer& server, std::string from) : server(server), from(std::move(from)) {}
        Visit(const Visit&) = delete;
        Visit& operator=(const Visit&) = delete;
        ~Visit() {
            const std::scoped_lock lock(server.mutex);
            --server.open;
            if (--server.openFrom[from] == 0) server.openFrom.erase(from);
        }

    private:
        BoundedServer& server;
        std::string from;
    };

    /// On the accepting thread.
    bool process_and_close_socket(socket_t accepted) override {
        std::shared_ptr<Visit> visit = Visit::Begin(*this, accepted);
        if (!visit) {
            close(accepted);
            return false;
        }
        crew.Start([this, accepted, visit = std::move(visit)] { Serve(accepted); });
        return true;
    }

    void Serve(socket_t accepted) {
        SSL_CTX* context = nullptr;
        if constexpr (std::is_same_v<Base, httplib::SSLServer>) context = this->ssl_context();
        Connection connection(accepted, context, bounds);
        bool closed = false;
        // A list of ranges would have the answer built many times over.
        const auto dropRanges = [](httplib::Request& request) { request.ranges.clear(); };
        this->process_request(connection, /*close_connection=*/true, closed, dropRanges);
    }

    ConnectionBounds bounds;
    std::mutex mutex;
    std::map<std::string, int> openFrom;
    int open = 0;
    /// At least one for each connection that may be open.
    Crew crew;
};

}  // namespace

std::unique_ptr<httplib::Server> MakeBoundedServer(const Certificate& certificate, ConnectionBounds bounds) {
    if (certificate.chainFile.empty()) return std::make_unique<BoundedServer<httplib::Server>>(bounds);
    auto server =
        std::make_unique<BoundedServer<httplib::SSLServer>>(bounds, certificate.chainFile, certificate.keyFile);
    if (!server->is_valid()) throw std::runtime_error("cannot use the certificate " + certificate.chainFile);
    return server;
}

}  // namespace Tavrisk::Server
