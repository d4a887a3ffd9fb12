// Counts the connections that a server holds, in all and from each address, and turns away one beyond either limit.
// Safe on any thread.
#pragma once

#include <map>
#include <memory>
#include <mutex>
#include <string>

namespace marlune::server {

class Admittance {
public:
    // Held for as long as its connection is open. The admittance must outlive it.
    class Place {
    public:
        Place(Admittance& admittance, std::string address) : m_Admittance(admittance), m_Address(std::move(address)) {}
        ~Place() { m_Admittance.Release(m_Address); }
        Place(const Place&) = delete;
        Place& operator=(const Place&) = delete;

    private:
        Admittance& m_Admittance;
        const std::string m_Address;
    };

    Admittance(int most, int mostFromOneAddress);

    // Null when the connection is one too many.
    std::unique_ptr<Place> Admit(const std::string& address);

private:
    void Release(const std::string& address);

    const int m_Most;
    const int m_MostFromOneAddress;
    std::mutex m_Lock;
    int m_Count = 0;
    std::map<std::string, int> m_CountByAddress;
};

}  // namespace marlune::server
