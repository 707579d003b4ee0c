#include "server/secrets.h"

#include <sodium.h>
#include <sys/prctl.h>
#include <sys/socket.h>
#include <unistd.h>

#include <array>
#include <csignal>
#include <cstring>
#include <future>
#include <map>
#include <mutex>
#include <span>
#include <stdexcept>
#include <thread>
#include <vector>

#include "server/turns.h"

namespace Tavrisk::Server {
namespace {

void RequireSodium() {
    if (sodium_init() < 0) throw std::runtime_error("the cryptography library cannot start");
}

/// Each hash takes 64 MiB, so at most this many are made at once, however many requests wait. The places go to the
/// waiting addresses in turn, and a player's own device has a lane of its own, so that a flood from many addresses,
/// each within its limits, keeps no owner waiting for long.
constexpr std::size_t kHashesAtOnce = 8;

Turns& HashingPlaces() {
    static Turns places(kHashesAtOnce);
    return places;
}

enum class Job : std::uint8_t { Hash, Verify };

std::string HashHere(const std::string& password) {
    std::array<char, crypto_pwhash_STRBYTES> hash{};
    const int result =
        crypto_pwhash_str_alg(hash.data(), password.data(), password.size(), crypto_pwhash_OPSLIMIT_INTERACTIVE,
                              crypto_pwhash_MEMLIMIT_INTERACTIVE, crypto_pwhash_ALG_ARGON2ID13);
    return result == 0 ? hash.data() : "";
}

bool MatchesHere(const std::string& hash, const std::string& password) {
    return crypto_pwhash_str_verify(hash.c_str(), password.data(), password.size()) == 0;
}

/// Both ends of the line between the server and its hashing process write and read whole frames: an id, a byte and
/// two texts, each text after its length.
constexpr std::uint32_t kLongestText = 4096;

bool Transfer(int line, void* bytes, std::size_t size, bool reading) {
    auto* at = static_cast<char*>(bytes);
    while (size > 0) {
        const ssize_t moved = reading ? read(line, at, size) : send(line, at, size, MSG_NOSIGNAL);
        if (moved < 0 && errno == EINTR) continue;
        if (moved <= 0) return false;
        at += moved;
        size -= static_cast<std::size_t>(moved);
    }
    return true;
}

struct Frame {
    std::uint64_t id = 0;
    std::uint8_t kind = 0;
    std::string first;
    std::string second;

    bool Write(int line) {
        auto length = [](const std::string& text) { return static_cast<std::uint32_t>(text.size()); };
        std::uint32_t firstLength = length(first);
        std::uint32_t secondLength = length(second);
        return Transfer(line, &id, sizeof id, false) && Transfer(line, &kind, sizeof kind, false) &&
               Transfer(line, &firstLength, sizeof firstLength, false) &&
               Transfer(line, first.data(), first.size(), false) &&
               Transfer(line, &secondLength, sizeof secondLength, false) &&
               Transfer(line, second.data(), second.size(), false);
    }

    bool Read(int line) {
        const auto text = [line](std::string& into) {
            std::uint32_t length = 0;
            if (!Transfer(line, &length, sizeof length, true) || length > kLongestText) return false;
            into.resize(length);
            return Transfer(line, into.data(), length, true);
        };
        return Transfer(line, &id, sizeof id, true) && Transfer(line, &kind, sizeof kind, true) && text(first) &&
               text(second);
    }
};

/// The hashing process: each job on a thread of its own, as many at once as the server sends, which is at most
/// `kHashesAtOnce`. It ends with the server.
[[noreturn]] void ServeHashes(int line) {
    prctl(PR_SET_PDEATHSIG, SIGKILL);
    if (getppid() == 1) _exit(EXIT_SUCCESS);
    RequireSodium();
    std::mutex writing;
    for (Frame job; job.Read(line);) {
        std::thread([job, line, &writing]() mutable {
            Frame answer{job.id, 1, {}, {}};
            if (job.kind == static_cast<std::uint8_t>(Job::Hash)) {
                answer.first = HashHere(job.second);
            } else {
                answer.kind = MatchesHere(job.first, job.second) ? 1 : 0;
            }
            const std::scoped_lock lock(writing);
            if (!answer.Write(line)) _exit(EXIT_FAILURE);
        }).detach();
    }
    _exit(EXIT_SUCCESS);
}

/// The server's end of the line to its hashing process.
class Hasher {
public:
    explicit Hasher(int line) : line(line) {
        std::thread([this] { ReadAnswers(); }).detach();
    }

