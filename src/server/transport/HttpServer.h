// An HTTP/1.1 server for a few routes. One thread does all the reading and writing, without waiting on any client:
// each connection is a socket and a timer, which reads one request whole within its deadlines, has it answered on a
// few workers and sends the reply, then closes. So a client that is silent, slow or never reads holds no worker and
// no place that others wait behind, and what all of them may hold is bounded by the master's fields of the limits.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "server/LocalServers.h"

namespace marlune::server {

class Gate;
struct HttpService;

class HttpServer {
public:
    struct Request {
        // The address by which the client is counted, as `CountedAddress` gives it.
        std::string peer;
        // As the client named this server, with the port if it gave one, and the port that it reached.
        std::string host;
        int port = 0;
        std::string body;
    };

    struct Reply {
        // Drop closes the connection at once, and Silence sends nothing until long after the client has given up.
        enum class Ending { Send, Drop, Silence };

        int status = 200;
        std::string contentType = "text/plain";
        std::vector<std::pair<std::string, std::string>> fields;
        std::string body;
        Ending ending = Ending::Send;
    };

    // Called on a worker.
    using Handler = std::function<Reply(const Request&)>;

    struct Route {
        std::string method;
        std::string path;
        // A route that takes a body must be given its length; one that takes none must be sent none.
        std::size_t largestBody = 0;
        Handler handler;
    };

    // Throws when it cannot listen there. With port 0 it picks a free one. A test's faults of kind Throw strike at
    // the gate.
    HttpServer(const ConnectionLimits& limits, std::vector<Route> routes, Gate& gate, const std::string& address,
               int port);
    // Stops, unless it has already.
    ~HttpServer();

    // Accepts no more, closes every connection, waits for the requests that the workers have in hand and drops those
    // that wait for one.
    void Stop();

    int Port() const;
    // For tests: the requests that wait for a worker.
    std::size_t Waiting();

private:
    std::unique_ptr<HttpService> m_Service;
};

}  // namespace marlune::server
