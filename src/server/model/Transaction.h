// The accounts as one request sees them. Its changes are made to copies, so dropping it undoes them.
#pragma once

#include <array>
#include <map>
#include <optional>
#include <set>
#include <unordered_map>

#include "server/model/Editor.h"

namespace marlune::server {

// Every stored account, by its id and, through indexes kept as accounts change, by the texts that players are looked
// up by, by the parts of their names and by their stars, so that finding one, searching or ranking costs the same with
// a hundred thousand as with ten.
class Accounts {
public:
    // A place in the ranking: more stars first, and of as many, the lower id.
    struct Rank {
        int stars = 0;
        int id = 0;

        bool operator<(const Rank& other) const { return stars != other.stars ? stars > other.stars : id < other.id; }
    };

    // Null for an id that no account has.
    const Account* Find(int id) const;
    // Those that hold the text in that field, which must be one of kIndexed. An empty text is never held.
    std::vector<int> IdsWith(std::string Account::*field, const std::string& value) const;
    // 0 when there are none.
    int LastId() const;
    std::size_t Count() const { return m_Ids.size(); }

    // How many ids there are besides those given, which must be in ascending order; ids that no account has count for
    // nothing. The nth of them (from 0) in ascending order.
    std::size_t CountBesides(const std::vector<int>& besides) const;
    int NthBesides(std::size_t nth, const std::vector<int>& besides) const;

    // The names that hold the text from the start of one of their characters, each with the first part of it that
    // begins with the text, in the order of those parts and then of the ids; each id once, and at most `most`.
    std::vector<std::pair<std::string, int>> NamesHolding(const std::string& text, std::size_t most) const;

    // The first places of the ranking, and how many accounts rank ahead of a place.
    std::vector<Rank> Best(std::size_t most) const;
    std::size_t Ahead(const Rank& rank) const;

    void Put(Account account);
    // Nothing happens for an id that no account has.
    void Remove(int id);

private:
    using Index = std::unordered_multimap<std::string, int>;
    static constexpr std::array<std::string Account::*, 3> kIndexed = {&Account::passport, &Account::deviceHash,
                                                                       &Account::name};

    static std::size_t PositionOf(std::string Account::*field);
    void Reindex(int id, std::string Account::*field, const std::string& before, const std::string& after);
    void ReindexName(int id, const std::string& before, const std::string& after);
    void Rerank(int id, std::optional<int> before, std::optional<int> after);

    std::map<int, Account> m_ById;
    std::array<Index, kIndexed.size()> m_Indexes;
    // In ascending order.
    std::vector<int> m_Ids;
    // Each name from the start of each of its characters on.
    std::set<std::pair<std::string, int>> m_NameParts;
    // The ids of each number of stars, in ascending order.
    std::map<int, std::vector<int>, std::greater<>> m_ByStars;
};

// The parts of a name from the start of each of its characters on, first the whole name.
std::vector<std::string> NameParts(const std::string& name);

// What a request finds, it notes in `looked`: its reply may show those accounts, so it must not reach the player before
// their changes are on the disk. What it does not find is not noted, nor are counts over all the accounts (a place in
// the ranking, how many there are), as they would tie every reply to every change on its way.
struct Transaction {
    // Null for an id that no player has.
    const Account* Find(int id) const;
    // Null when no account holds that text in that field, which is one that Accounts indexes.
    const Account* FindBy(std::string Account::*field, const std::string& value) const;
    // What Accounts answers, as the transaction has the accounts; only the stored ones count.
    std::vector<std::pair<std::string, int>> NamesHolding(const std::string& text, std::size_t most) const;
    std::vector<Accounts::Rank> Best(std::size_t most) const;
    // How many rank ahead of the account.
    std::size_t Ahead(int id) const;
    Profile ProfileOf(int id) const;
    // Whether it makes an account that was not there.
    bool AddsAccount() const;

    // Changes to a simulated player last only as long as the transaction.
    Editor Edit(int id);
    Editor AddAccount();

    const Accounts& stored;
    const Content& content;
    DateTime now;
    std::uint64_t seed = 0;
    // The accounts that are logged in.
    const std::set<int>& online;
    std::map<int, Account> edited;
    // Those that were found, or edited, whether or not they changed.
    mutable std::set<int> looked;

private:
    const Account* Looked(const Account* account) const;
};

}  // namespace marlune::server
