#include "server/secrets.h"

#include <sodium.h>

#include <array>
#include <span>
#include <stdexcept>
#include <vector>

#include "server/turns.h"

namespace Tavrisk::Server {
namespace {

void RequireSodium() {
    if (sodium_init() < 0) throw std::runtime_error("the cryptography library cannot start");
}

/// Each hash takes 64 MiB, so at most this many are made at once, however many requests wait. The places go to the
/// waiting addresses in turn, so that a flood from many addresses, each within its limits, keeps nobody else waiting
/// for long.
constexpr std::size_t kHashesAtOnce = 8;

Turns& HashingPlaces() {
    static Turns places(kHashesAtOnce);
    return places;
}

std::string Hex(std::span<const unsigned char> bytes) {
    std::string hex(2 * bytes.size(), '\0');
    sodium_bin2hex(hex.data(), hex.size() + 1, bytes.data(), bytes.size());
    return hex;
}

}  // namespace

std::string HashPassword(const std::string& password, const std::string& origin) {
    RequireSodium();
    std::array<char, crypto_pwhash_STRBYTES> hash{};
    const Turns::Place place = HashingPlaces().Take(origin);
    const int result =
        crypto_pwhash_str_alg(hash.data(), password.data(), password.size(), crypto_pwhash_OPSLIMIT_INTERACTIVE,
                              crypto_pwhash_MEMLIMIT_INTERACTIVE, crypto_pwhash_ALG_ARGON2ID13);
    if (result != 0) throw std::runtime_error("out of memory while hashing a password");
    return hash.data();
}

bool PasswordMatches(const std::string& hash, const std::string& password, const std::string& origin) {
    RequireSodium();
    const Turns::Place place = HashingPlaces().Take(origin);
    return crypto_pwhash_str_verify(hash.c_str(), password.data(), password.size()) == 0;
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
