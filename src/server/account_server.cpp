#include "server/account_server.h"

#include <httplib.h>

#include <nlohmann/json.hpp>

#include "engine/scene/log.h"
#include "server/accounts.h"
#include "server/bounded_http.h"

namespace Tavrisk::Server {
namespace {

using Json = nlohmann::json;
using Outcome = httplib::Server::HandlerResponse;

constexpr std::size_t kMaxBodyBytes = 2 * Accounts::kMaxDataBytes;
/// Well above the largest body, so that a request that is somewhat too large is still told so. Connections are served
/// at once, however many wait for a password hash, so it takes 256 addresses to fill the server.
constexpr ConnectionBounds kBounds{.bytes = 2 * kMaxBodyBytes,
                                   .headerTime = std::chrono::seconds(2),
                                   .time = std::chrono::seconds(5),
                                   .perAddress = 4,
                                   .total = 1024};
constexpr int kBadRequest = 400;
constexpr int kServerFault = 500;

void Reply(httplib::Response& response, const Json& body) {
    response.set_content(body.dump(-1, ' ', false, Json::error_handler_t::replace), "application/json");
}

void Refuse(httplib::Response& response, int status, const std::string& message) {
    response.status = status;
    Reply(response, {{"error", message}});
}

/// Turns what `answer` returns or throws into the response.
httplib::Server::Handler Route(std::function<Json(const httplib::Request&)> answer) {
    return [answer = std::move(answer)](const httplib::Request& request, httplib::Response& response) {
        try {
            Reply(response, answer(request));
        } catch (const Refused& refusal) {
            Refuse(response, static_cast<int>(refusal.reason), refusal.what());
        } catch (const Json::exception&) {
            // Its text quotes the request, which may hold a password.
            Refuse(response, kBadRequest, "The request is malformed.");
        } catch (const std::exception& failure) {
            LogError("Accounts: {}", failure.what());
            Refuse(response, kServerFault, "The server has a problem. Try again later.");
        }
    };
}

/// The size limit only holds for a body of a declared length that is not compressed.
Outcome RefuseUnboundedBodies(const httplib::Request& request, httplib::Response& response) {
    const bool declared = request.method == "GET" || request.has_header("Content-Length");
    if (declared && !request.has_header("Transfer-Encoding") && !request.has_header("Content-Encoding")) {
        return Outcome::Unhandled;
    }
    Refuse(response, kBadRequest, "The request must state its length.");
    return Outcome::Handled;
}

Credentials CredentialsIn(const Json& body, const httplib::Request& request) {
    const auto text = [&](const char* key) { return body.at(key).get<std::string>(); };
    return {text("title"), text("email"), text("password"), AddressGroup(request.remote_addr)};
}

std::string TokenIn(const httplib::Request& request) {
    constexpr std::string_view kScheme = "Bearer ";
    const std::string header = request.get_header_value("Authorization");
    return header.starts_with(kScheme) ? header.substr(kScheme.size()) : "";
}

Json AnswerOf(const Login& login) { return {{"accountId", login.accountId}, {"token", login.token}}; }

void AddRoutes(httplib::Server& http, Accounts& accounts) {
    const auto signUp = [&accounts](const httplib::Request& request) {
        const Json body = Json::parse(request.body);
        return AnswerOf(accounts.Register(CredentialsIn(body, request), body.at("username").get<std::string>()));
    };
    const auto logIn = [&accounts](const httplib::Request& request) {
        return AnswerOf(accounts.LogIn(CredentialsIn(Json::parse(request.body), request)));
    };
    const auto read = [&accounts](const httplib::Request& request) {
        return Json{{"data", accounts.Read(TokenIn(request))}};
    };
    const auto update = [&accounts](const httplib::Request& request) {
        accounts.Update(TokenIn(request), Json::parse(request.body).at("data").get<Accounts::UserData>());
        return Json::object();
    };
    http.Post("/register", Route(signUp)).Post("/login", Route(logIn));
    http.Get("/data", Route(read)).Post("/data", Route(update));
}

}  // namespace

AccountServer::AccountServer(Accounts& accounts, const Certificate& certificate)
    : http(MakeBoundedServer(certificate, kBounds)) {
    http->set_payload_max_length(kMaxBodyBytes).set_pre_routing_handler(RefuseUnboundedBodies);
    // The default would let a second server share the port unnoticed.
    http->set_socket_options([this](socket_t socket) {
        const int yes = 1;
        setsockopt(socket, SOL_SOCKET, SO_REUSEADDR, &yes, sizeof yes);
        listening = socket;
    });
    http->set_address_family(AF_INET);
    AddRoutes(*http, accounts);
}

AccountServer::~AccountServer() {
    // A stop that came before the thread began to listen would be lost.
    constexpr std::chrono::milliseconds kRetry{10};
    while (serving.valid() && serving.wait_for(kRetry) != std::future_status::ready) {
        if (!http->is_running()) continue;
        http->stop();
        serving.wait();
    }
}

bool AccountServer::Start(const ServerAddress& address) {
    if (!http->bind_to_port(address.host, address.port)) return false;
    // The library's queue holds only 5 connections that wait to be accepted, and a burst of connections would have
    // the others try again a second or more later, an honest one among them.
    listen(listening, SOMAXCONN);
    serving = std::async(std::launch::async, [this] { return http->listen_after_bind(); });
    return true;
}

}  // namespace Tavrisk::Server
