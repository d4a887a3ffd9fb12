/*
 * Splits a bound into equal shares and a common room, and lets a holding grow only while what all
 * hold beyond their shares fits that room.
 */
#include "server/transport/ByteBudget.h"

#include <algorithm>

namespace marlune::server {

ByteBudget::ByteBudget(std::size_t bound, int connections)
    : m_Share(bound / 2 / static_cast<std::size_t>(std::max(connections, 1))),
      m_Room(bound - m_Share * static_cast<std::size_t>(std::max(connections, 1))) {}

bool ByteBudget::Holding::Hold(std::size_t bytes) {
    const std::size_t others = m_Budget.m_Beyond - m_Budget.BeyondShare(m_Bytes);
    const std::size_t beyond = m_Budget.BeyondShare(bytes);
    // m_Beyond never exceeds m_Room, so this subtraction cannot wrap, and a beyond of 0, as in
    // Release, always fits.
    if (beyond > m_Budget.m_Room - others) {
        return false;
    }
    m_Budget.m_Beyond = others + beyond;
    m_Bytes = bytes;
    return true;
}

}  // namespace marlune::server
