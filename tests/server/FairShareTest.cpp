// The order in which the branch's requests take the realm's time, and the pace of an address as a whole.
#include <gtest/gtest.h>
#include <functional>
#include <map>

#include "server/transport/AddressPaces.h"
#include "server/transport/FairShare.h"

namespace marlune::server {
namespace {

using Party = FairShare::Party;

using Costs = std::function<double(const Party&)>;

// What a realm's requests cost: never quite the same twice.
double Uneven(const Party&) {
    static int requests = 0;
    return 1 + ++requests * 1e-9;
}

// A share whose jobs say whose they were, each costing what `costs` says.
class Share {
public:
    explicit Share(Costs costs = [](const Party&) { return 1.0; }) : m_Costs(std::move(costs)) {}

    void Add(const Party& party) {
        m_Share.Add(party, [this, party] { m_Served.push_back(party); });
    }
    // Takes the next job, runs it and charges it; answers whose it was.
    Party Serve() {
        FairShare::Taken taken = m_Share.Take();
        taken.job();
        m_Share.Charge(taken.party, m_Costs(taken.party));
        EXPECT_EQ(m_Served.back().address, taken.party.address);
        return taken.party;
    }
    // Serves that many, each party adding its next request as soon as one is served, as a flooder does; answers
    // how many each address was served.
    std::map<std::string, int> Flood(int count) {
        std::map<std::string, int> served;
        for (int each = 0; each < count; ++each) {
            const Party party = Serve();
            ++served[party.address];
            Add(party);
        }
        return served;
    }

    FairShare& Inner() { return m_Share; }

private:
    Costs m_Costs;
    FairShare m_Share;
    std::vector<Party> m_Served;
};

TEST(FairShareTest, AnAddressShareIsTheSameHoweverManyAccountsAndRequestsItHas) {
    Share share;
    for (std::uint64_t account = 1; account <= 16; ++account) {
        for (int request = 0; request < 4; ++request) {
            share.Add({"many", account});
        }
    }
    share.Add({"one", 1});
    const std::map<std::string, int> served = share.Flood(1000);
    EXPECT_EQ(served.at("one"), 500);
    EXPECT_EQ(served.at("many"), 500);
}

TEST(FairShareTest, EachRequestCountsForWhatItCost) {
    Share share([](const Party& party) { return party.address == "costly" ? 10.0 : 1.0; });
    share.Add({"costly", 1});
    share.Add({"cheap", 1});
    const std::map<std::string, int> served = share.Flood(1100);
    EXPECT_EQ(served.at("costly"), 100);
    EXPECT_EQ(served.at("cheap"), 1000);
}

// However many wait, and however much they have been served, one that has asked nothing of late goes next: an address
// among the addresses, and an account among those of its address when the address's turn comes.
TEST(FairShareTest, OneThatHasAskedNothingOfLateGoesNext) {
    const std::pair<const char*, Party> cases[] = {
        {"an address of its own", {"quiet", 1}},
        {"another account of a flooding address", {"address-7", 99}},
    };
    for (const auto& [name, quiet] : cases) {
        Share share(Uneven);
        for (int address = 0; address < 1000; ++address) {
            for (std::uint64_t account = 1; account <= 4; ++account) {
                share.Add({"address-" + std::to_string(address), account});
            }
        }
        share.Flood(5555);
        share.Add(quiet);
        Party next = share.Serve();
        for (int served = 1; next.address != quiet.address && served < 1000; ++served) {
            share.Add(next);
            next = share.Serve();
        }
        EXPECT_EQ(next.address, quiet.address) << name;
        EXPECT_EQ(next.account, quiet.account) << name;
    }
    Share share(Uneven);
    for (int address = 0; address < 1000; ++address) {
        share.Add({"address-" + std::to_string(address), 1});
    }
    share.Flood(5555);
    share.Add({"quiet", 1});
    EXPECT_EQ(share.Serve().address, "quiet") << "at once, among the addresses";
}

// One that comes back after a while is level with the others, not ahead by what it left unused: it is served in turn
// with them, not for a while alone.
TEST(FairShareTest, TimeLeftUnusedIsNotBanked) {
    Share share;
    share.Add({"busy", 1});
    share.Flood(1000);
    for (int request = 0; request < 10; ++request) {
        share.Add({"back", 1});
    }
    int busy = 0;
    for (int each = 0; each < 10; ++each) {
        const Party party = share.Serve();
        if (party.address == "busy") {
            ++busy;
            share.Add(party);
        }
    }
    EXPECT_GE(busy, 4);
}

// Each once, from more addresses than it remembers, as a stranger would who never comes back.
TEST(FairShareTest, WhatItRemembersOfThoseThatWaitForNothingIsBounded) {
    Share share;
    for (int address = 0; address < 3 * FairShare::kMostRemembered; ++address) {
        share.Add({"once-" + std::to_string(address), 1});
        share.Serve();
    }
    EXPECT_LE(share.Inner().KnownAddresses(), static_cast<std::size_t>(FairShare::kMostRemembered));
    EXPECT_TRUE(share.Inner().IsEmpty());
}

TEST(AddressPacesTest, TheConnectionsOfAnAddressShareItsPaceAndItIsForgottenWithTheLast) {
    constexpr int kBurst = 4;
    AddressPaces paces(kBurst, 1);
    const auto now = RequestPace::Clock::now() + std::chrono::hours(1);
    {
        AddressPaces::Held first = paces.Join("192.0.2.1");
        AddressPaces::Held second = paces.Join("192.0.2.1");
        AddressPaces::Held other = paces.Join("192.0.2.2");
        for (int turn = 0; turn < kBurst; ++turn) {
            EXPECT_FALSE((turn % 2 ? first : second).Take(now)) << turn;
        }
        EXPECT_TRUE(first.Take(now));
        EXPECT_TRUE(second.Take(now));
        EXPECT_FALSE(other.Take(now)) << "another address has its own";
        EXPECT_EQ(paces.Known(), 2u);
    }
    EXPECT_EQ(paces.Known(), 0u);
    EXPECT_FALSE(paces.Join("192.0.2.1").Take(now)) << "a new connection begins with a whole burst";
}

}  // namespace
}  // namespace marlune::server
