#pragma once

#include <string>

namespace Tavrisk::Server {

/// Makes the hashes from now on in a child process, which ends with this one. Each hash maps and unmaps 64 MiB, and
/// so many of them in the server's own process slow everything there that needs memory, an owner's login among them.
/// Only to be called before any thread starts. Throws `std::runtime_error` when the process cannot be started.
void HashInAProcessOfItsOwn();

/// A salted Argon2id hash that carries its own parameters. Slow on purpose, and so made only a few at a time, the
/// requests of each `origin` (an `AddressGroup`) taking turns with the others.
std::string HashPassword(const std::string& password, const std::string& origin);
/// `ownDevice` says that the origin has logged in to this account before, and puts the check in a lane of its own.
bool PasswordMatches(const std::string& hash, const std::string& password, const std::string& origin, bool ownDevice);
/// That many unguessable bytes, in hexadecimal.
std::string RandomHex(std::size_t bytes);
/// What is stored of a token, so that a stolen database logs nobody in.
std::string Fingerprint(const std::string& token);

}  // namespace Tavrisk::Server
