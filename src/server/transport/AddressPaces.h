// The pace of each address as a whole, beside each connection's own: what all the connections of an address may ask
// together, so that an address's share of the sockets' and the realm's work does not grow with its connections. An
// address is remembered only while it has a connection open. Safe on any thread.
#pragma once

#include <map>
#include <memory>
#include <mutex>
#include <string>

#include "server/transport/RequestPace.h"

namespace marlune::server {

class AddressPaces {
public:
    // Held by each connection of the address. The paces must outlive it.
    class Held {
    public:
        // Takes a turn of the address, or says when its next one comes.
        std::optional<RequestPace::Clock::time_point> Take(RequestPace::Clock::time_point now);

    private:
        friend class AddressPaces;
        struct Shared;
        explicit Held(std::shared_ptr<Shared> shared) : m_Shared(std::move(shared)) {}
        std::shared_ptr<Shared> m_Shared;
    };

    AddressPaces(int burst, int perSecond);

    Held Join(const std::string& address);
    std::size_t Known();

private:
    // Kept by every pace too, as a connection may let go of its pace after the server has let go of the rest.
    struct Table;
    const int m_Burst;
    const int m_PerSecond;
    std::shared_ptr<Table> m_Table;
};

}  // namespace marlune::server
