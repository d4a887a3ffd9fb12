// The order in which the branch's requests take the realm's time, and the pace of an address as a whole.
#include <gtest/gtest.h>
#include <functional>
#include <map>
#include <ranges>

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

// Costs spread between a half and one and a half, in an order that repeats only after many.
double Spread(const Party&) {
    static std::uint32_t state = 1;
    state = state * 1664525u + 1013904223u;
    return 0.5 + static_cast<double>(state >> 8) / (1u << 24);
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

// Many of a crowd held up together, as when the threads that read their requests fall behind, come back at once,
// level with the least served, while the few still read have moved the level past them; one who asks now and then,
// coming just after them, still goes next, ahead of those served a moment ago, whether he is new or was served long
// before them. Among themselves, those that come back go in turns as before.
TEST(FairShareTest, OneThatHasAskedNothingOfLateGoesAheadOfACrowdThatComesBackTogether) {
    constexpr int kHeldUp = 100;
    const std::pair<const char*, bool> cases[] = {{"an address never seen", false},
                                                  {"an address served long before", true}};
    for (const auto& [name, wasServed] : cases) {
        Share share(Uneven);
        if (wasServed) {
            share.Add({"quiet", 1});
            share.Serve();
        }
        for (int address = 0; address < kHeldUp + 10; ++address) {
            share.Add({"crowd-" + std::to_string(address), 1});
        }
        share.Flood(5 * (kHeldUp + 10));
        // The first ones drain, and the last ten are served on for a few rounds of their own.
        std::vector<Party> heldUp;
        while (heldUp.size() < kHeldUp) {
            const Party party = share.Serve();
            const int number = std::stoi(party.address.substr(std::string("crowd-").size()));
            if (number < kHeldUp) {
                heldUp.push_back(party);
            } else {
                share.Add(party);
            }
        }
        share.Flood(50);
        for (const Party& party : heldUp) {
            share.Add(party);
        }
        share.Add({"quiet", 1});
        EXPECT_EQ(share.Serve().address, "quiet") << name;
        std::map<std::string, int> served = share.Flood(10 * (kHeldUp + 10));
        EXPECT_EQ(served.size(), kHeldUp + 10u) << name;
        const auto [least, most] = std::ranges::minmax(served | std::views::values);
        EXPECT_LE(most - least, 1) << name;
    }
}

// One whose last request cost more than the level has moved since, as when his requests cost a little more than the
// crowd's or the realm serves fewer of them for a while, is forgiven that much once he has been away as long: he goes
// ahead of a crowd served without pause, where otherwise he would wait behind the part of a round that he is ahead by.
TEST(FairShareTest, OneAwayForLongerThanHisLastRequestCostIsForgivenIt) {
    constexpr int kCrowd = 100;
    Share share([](const Party& party) { return party.address == "quiet" ? 1.5 : Uneven(party); });
    for (int address = 0; address < kCrowd; ++address) {
        share.Add({"crowd-" + std::to_string(address), 1});
    }
    share.Flood(5 * kCrowd);
    for (int sync = 0; sync < 5; ++sync) {
        share.Add({"quiet", 1});
        int ahead = 0;
        while (share.Serve().address != "quiet") {
            ++ahead;
        }
        // A round of the crowd moves the level by about one of its requests, less than his cost.
        share.Flood(kCrowd);
        EXPECT_EQ(ahead, 0) << sync;
    }
}

// A stranger who leaves between his requests for just as long as earns him the most forgiveness, however long that
// is, is served at most twice as often as an address that floods: what he is forgiven is never more than what he
// left unused.
TEST(FairShareTest, LeavingBetweenRequestsEarnsAtMostTwiceTheShare) {
    constexpr int kCrowd = 10;
    constexpr int kServed = 5000;
    for (int away = 0; away <= 2 * kCrowd; ++away) {
        Share share(Spread);
        for (int address = 0; address < kCrowd; ++address) {
            share.Add({"crowd-" + std::to_string(address), 1});
        }
        share.Add({"paced", 1});
        std::map<std::string, int> served;
        int back = -1;
        for (int each = 0; each < kServed; ++each) {
            if (each == back) {
                share.Add({"paced", 1});
            }
            const Party party = share.Serve();
            ++served[party.address];
            if (party.address == "paced") {
                back = each + 1 + away;
            } else {
                share.Add(party);
            }
        }
        const double crowdShare = static_cast<double>(kServed - served["paced"]) / kCrowd;
        EXPECT_LE(served["paced"], 2 * crowdShare) << away;
    }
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
