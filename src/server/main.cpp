#include <sys/stat.h>

#include <CLI/CLI.hpp>
#include <csignal>
#include <ctime>
#include <filesystem>

#include "engine/content/content.h"
#include "engine/net/enet_server.h"
#include "engine/scene/log.h"
#include "server/account_server.h"
#include "server/accounts.h"
#include "server/game_senders.h"
#include "server/secrets.h"

namespace Tavrisk::Server {
namespace {

/// How long a request to stop may go unnoticed.
constexpr std::chrono::milliseconds kTurn{20};
constexpr int kTriesForAFreePort = 20;

volatile std::sig_atomic_t stopRequested = 0;

struct Options {
    ServerAddress address;
    std::filesystem::path dataDir;
    Certificate certificate;
};

std::filesystem::path DefaultDataDir() {
    const char* shared = std::getenv("XDG_DATA_HOME");
    if (shared && *shared) return std::filesystem::path(shared) / "tavrisk-server";
    const char* home = std::getenv("HOME");
    return std::filesystem::path(home ? home : ".") / ".local/share/tavrisk-server";
}

/// Passwords never cross a network in the clear: without a certificate, accounts stay on this machine.
std::string AccountHost(const Options& options) {
    if (options.address.IsLoopback() || !options.certificate.chainFile.empty()) return options.address.host;
    LogWarning("Without --cert, accounts are served on loopback only");
    return ServerAddress().host;
}

/// The game's own rules of its online rooms, from the content beside the program. Without them a room would take
/// any scene and any spawn, so they must be there.
Net::RoomRulebook RoomRules() {
    const Content& content = Content::Shipped();
    Net::RoomRulebook rulebook = Net::LoadRoomRules(content);
    if (rulebook.empty()) throw std::runtime_error("no rules for the rooms in " + content.Directory());
    return rulebook;
}

/// Binds both services to one port number, and returns the rooms.
std::unique_ptr<Net::EnetServer> Listen(const Options& options, AccountServer& accounts) {
    const std::string accountHost = AccountHost(options);
    const Net::RoomRulebook rulebook = RoomRules();
    for (int tries = options.address.port == 0 ? kTriesForAFreePort : 1; tries > 0; --tries) {
        auto rooms = Net::EnetServer::Listen(
            options.address, [](const std::string& line) { LogWarning("{}", line); }, rulebook, GameSenderRules());
        if (rooms && accounts.Start({accountHost, rooms->Port()})) return rooms;
    }
    throw std::runtime_error(fmt::format("cannot listen on {}:{}", options.address.host, options.address.port));
}

void Serve(const Options& options) {
    for (const int signal : {SIGTERM, SIGINT}) std::signal(signal, [](int) { stopRequested = 1; });
    umask(S_IRWXG | S_IRWXO);
    std::filesystem::create_directories(options.dataDir);
    Accounts accounts(options.dataDir / "accounts.db", [] { return std::time(nullptr); });
    AccountServer accountServer(accounts, options.certificate);
    const auto rooms = Listen(options, accountServer);

    // Scripts wait for this line, and read the port from it.
    fmt::print("Listening on {}:{}\n", options.address.host, rooms->Port());
    std::fflush(stdout);
    while (stopRequested == 0) rooms->Serve(kTurn);
}

}  // namespace
}  // namespace Tavrisk::Server

int main(int argc, char** argv) {
    Tavrisk::Server::Options options{.dataDir = Tavrisk::Server::DefaultDataDir()};
    CLI::App app("Online rooms and cloud accounts for Tavrisk.", "tavrisk-server");
    app.set_version_flag("--version", TAVRISK_VERSION);
    app.add_option("--bind", options.address.host, "The IPv4 address to listen on")->capture_default_str();
    app.add_option("--port", options.address.port, "UDP for rooms, TCP for accounts; 0 takes any free number")
        ->capture_default_str();
    app.add_option("--data-dir", options.dataDir, "Where the accounts are kept")->capture_default_str();
    auto* cert = app.add_option("--cert", options.certificate.chainFile, "The TLS certificate chain (PEM)");
    auto* key = app.add_option("--key", options.certificate.keyFile, "Its private key (PEM)");
    cert->needs(key);
    key->needs(cert);
    CLI11_PARSE(app, argc, argv);

    try {
        Tavrisk::Server::HashInAProcessOfItsOwn();
        Tavrisk::Server::Serve(options);
    } catch (const std::exception& failure) {
        fmt::print(stderr, "tavrisk-server: {}\n", failure.what());
        return EXIT_FAILURE;
    }
    return EXIT_SUCCESS;
}
