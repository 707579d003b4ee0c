#pragma once

#include <string>

namespace Tavrisk::Server {

/// A salted Argon2id hash that carries its own parameters. Slow on purpose, and so made only a few at a time, the
/// requests of each `origin` (an `AddressGroup`) taking turns with the others.
std::string HashPassword(const std::string& password, const std::string& origin);
bool PasswordMatches(const std::string& hash, const std::string& password, const std::string& origin);
/// That many unguessable bytes, in hexadecimal.
std::string RandomHex(std::size_t bytes);
/// What is stored of a token, so that a stolen database logs nobody in.
std::string Fingerprint(const std::string& token);

}  // namespace Tavrisk::Server
