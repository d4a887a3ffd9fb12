#include "server/transport/CountedAddress.h"

#include <algorithm>

namespace marlune::server {
namespace {

// Of an IPv6 address's 16 bytes, those that name the subscriber's network.
constexpr int kNetworkBytes = 8;

}  // namespace

std::string CountedAddress(const asio::ip::address& address) {
    if (address.is_v4()) {
        return address.to_string();
    }
    const asio::ip::address_v6 v6 = address.to_v6();
    if (v6.is_v4_mapped()) {
        return asio::ip::make_address_v4(asio::ip::v4_mapped, v6).to_string();
    }
    asio::ip::address_v6::bytes_type bytes = v6.to_bytes();
    std::fill(bytes.begin() + kNetworkBytes, bytes.end(), 0);
    return asio::ip::address_v6(bytes).to_string() + "/64";
}

}  // namespace marlune::server
