#include "server/transport/Admittance.h"

namespace marlune::server {

Admittance::Admittance(int most, int mostFromOneAddress) : m_Most(most), m_MostFromOneAddress(mostFromOneAddress) {}

std::unique_ptr<Admittance::Place> Admittance::Admit(const std::string& address) {
    const std::lock_guard guard(m_Lock);
    const auto found = m_CountByAddress.find(address);
    const int fromAddress = found == m_CountByAddress.end() ? 0 : found->second;
    if (m_Count >= m_Most || fromAddress >= m_MostFromOneAddress) {
        return nullptr;
    }
    ++m_Count;
    m_CountByAddress[address] = fromAddress + 1;
    return std::make_unique<Place>(*this, address);
}

void Admittance::Release(const std::string& address) {
    const std::lock_guard guard(m_Lock);
    --m_Count;
    if (--m_CountByAddress.at(address) == 0) {
        m_CountByAddress.erase(address);
    }
}

}  // namespace marlune::server
