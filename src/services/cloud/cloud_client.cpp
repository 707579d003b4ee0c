/*
 * Turns account calls into JSON requests for a worker thread and its replies into callbacks on the
 * frame loop. `Ask` sends a request and queues its callback; `OnStage` pairs each reply with the
 * front of that queue. This holds only because the worker gives one reply per request, in order. A
 * successful login or registration stores the token that later requests carry.
 */
#include "services/cloud/cloud_client.h"

#include <nlohmann/json.hpp>

#include "services/cloud/http_worker.h"

namespace Tavrisk {
namespace {

using Json = nlohmann::json;
constexpr int kOk = 200;

// By default `dump` throws on text that is not valid UTF-8; here the bad bytes are replaced
// instead.
std::string TextOf(const Json& body) { return body.dump(-1, ' ', false, Json::error_handler_t::replace); }

CloudAnswer Failure(std::string message, std::string_view request, const HttpReply& reply) {
    if (message.empty()) message = "The server's answer makes no sense.";
    // Status 0 means that no answer came, so the worker's own reason is reported in place of a
    // number such as "status 503".
    const std::string outcome = reply.status == 0 ? reply.failure : fmt::format("status {}", reply.status);
    return {.errorMessage = message,
            .errorReport = fmt::format("{} failed ({}): {}", request, outcome, message),
            .status = reply.status};
}

}  // namespace

CloudClient::CloudClient() = default;
// Defined here because destroying the `unique_ptr` needs the complete `HttpWorker`, which the
// header only declares.
CloudClient::~CloudClient() = default;

void CloudClient::LogIn(const std::string& email, const std::string& password, Callback answered) {
    const Json body = {{"title", titleId}, {"email", email}, {"password", password}};
    Ask(Operation::LogIn, "/login", TextOf(body), std::move(answered));
}

void CloudClient::Register(const std::string& email, const std::string& password, const std::string& username,
                           Callback answered) {
    const Json body = {{"title", titleId}, {"email", email}, {"password", password}, {"username", username}};
    Ask(Operation::Register, "/register", TextOf(body), std::move(answered));
}

// The empty body makes this a GET, while `UpdateUserData` posts to the same path.
void CloudClient::GetUserData(Callback answered) { Ask(Operation::GetUserData, "/data", "", std::move(answered)); }

void CloudClient::UpdateUserData(const CloudData& entries, Callback answered) {
    Ask(Operation::UpdateUserData, "/data", TextOf({{"data", entries}}), std::move(answered));
}

void CloudClient::Ask(Operation operation, const char* path, std::string body, Callback answered) {
    if (!worker) worker = std::make_unique<HttpWorker>();
    const Device& device = Engine::Current().device;
    // The token is copied now. A request made before a login has been answered carries the earlier
    // token, or none, so it belongs in the login's callback.
    HttpRequest request{ServerAddress::Parse(device.server), path, std::move(body), token};
    // Offline, the request still goes to the worker, without a server, so that its failure takes
    // its place among the replies. Loopback needs no network.
    if (request.server && !request.server->IsLoopback() && !device.internetReachable) request.server.reset();
    worker->Send(std::move(request));
    waiting.push_back({operation, std::move(answered)});
}

void CloudClient::OnStage(Stage stage) {
    if (stage != Stage::Receive || waiting.empty()) return;
    for (const HttpReply& reply : worker->TakeReplies()) {
        const Waiting asked = std::move(waiting.front());
        // Removed before the callback runs, so that the callback may queue further requests and
        // `IsBusy` no longer counts this one.
        waiting.pop_front();
        const CloudAnswer answer = Interpret(asked.operation, reply);
        // An exception from one callback must not keep the remaining replies, already taken from
        // the worker, from theirs.
        try {
            if (asked.answered) asked.answered(answer);
        } catch (const std::exception& failure) {
            LogError("Handling the answer to {}: {}", EnumName(asked.operation), failure.what());
        }
    }
}

CloudAnswer CloudClient::Interpret(Operation operation, const HttpReply& reply) {
    const std::string_view request = EnumName(operation);
    if (reply.status == 0) return Failure("The server cannot be reached.", request, reply);
    try {
        const Json body = Json::parse(reply.body);
        if (reply.status != kOk) return Failure(body.at("error").get<std::string>(), request, reply);
        CloudAnswer answer{.status = reply.status};
        if (operation == Operation::GetUserData) answer.data = body.at("data").get<CloudData>();
        if (operation == Operation::LogIn || operation == Operation::Register) {
            answer.accountId = body.at("accountId").get<std::string>();
            // Assigned last: an answer that lacks the account id throws above and leaves the
            // previous token in place.
            token = body.at("token").get<std::string>();
        }
        return answer;
    } catch (const Json::exception&) {
        // Reached when the body is not JSON or lacks an expected field, even with status 200. The
        // empty text selects the general message.
        return Failure("", request, reply);
    }
}

}  // namespace Tavrisk
