// Which connection gives way to a newcomer when a server is full, and by which address each client is counted.
#include <gtest/gtest.h>

#include "server/transport/Admittance.h"
#include "server/transport/CountedAddress.h"

namespace marlune::server {
namespace {

TEST(CountedAddressTest, CountsAnIpv6NetworkOf64BitsAsOneAddressAndIpv4AddressesEachAsItself) {
    const std::pair<const char*, const char*> cases[] = {
        {"192.0.2.7", "192.0.2.7"},
        {"192.0.2.8", "192.0.2.8"},
        {"::ffff:192.0.2.7", "192.0.2.7"},
        {"2001:db8:1:2::1", "2001:db8:1:2::/64"},
        {"2001:db8:1:2:ffff:ffff:ffff:ffff", "2001:db8:1:2::/64"},
        {"2001:db8:1:3::1", "2001:db8:1:3::/64"},
        {"::1", "::/64"},
    };
    for (const auto& [address, counted] : cases) {
        EXPECT_EQ(CountedAddress(asio::ip::make_address(address)), counted) << address;
    }
}

// Places from addresses, each offered and then kept as one that has logged in is, and whether each was closed.
class Places {
public:
    explicit Places(int most, int mostFromOneAddress) : m_Admittance(most, mostFromOneAddress) {}

    // False when it was turned away.
    bool Admit(const std::string& address, bool keeps = true) {
        std::unique_ptr<Admittance::Place> place = m_Admittance.Admit(address);
        if (!place) {
            return false;
        }
        const std::size_t index = m_Places.size();
        m_Closed.push_back(std::make_unique<bool>(false));
        place->Offer([closed = m_Closed.back().get()] { *closed = true; });
        if (keeps) {
            place->Keep();
        }
        m_Names.push_back(address + "#" + std::to_string(index));
        m_Places.push_back(std::move(place));
        return true;
    }

    std::vector<std::string> Closed() const {
        std::vector<std::string> closed;
        for (std::size_t index = 0; index < m_Places.size(); ++index) {
            if (*m_Closed[index]) {
                closed.push_back(m_Names[index]);
            }
        }
        return closed;
    }

    Admittance::Place& operator[](std::size_t index) { return *m_Places.at(index); }

private:
    Admittance m_Admittance;
    std::vector<std::unique_ptr<Admittance::Place>> m_Places;
    std::vector<std::unique_ptr<bool>> m_Closed;
    std::vector<std::string> m_Names;
};

using Names = std::vector<std::string>;

TEST(AdmittanceTest, AFullServerOfKeptPlacesGivesWayToAddressesThatHoldFewerAndToNoneThatWouldHoldAsMany) {
    Places places(6, 3);
    for (const char* address : {"A", "A", "A", "B", "B", "C"}) {
        ASSERT_TRUE(places.Admit(address));
    }
    EXPECT_FALSE(places.Admit("A")) << "a full address gives way only among its own that wait";
    EXPECT_TRUE(places.Admit("D")) << "A holds 3, more than D would";
    EXPECT_EQ(places.Closed(), Names{"A#0"}) << "the oldest of the address that holds most";
    // A, B, C and D now hold 2, 2, 1 and 1: of A and B, the one whose oldest place is oldest gives way, then the other.
    EXPECT_TRUE(places.Admit("E"));
    EXPECT_TRUE(places.Admit("F"));
    EXPECT_EQ(places.Closed(), (Names{"A#0", "A#1", "B#3"}));
    // Each holds 1, as a newcomer would.
    for (const char* address : {"A", "B", "G"}) {
        EXPECT_FALSE(places.Admit(address)) << address;
    }
    EXPECT_EQ(places.Closed().size(), 3);
}

TEST(AdmittanceTest, OneThatWaitsGivesWayFirstAndOneTakenBeforeItIsOfferedIsClosedAsItIs) {
    Places places(3, 3);
    ASSERT_TRUE(places.Admit("A"));
    ASSERT_TRUE(places.Admit("A"));
    ASSERT_TRUE(places.Admit("B", false));
    EXPECT_TRUE(places.Admit("C"));
    EXPECT_EQ(places.Closed(), Names{"B#2"}) << "one that has proven nothing goes before the address that holds most";

    Admittance admittance(2, 2);
    const std::unique_ptr<Admittance::Place> first = admittance.Admit("A");
    const std::unique_ptr<Admittance::Place> second = admittance.Admit("A");
    const std::unique_ptr<Admittance::Place> newcomer = admittance.Admit("B");
    ASSERT_TRUE(newcomer) << "A holds 2";
    bool isClosed = false;
    first->Offer([&isClosed] { isClosed = true; });
    EXPECT_TRUE(isClosed);
    EXPECT_FALSE(admittance.Admit("C")) << "B's place is counted, and A's first is not";
}

// Whether it was kept or still waited, a place whose connection has been answered gives way before any that waits,
// within its address and over all, the oldest first; after those, the ones that wait go in their order.
TEST(AdmittanceTest, AnAnsweredPlaceGivesWayBeforeAnyThatWaits) {
    Places places(4, 3);
    ASSERT_TRUE(places.Admit("A", false));
    ASSERT_TRUE(places.Admit("A"));
    ASSERT_TRUE(places.Admit("A", false));
    places[2].Finish();
    places[1].Finish();
    EXPECT_TRUE(places.Admit("A"));
    EXPECT_EQ(places.Closed(), Names{"A#1"}) << "A is full";
    ASSERT_TRUE(places.Admit("B", false));
    EXPECT_TRUE(places.Admit("C"));
    EXPECT_EQ(places.Closed(), (Names{"A#1", "A#2"})) << "the server is full";
    EXPECT_TRUE(places.Admit("D"));
    EXPECT_EQ(places.Closed(), (Names{"A#0", "A#1", "A#2"}));
}

}  // namespace
}  // namespace marlune::server
