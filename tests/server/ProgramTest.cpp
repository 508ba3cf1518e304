#include <sys/socket.h>
#include <unistd.h>

#include "server/Server.h"
#include "tests/server/ServerTest.h"

namespace orvane::test::wire {
namespace {

TEST(ServerProgram, ExplainsWhyItCannotStart) {
    const ServerProcess running;
    const TempDir dir;
    WriteFile(dir / "broken/orvane.sqlite", std::string(4096, 'x'));
    const std::string anyPort = "--listen=127.0.0.1:0", data = "--data-dir=" + dir / "data";
    const std::pair<std::vector<std::string>, const char*> cases[] = {
        {{"--frobnicate"}, "--frobnicate"},
        {{data, "--listen=8470"}, "must be HOST:PORT"},
        {{data, "--listen=127.0.0.1:99999"}, "must be HOST:PORT"},
        {{data, "--listen=127.0.0.1:" + std::to_string(PortOf(running.Url()))}, "already in use"},
        {{anyPort, "--data-dir=/dev/null/data"}, "cannot use the data folder"},
        {{anyPort, "--data-dir=" + dir / "broken"}, "cannot open the database"},
        {{anyPort, data, "--tls-certificate=/dev/null"}, "cannot load the certificate"},
        {{anyPort, data, "--database=mysql://me:hunter2@host"}, "--database must be like"},
        {{anyPort, data, "--broker=amqp://me:hunter2@host"}, "--broker must be like"},
    };
    for (auto [command, complaint] : cases) {
        command.insert(command.begin(), ProgramPath("orvane-server"));
        Process server(command, {.captureErrors = true});
        EXPECT_THAT(server.ReadAll(),
                    testing::AllOf(HasSubstr(complaint), Not(HasSubstr("hunter2"))));
        EXPECT_NE(server.Wait(), 0) << complaint;
    }
}

TEST(ServerProgram, ByDefaultKeepsOnlyHashesAndVouchesForNobody) {
    ServerProcess server({.sandboxIdentity = false, .cheapPasswords = false});
    const User ann(server.Url(), "ann");
    EXPECT_EQ(
        Outcome(Post(server.Url(), "sandbox/sign-in", {{"provider", "apple"}, {"name", "Ann"}})),
        "not_found");
    server.Stop();
    const std::string stored = ReadFile(server.DataDir() / "orvane.sqlite");
    EXPECT_TRUE(stored.find("$argon2id$v=19$m=19456,t=2") != stored.npos);
    EXPECT_TRUE(stored.find(ann.password) == stored.npos);
    EXPECT_TRUE(stored.find(ann.token.substr(ann.id.size())) == stored.npos);
}

TEST(ServerProgram, SpeaksTlsWhenGivenACertificate) {
    ServerProcess server({.tls = true});
    EXPECT_TRUE(server.Url().starts_with("https://"));
    EXPECT_EQ(Http(server.Url(), "GET", "/").status, 0);

    Process client({"openssl", "s_client", "-quiet", "-verify_quiet", "-verify_return_error",
                    "-CAfile", server.Certificate(), "-connect", server.Url().substr(8)});
    client.WriteLine(UpgradeRequest().substr(0, UpgradeRequest().size() - 1));
    EXPECT_THAT(client.ReadLine().value_or(""), HasSubstr("101 Switching"));
    // The line feed that follows is no frame, and has the server hang up after its answer.
    client.WriteLine(Frame(R"({"id":7,"op":"ping"})") + '\xff');
    EXPECT_THAT(client.ReadAll(), HasSubstr(R"({"id":7,"ok":true})"));
}

TEST(ServerProgram, HandsMailToAnSmtpRelay) {
    ReservedPort relay;
    const int listener = relay.Listen();
    ServerProcess server(
        {.arguments = {"--smtp=smtp://" + relay.Address(), "--public-url=https://example.org/"}});
    Post(server.Url(), "accounts/forgot-password", {{"email", User(server.Url(), "ann").email}});

    const int socket = ::accept(listener, nullptr, nullptr);
    std::string heard;
    const std::pair<std::string, const char*> dialogue[] = {
        {"220", "EHLO"},
        {"250", "MAIL FROM"},
        {"250", "RCPT TO:<ann@example.org>"},
        {"250", "DATA"},
        {"354", "https://example.org/reset-password?code="}};
    for (const auto& [code, expected] : dialogue) {
        SendAll(socket, code + " go on\r\n");
        while (heard.find(expected) == heard.npos) ASSERT_TRUE(ReceiveSome(socket, heard)) << heard;
    }
    ::close(socket);
    EXPECT_TRUE(server.Outbox().empty());
}

TEST(ServerProgram, RunsInsideAnotherProgramAndStopsWithClientsConnected) {
    const TempDir dir;
    std::string error, token;
    for (int run = 0; run < 2; ++run) {
        auto server = server::Server::Start(server::Options::Embedded(dir / "server"), error);
        ASSERT_TRUE(server) << error;
        if (run == 0) token = Post(server->Url(), "accounts/anonymous")["token"];
        Reader client(server->Url(), token);
        server.reset();
        EXPECT_TRUE(client.WaitUntilClosed());
    }
}

}  // namespace
}  // namespace orvane::test::wire
