#include "support/raw_http.h"

#include <arpa/inet.h>
#include <fmt/format.h>
#include <gtest/gtest.h>
#include <poll.h>
#include <unistd.h>

#include <chrono>

namespace Tavrisk {

int ConnectTo(int port, const char* from) {
    const int line = socket(AF_INET, SOCK_STREAM, 0);
    if (from) {
        sockaddr_in source{AF_INET, 0, {}};
        inet_pton(AF_INET, from, &source.sin_addr);
        EXPECT_EQ(bind(line, reinterpret_cast<const sockaddr*>(&source), sizeof source), 0);
    }
    const sockaddr_in address{AF_INET, htons(static_cast<std::uint16_t>(port)), {htonl(INADDR_LOOPBACK)}};
    EXPECT_EQ(connect(line, reinterpret_cast<const sockaddr*>(&address), sizeof address), 0);
    return line;
}

std::string RawAnswer(int port, const std::string& request, const char* from) {
    const int line = ConnectTo(port, from);
    std::string answer(std::string_view("HTTP/1.1 200").size(), ' ');
    send(line, request.data(), request.size(), MSG_NOSIGNAL);
    recv(line, answer.data(), answer.size(), MSG_WAITALL);
    close(line);
    return answer;
}

std::string LoginRequest(const std::string& title, const std::string& email, const std::string& password) {
    const std::string body =
        fmt::format(R"({{"title": "{}", "email": "{}", "password": "{}"}})", title, email, password);
    return fmt::format("POST /login HTTP/1.1\r\nContent-Length: {}\r\n\r\n{}", body.size(), body);
}

Tricklers::Tricklers(int port, int count, std::string request) {
    for (int i = 0; i < count; ++i) {
        threads.emplace_back([this, port, request, from = fmt::format("127.0.0.{}", 10 + i)] {
            constexpr auto kPause = std::chrono::milliseconds(100);
            while (!stopping) {
                const int line = ConnectTo(port, from.c_str());
                for (std::size_t sent = 0; !stopping && sent < request.size(); ++sent) {
                    if (send(line, &request[sent], 1, MSG_NOSIGNAL) < 0) break;
                    std::this_thread::sleep_for(kPause);
                }
                close(line);
            }
        });
    }
}

Tricklers::~Tricklers() {
    stopping = true;
    for (std::thread& thread : threads) thread.join();
}

LoginFlood::LoginFlood(int port, int addresses, int connectionsEach, int guessesEach) {
    const int guessesPerConnection = guessesEach / connectionsEach;
    for (int address = 0; address < addresses; ++address) {
        const std::string from = fmt::format("127.0.{}.{}", 1 + address / 250, 1 + address % 250);
        for (int connection = 0; connection < connectionsEach; ++connection) {
            threads.emplace_back([=, this] {
                for (int guess = 0; guess < guessesPerConnection && !stopping; ++guess) {
                    const std::string email = fmt::format("ghost-{}-{}-{}@example.org", from, connection, guess);
                    const std::string request = LoginRequest("tavrisk", email, "guess");
                    const auto sent = std::chrono::steady_clock::now();
                    const int line = ConnectTo(port, from.c_str());
                    send(line, request.data(), request.size(), MSG_NOSIGNAL);
                    {
                        const std::scoped_lock lock(mutex);
                        ++tally.sent;
                    }
                    std::string answer(std::string_view("HTTP/1.1 200").size(), ' ');
                    std::size_t received = 0;
                    while (!stopping && received < answer.size()) {
                        pollfd wait{line, POLLIN, 0};
                        if (poll(&wait, 1, 100) <= 0) continue;
                        const ssize_t count = recv(line, answer.data() + received, answer.size() - received, 0);
                        if (count <= 0) break;
                        received += static_cast<std::size_t>(count);
                    }
                    close(line);
                    if (received < answer.size()) continue;
                    const std::chrono::duration<double> waited = std::chrono::steady_clock::now() - sent;
                    const std::scoped_lock lock(mutex);
                    tally.refused += answer == "HTTP/1.1 401" ? 1 : 0;
                    tally.tooOften += answer == "HTTP/1.1 429" ? 1 : 0;
                    tally.slowest = std::max(tally.slowest, waited.count());
                }
            });
        }
    }
}

LoginFlood::~LoginFlood() {
    stopping = true;
    for (std::thread& thread : threads) thread.join();
}

LoginFlood::Tally LoginFlood::Count() const {
    const std::scoped_lock lock(mutex);
    return tally;
}

}  // namespace Tavrisk
