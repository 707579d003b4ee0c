#pragma once

#include <atomic>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

namespace Tavrisk {

/// A TCP connection to the server on loopback, from a loopback address of its own choosing, such as 127.0.0.9, as if
/// from another machine.
int ConnectTo(int port, const char* from = nullptr);
/// The start of the server's answer to a hand-written request, as long as "HTTP/1.1 200"; blanks when it hung up.
std::string RawAnswer(int port, const std::string& request, const char* from = nullptr);
/// A login request of the game `title`, written by hand.
std::string LoginRequest(const std::string& title, const std::string& email, const std::string& password);

/// Connections from addresses of their own that each send `request` a byte at a time, and connect again when cut off.
class Tricklers {
public:
    Tricklers(int port, int count, std::string request);
    Tricklers(const Tricklers&) = delete;
    Tricklers& operator=(const Tricklers&) = delete;
    ~Tricklers();

private:
    std::atomic<bool> stopping = false;
    std::vector<std::thread> threads;
};

/// Loopback addresses of their own, such as 127.0.1.7, each with a few connections that log in again and again to
/// accounts that do not exist, each guess costing the server a password hash; every address stays under the limits
/// of an address.
class LoginFlood {
public:
    struct Tally {
        int sent = 0;
        int refused = 0;
        int tooOften = 0;
        /// The longest that a guess waited for its answer, in seconds.
        double slowest = 0;
    };

    LoginFlood(int port, int addresses, int connectionsEach, int guessesEach);
    LoginFlood(const LoginFlood&) = delete;
    LoginFlood& operator=(const LoginFlood&) = delete;
    /// Hangs up on the guesses still waiting.
    ~LoginFlood();

    Tally Count() const;

private:
    std::atomic<bool> stopping = false;
    mutable std::mutex mutex;
    Tally tally;
    std::vector<std::thread> threads;
};

}  // namespace Tavrisk
