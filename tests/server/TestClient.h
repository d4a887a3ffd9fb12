// A bare client for the servers' tests: real HTTP and a real socket, but no engine.
#pragma once

#include "net/NetWriter.h"
#include "net/transport/TcpStream.h"
#include "net/wire/Codec.h"

namespace marlune::server {

class Stranger;

struct Answer {
    int Int(std::string_view key) const { return body.Get<int>(key); }
    int Result() const { return Int("_result"); }
    std::string Text(std::string_view key) const { return body.Get<std::string>(key); }
    const RecordList& List(std::string_view key = "Children_1") const { return body.Get<RecordList>(key); }

    // The first push with that number; throws without one.
    const Answer& Push(int id) const;
    std::vector<int> PushIds() const;

    int actionId = 0;
    int msgId = 0;
    int status = 0;
    ActionResult body;
    // Those that came before the reply.
    std::vector<Answer> pushes;
};

// A reply or a push as the server sent it, without the frame's length.
Answer Decode(const Bytes& bytes);

class TestClient {
public:
    // Looks the master up and registers, but does not log in. Given a loopback address other than 127.0.0.1, it asks
    // both servers from that one: a player on an address of his own.
    TestClient(const std::string& url, const std::string& deviceId, const std::string& from = "");
    TestClient(TestClient&&) noexcept;
    TestClient& operator=(TestClient&&) noexcept;
    ~TestClient();

    Answer AskMaster(int id, const ActionParam& values);
    // The body of an HTTP request to the master, for a test that sends it itself.
    Bytes MasterBody(int id, const ActionParam& values);
    Answer LogIn();
    Answer Ask(int id, const ActionParam& values = {});
    // With the stamps of a device that holds nothing, unless others are given.
    Answer Sync(const std::string& stamps = "[]") { return Ask(24049, {{"JsonChangeInfo", stamps}}); }

    // The next request as a frame, with its pairs written by the caller.
    Bytes Frame(int id, const std::function<void(NetWriter&)>& writePairs);
    Bytes Frame(int id, const ActionParam& values);
    void Write(const Bytes& bytes);
    // None when the server has closed the connection. Throws when nothing comes within the wait.
    std::optional<Answer> Read(std::optional<std::chrono::milliseconds> wait = std::nullopt);
    // The next reply or push, however long it takes; throws, saying so, when the server has closed the connection.
    Answer Next();

    std::string passport;
    std::string password;

private:
    // The master's answer to a request from the address of its own; throws, naming what was asked, without one.
    Answer AskMasterFrom(const Bytes& body, std::string_view asked) const;

    NetWriter m_MasterWriter;
    NetWriter m_BranchWriter;
    std::string m_From;
    int m_MasterPort = 0;
    // One of the two, as it asks from 127.0.0.1 or from an address of its own.
    std::unique_ptr<TcpStream> m_Stream;
    std::unique_ptr<Stranger> m_Stranger;
};

// Whether the player's connection still answers a sync.
bool IsServed(TestClient& player);

}  // namespace marlune::server
