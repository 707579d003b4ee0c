#pragma once

#include <deque>
#include <map>

#include "engine/scene/scene.h"

namespace Tavrisk {

class HttpWorker;
struct HttpReply;

using CloudData = std::map<std::string, std::string>;

/// How a request to the cloud ended.
struct CloudAnswer {
    /// Fit to show to the player; empty on success.
    std::string errorMessage;
    /// The message with the request and its status, for the log. It never holds a password.
    std::string errorReport;
    /// The HTTP status of the answer, 0 when none came, so that the game can explain a failure in the player's
    /// language.
    int status = 0;
    /// After a login or a registration.
    std::string accountId;
    /// After `GetUserData`.
    CloudData data;

    bool Succeeded() const { return errorMessage.empty(); }
};

/// The account service of the device's server, reached over TLS unless it is on loopback.
///
/// No call waits: requests go out one after another, in order, and each is answered exactly once, at the start of a
/// later frame. A callback that uses a component should capture a `Ref` to it, as it may be gone by then.
class CloudClient : public System {
public:
    using Callback = std::function<void(const CloudAnswer&)>;

    static CloudClient& Current() { return PerEngine<CloudClient>(); }
    CloudClient();
    /// Lets uploads that are still waiting go out, unless the server does not answer.
    ~CloudClient() override;

    /// Names the game to the server, which refuses logins without one.
    std::string titleId;

    void LogIn(const std::string& email, const std::string& password, Callback answered);
    /// Makes an account and logs in to it.
    void Register(const std::string& email, const std::string& password, const std::string& username,
                  Callback answered);
    /// These two act on the account whose login was answered last; there is no way to name another.
    void GetUserData(Callback answered);
    /// Adds or replaces entries. Success means that they are on the server's disk.
    void UpdateUserData(const CloudData& entries, Callback answered);

    bool IsLoggedIn() const { return !token.empty(); }
    /// Some request has not been answered yet.
    bool IsBusy() const { return !waiting.empty(); }

private:
    enum class Operation { LogIn, Register, GetUserData, UpdateUserData };
    struct Waiting {
        Operation operation;
        Callback answered;
    };

    void OnStage(Stage stage) override;
    void Ask(Operation operation, const char* path, std::string body, Callback answered);
    CloudAnswer Interpret(Operation operation, const HttpReply& reply);

    std::unique_ptr<HttpWorker> worker;
    std::deque<Waiting> waiting;
    std::string token;
};

}  // namespace Tavrisk
