/*
 * Keeps secrets in a map in memory and, while the keyring works, also in the desktop keyring
 * through libsecret. Lookups try the map first and copy into it what the keyring returns. The
 * first keyring error switches the keyring off for the rest of the object's life, and the map
 * alone serves from then on.
 */
#include "services/protected_storage.h"

#include <libsecret/secret.h>

#include "engine/scene/engine.h"

namespace Tavrisk {
namespace {

const SecretSchema SCHEMA{"game.tavrisk.Secret",
                          SECRET_SCHEMA_NONE,
                          {{"profile", SECRET_SCHEMA_ATTRIBUTE_STRING}, {"name", SECRET_SCHEMA_ATTRIBUTE_STRING}}};

}  // namespace

ProtectedStorage::ProtectedStorage() : profile(Engine::Current().device.dataDir) {
    useKeyring = Engine::Current().device.interactive && !profile.empty();
}

void ProtectedStorage::Set(const std::string& name, const std::string& secret) {
    // Remembered first, so the secret stays readable when the keyring fails.
    remembered[name] = secret;
    if (!useKeyring) return;
    g_autoptr(GError) error = nullptr;
    // The attributes are pairs of name and value, ended by a null. Get and Remove must pass the
    // same pairs to find this entry.
    secret_password_store_sync(&SCHEMA, SECRET_COLLECTION_DEFAULT, "Tavrisk", secret.c_str(), nullptr, &error,
                               "profile", profile.c_str(), "name", name.c_str(), nullptr);
    if (error) GiveUpKeyring(error->message);
}

std::optional<std::string> ProtectedStorage::Get(const std::string& name) {
    if (const auto found = remembered.find(name); found != remembered.end()) return found->second;
    if (!useKeyring) return std::nullopt;
    g_autoptr(GError) error = nullptr;
    gchar* secret = secret_password_lookup_sync(&SCHEMA, nullptr, &error, "profile", profile.c_str(), "name",
                                                name.c_str(), nullptr);
    if (error) GiveUpKeyring(error->message);
    // Absence is not remembered, so the next Get asks the keyring again.
    if (!secret) return std::nullopt;
    remembered[name] = secret;
    secret_password_free(secret);
    return remembered[name];
}

void ProtectedStorage::Remove(const std::string& name) {
    remembered.erase(name);
    if (!useKeyring) return;
    g_autoptr(GError) error = nullptr;
    secret_password_clear_sync(&SCHEMA, nullptr, &error, "profile", profile.c_str(), "name", name.c_str(), nullptr);
    if (error) GiveUpKeyring(error->message);
}

void ProtectedStorage::GiveUpKeyring(const char* reason) {
    useKeyring = false;
    LogWarning("No keyring ({}): passwords are remembered only until the game closes", reason);
}

}  // namespace Tavrisk
