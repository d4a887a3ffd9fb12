// The address by which the servers count a client for every limit that is per address: its IPv4 address, and for IPv6
// the network of 64 bits that it is in, since that is what a provider gives each of its subscribers, who may then take
// any address in it. An IPv4 address that reaches an IPv6 socket counts as itself.
#pragma once

#include <asio/ip/address.hpp>
#include <string>

namespace marlune::server {

// As text: "192.0.2.7", or "2001:db8:1:2::/64".
std::string CountedAddress(const asio::ip::address& address);

}  // namespace marlune::server
