#pragma once

#include <map>
#include <optional>
#include <string>

namespace Tavrisk {

/// Secrets in the user's keyring, `PerEngine<ProtectedStorage>()`. Without a keyring or a data directory they last
/// until the game closes: a secret is never written to the game's own files.
class ProtectedStorage {
public:
    ProtectedStorage();

    void Set(const std::string& name, const std::string& secret);
    std::optional<std::string> Get(const std::string& name);
    void Remove(const std::string& name);

private:
    void GiveUpKeyring(const char* reason);

    std::string profile;  ///< the data directory, so that two saves on one desktop keep their own secrets
    bool useKeyring = false;
    std::map<std::string, std::string> remembered;
};

}  // namespace Tavrisk