    /// Throws `std::runtime_error` when the hashing process has gone.
    Frame Ask(Job kind, const std::string& hash, const std::string& password) {
        std::promise<Frame> answer;
        std::future<Frame> answered = answer.get_future();
        Frame job{0, static_cast<std::uint8_t>(kind), hash, password};
        {
            const std::scoped_lock lock(mutex);
            if (broken) throw std::runtime_error("the hashing process has ended");
            job.id = ++lastId;
            waiting.emplace(job.id, &answer);
            if (!job.Write(line)) Break();
        }
        return answered.get();
    }

private:
    void ReadAnswers() {
        for (Frame answer; answer.Read(line);) {
            const std::scoped_lock lock(mutex);
            const auto found = waiting.find(answer.id);
            if (found == waiting.end()) continue;
            found->second->set_value(answer);
            waiting.erase(found);
        }
        const std::scoped_lock lock(mutex);
        Break();
    }

    /// Needs the mutex held.
    void Break() {
        broken = true;
        for (const auto& [id, answer] : waiting) {
            answer->set_exception(std::make_exception_ptr(std::runtime_error("the hashing process has ended")));
        }
        waiting.clear();
    }

    int line;
    std::mutex mutex;
    std::map<std::uint64_t, std::promise<Frame>*> waiting;
    std::uint64_t lastId = 0;
    bool broken = false;
};

/// Null while the hashes are made in this process.
Hasher* hasher = nullptr;

std::string Hex(std::span<const unsigned char> bytes) {
    std::string hex(2 * bytes.size(), '\0');
    sodium_bin2hex(hex.data(), hex.size() + 1, bytes.data(), bytes.size());
    return hex;
}

}  // namespace

void HashInAProcessOfItsOwn() {
    RequireSodium();
    std::array<int, 2> ends{};
    if (socketpair(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0, ends.data()) != 0)
        throw std::runtime_error("no line to a hashing process");
    const pid_t child = fork();
    if (child < 0) throw std::runtime_error("cannot start a hashing process");
    if (child == 0) {
        close(ends[0]);
        ServeHashes(ends[1]);
    }
    close(ends[1]);
    // It lives as long as the server.
    hasher = new Hasher(ends[0]);
}

std::string HashPassword(const std::string& password, const std::string& origin) {
    RequireSodium();
    const Turns::Place place = HashingPlaces().Take(origin, TurnOrder::Lane::Others);
    const std::string hash = hasher ? hasher->Ask(Job::Hash, "", password).first : HashHere(password);
    if (hash.empty()) throw std::runtime_error("out of memory while hashing a password");
    return hash;
}

bool PasswordMatches(const std::string& hash, const std::string& password, const std::string& origin, bool ownDevice) {
    RequireSodium();
    const Turns::Place place = HashingPlaces().Take(origin, ownDevice ? TurnOrder::Lane::Own : TurnOrder::Lane::Others);
    return hasher ? hasher->Ask(Job::Verify, hash, password).kind == 1 : MatchesHere(hash, password);
}

std::string RandomHex(std::size_t bytes) {
    RequireSodium();
    std::vector<unsigned char> random(bytes);
    randombytes_buf(random.data(), random.size());
    return Hex(random);
}

std::string Fingerprint(const std::string& token) {
    RequireSodium();
    std::array<unsigned char, crypto_generichash_BYTES> digest{};
    const auto* bytes = reinterpret_cast<const unsigned char*>(token.data());
    crypto_generichash(digest.data(), digest.size(), bytes, token.size(), nullptr, 0);
    return Hex(digest);
}

}  // namespace Tavrisk::Server
