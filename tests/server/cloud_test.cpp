/*
 * Runs the game's cloud client and hand-written HTTP requests against a real server process. The
 * client tests restart the engine to play another device and step frames until an answer arrives,
 * while the raw tests choose their own source address and send what the client never would.
 * Together they cover stored data, login limits, oversized or endless requests, crowded
 * connections and TLS. A server belongs to one test, so limits reached in one do not affect the
 * next.
 */
#include <arpa/inet.h>
#include <unistd.h>

#include <csignal>
#include <filesystem>
#include <fstream>
#include <thread>

#include "services/cloud/cloud_client.h"
#include "support/raw_http.h"
#include "support/server_process.h"

namespace Tavrisk {
namespace {

constexpr const char* kEmail = "wren@example.org";
constexpr const char* kPassword = "hazelnut-orchard";

/// The game's cloud client against the real server.
class Cloud : public EngineTest {
protected:
    // The restarted engine has a new client that is not logged in, which is what makes it another
    // device. Its titleId has to be set again each time.
    void UseNewDevice(const std::string& server) {
        Restart({.server = server});
        CloudClient::Current().titleId = "game";
    }

    /// Makes a request, and runs frames until its answer.
    template <class Request, class... Args>
    CloudAnswer Ask(Request request, const Args&... args) {
        // Filled by the callback. If no answer comes before PollUntil gives up, value() throws and
        // ends the test.
        std::optional<CloudAnswer> answer;
        (CloudClient::Current().*request)(args..., [&](const CloudAnswer& given) { answer = given; });
        EXPECT_FALSE(answer) << "answers come in a later frame";
        EXPECT_TRUE(PollUntil([&] { return answer.has_value(); }, [this] { Step(); }));
        return answer.value();
    }
    CloudAnswer Register() { return Ask(&CloudClient::Register, kEmail, kPassword, "Wren"); }
    CloudAnswer LogIn(const char* password = kPassword) { return Ask(&CloudClient::LogIn, kEmail, password); }
};

std::string EverythingIn(const std::string& directory) {
    std::string all;
    for (const auto& entry : std::filesystem::directory_iterator(directory)) {
        std::ifstream file(entry.path(), std::ios::binary);
        all.append(std::istreambuf_iterator<char>(file), {});
    }
    return all;
}

std::string LoginRequest(const std::string& password) { return Tavrisk::LoginRequest("game", kEmail, password); }

/// Whether the server hangs up on a header that grows by `piece` about every millisecond, for that many seconds.
bool HangsUpOnEndlessHeader(int port, const std::string& piece, float seconds) {
    const int line = ConnectTo(port);
    const auto refuses = [line](std::string_view text) {
        // MSG_NOSIGNAL makes a write to a closed connection return an error; without it SIGPIPE
        // would end the test process.
        return send(line, text.data(), text.size(), MSG_NOSIGNAL) < 0;
    };
    // The blank line that would end the header is never sent. A send can still succeed just after
    // the server has hung up, so the pieces go on until one fails.
    const bool hungUp =
        !refuses("GET /data HTTP/1.1\r\nX: ") && PollUntil([&] { return refuses(piece); }, [] {}, seconds);
    close(line);
    return hungUp;
}

TEST_F(Cloud, AnAcknowledgedUploadSurvivesAKilledServerAndReachesAnotherDevice) {
    ServerProcess server;
    const CloudData saved{{"serialized", "<items><item id=\"money\" value=\"12\"/>é</items>"}};
    UseNewDevice(server.Address());
    const CloudAnswer registered = Register();
    ASSERT_TRUE(registered.Succeeded()) << registered.errorReport;
    ASSERT_TRUE(Ask(&CloudClient::UpdateUserData, saved).Succeeded());
    // SIGKILL leaves no time to save on exit, so the upload survives only if it was stored by the
    // time it was acknowledged.
    server.Stop(SIGKILL);

    const std::string onDisk = EverythingIn(server.DataDir());
    EXPECT_EQ(onDisk.find(kPassword), std::string::npos);
    EXPECT_NE(onDisk.find("$argon2id$"), std::string::npos);
    const CloudAnswer unanswered = LogIn();
    EXPECT_EQ(unanswered.errorMessage, "The server cannot be reached.");
    EXPECT_EQ(unanswered.status, 0);

    server.Start();
    UseNewDevice(server.Address());
    const CloudAnswer refused = LogIn("wrong password");
    EXPECT_EQ(refused.errorMessage, "Wrong e-mail address or password.");
    EXPECT_EQ(refused.status, 401);
    // The failed login gives this device no access, so the empty save must be refused; the
    // comparison below shows that it did not replace the stored one.
    EXPECT_FALSE(Ask(&CloudClient::UpdateUserData, CloudData{{"serialized", ""}}).Succeeded());
    EXPECT_EQ(LogIn().accountId, registered.accountId);
    EXPECT_EQ(Ask(&CloudClient::GetUserData).data, saved);
    EXPECT_EQ(server.Stop(SIGTERM), 0);
}

TEST_F(Cloud, UploadsKeepTheirOrderAndStillGoOutWhenTheGameCloses) {
    const ServerProcess server;
    UseNewDevice(server.Address());
    Register();
    // None of the three is waited for, and the restart follows without a frame in between, so
    // closing the client has to send what is still queued. Reading back 3 shows that the last
    // upload also arrived last.
    for (const char* version : {"1", "2", "3"}) CloudClient::Current().UpdateUserData({{"serialized", version}}, {});

    UseNewDevice(server.Address());
    LogIn();
    EXPECT_EQ(Ask(&CloudClient::GetUserData).data, (CloudData{{"serialized", "3"}}));
}

TEST_F(Cloud, MalformedAndUnboundedRequestsAreRefusedWithoutHarm) {
    const ServerProcess server;
    const auto post = [](const std::string& body) {
        return fmt::format("POST /login HTTP/1.1\r\nContent-Length: {}\r\n\r\n{}", body.size(), body);
    };
    // The 100,000 brackets stay under the size limit and test deep nesting, while 300,000 bytes
    // are refused for their size with 413. The unterminated login carries the real password, so
    // the check of the server's output below would notice if an error message quoted the request.
    const std::vector<std::pair<std::string, std::string>> cases = {
        {"\x01\x02 garbage\r\n\r\n", "400"},
        {post(R"({"password": "hazelnut-orchard)"), "400"},
        {post(R"({"title": 1, "email": [], "password": null})"), "400"},
        {post(std::string(100'000, '[')), "400"},
        {post(std::string(300'000, ' ')), "413"},
        {"POST /data HTTP/1.1\r\nTransfer-Encoding: chunked\r\n\r\n", "400"},
        {"GET /data HTTP/1.1\r\n\r\n", "401"},
        {"GET /data HTTP/1.1\r\nRange: bytes=9000-9999,0-\r\n\r\n", "401"},  // Ranges are not served.
    };
    for (const auto& [request, status] : cases) {
        EXPECT_EQ(RawAnswer(server.Port(), request), "HTTP/1.1 " + status) << request.substr(0, 80);
    }

    UseNewDevice(server.Address());
    EXPECT_TRUE(Register().Succeeded());
    EXPECT_EQ(server.Output().find(kPassword), std::string::npos);
}

TEST_F(Cloud, ARequestThatNeverEndsIsCutOffBySizeOrByTime) {
    const ServerProcess server;
    // Large pieces must meet the size limit within 3 seconds. Single bytes add up to some 20,000
    // in 20 seconds, less than one large piece, so there it is time that has to end the request.
    EXPECT_TRUE(HangsUpOnEndlessHeader(server.Port(), std::string(65'536, 'x'), 3));
    EXPECT_TRUE(HangsUpOnEndlessHeader(server.Port(), "x", 20));
}

TEST_F(Cloud, TheOwnerLogsInAfterEightWrongGuessesFromAnotherAddress) {
    const ServerProcess server;
    UseNewDevice(server.Address());
    const CloudAnswer registered = Register();
    ASSERT_TRUE(registered.Succeeded()) << registered.errorReport;
    for (int i = 0; i < 8; ++i) {
        // Guesses 0 to 4 are heard and 5 to 7 are turned away unheard, and so is the right
        // password after them.
        const char* status = i < 5 ? "HTTP/1.1 401" : "HTTP/1.1 429";
        EXPECT_EQ(RawAnswer(server.Port(), LoginRequest("guess"), "127.0.0.3"), status) << i;
    }
    EXPECT_EQ(RawAnswer(server.Port(), LoginRequest(kPassword), "127.0.0.3"), "HTTP/1.1 429");

    UseNewDevice(server.Address());
    EXPECT_EQ(LogIn().accountId, registered.accountId);
}

TEST_F(Cloud, OneAddressHoldsOnlyAFewConnectionsAtOnce) {
    const ServerProcess server;
    std::vector<int> held;
    for (int i = 0; i < 4; ++i) held.push_back(ConnectTo(server.Port(), "127.0.0.7"));
    // Gives the server time to accept the four held connections before the fifth arrives. Twelve
    // blanks in place of a status mean that no answer came.
    std::this_thread::sleep_for(std::chrono::milliseconds(200));
    EXPECT_EQ(RawAnswer(server.Port(), LoginRequest("guess"), "127.0.0.7"), std::string(12, ' ')) << "hung up at once";
    EXPECT_EQ(RawAnswer(server.Port(), LoginRequest("guess"), "127.0.0.8"), "HTTP/1.1 401");
    for (const int line : held) close(line);
}

TEST_F(Cloud, ALoginIsAnsweredQuicklyThoughFiftyAddressesTrickleRequests) {
    const ServerProcess server;
    UseNewDevice(server.Address());
    ASSERT_TRUE(Register().Succeeded());
    // Needs a name so that it lives until the test ends; a temporary would be gone before the
    // login is timed.
    const Tricklers tricklers(server.Port(), 50, LoginRequest("trickle"));
    std::this_thread::sleep_for(std::chrono::seconds(1));

    UseNewDevice(server.Address());
    const auto asked = std::chrono::steady_clock::now();
    const CloudAnswer answer = LogIn();
    const std::chrono::duration<double> waited = std::chrono::steady_clock::now() - asked;
    EXPECT_TRUE(answer.Succeeded()) << answer.errorReport;
    EXPECT_LT(waited.count(), 3.0);
    fmt::print("A login under 50 trickling connections took {:.2f} s\n", waited.count());
}

// 0.0.0.0 leads to this machine but is no loopback address, so the client treats it as it would a distant host.
TEST_F(Cloud, ADistantHostIsOnlySpokenToOverTlsWithATrustedCertificateInItsName) {
    const TempDir keys;
    const auto certifiedAs = [&](const std::string& address) {
        const std::string file = keys.Path() + "/" + address;
        // The certificate is self-signed, so the same file can serve as the server's certificate
        // and as the authority the client accepts. The address in subjectAltName is what the
        // client compares with the host.
        const std::string command = fmt::format(
            "openssl req -x509 -newkey ec -pkeyopt ec_paramgen_curve:prime256v1 -nodes -subj /CN=test "
            "-addext subjectAltName=IP:{0} -out '{1}.pem' -keyout '{1}.key' 2>/dev/null",
            address, file);
        EXPECT_EQ(std::system(command.c_str()), 0);
        return std::vector<std::string>{"--cert", file + ".pem", "--key", file + ".key"};
    };
    const auto registers = [&](const ServerProcess& server, const std::string& trusted) {
        // OpenSSL takes the authorities it accepts from this file. It is set before the new client
        // is made and unset afterwards, so that one check does not influence the next.
        setenv("SSL_CERT_FILE", (keys.Path() + "/" + trusted + ".pem").c_str(), 1);
        UseNewDevice(fmt::format("0.0.0.0:{}", server.Port()));
        const bool succeeded = Register().Succeeded();
        unsetenv("SSL_CERT_FILE");
        return succeeded;
    };
    const ServerProcess plain;
    const ServerProcess misnamed(certifiedAs("10.9.8.7"));
    const ServerProcess genuine(certifiedAs("0.0.0.0"));

    // In turn: no TLS at all, an accepted certificate for another address, the right address
    // without an accepted certificate, and at last both together.
    EXPECT_FALSE(registers(plain, "0.0.0.0"));
    EXPECT_FALSE(registers(misnamed, "10.9.8.7"));
    EXPECT_FALSE(registers(genuine, "10.9.8.7"));
    EXPECT_TRUE(registers(genuine, "0.0.0.0"));
}

}  // namespace
}  // namespace Tavrisk
