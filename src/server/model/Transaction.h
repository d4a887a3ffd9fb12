// The accounts as one request sees them. Its changes are made to copies, so dropping it undoes them.
#pragma once

#include <array>
#include <map>
#include <set>
#include <unordered_map>

#include "server/model/Editor.h"

namespace marlune::server {

// Every stored account, by its id and, through an index, by the texts that players are looked up by, so that finding
// one costs the same with a hundred thousand as with ten.
class Accounts {
public:
    // Null for an id that no account has.
    const Account* Find(int id) const;
    // Those that hold the text in that field, which must be one of kIndexed. An empty text is never held.
    std::vector<int> IdsWith(std::string Account::*field, const std::string& value) const;
    // 0 when there are none.
    int LastId() const;
    const std::map<int, Account>& ById() const { return m_ById; }

    void Put(Account account);

private:
    using Index = std::unordered_multimap<std::string, int>;
    static constexpr std::array<std::string Account::*, 3> kIndexed = {&Account::passport, &Account::deviceHash,
                                                                       &Account::name};

    static std::size_t PositionOf(std::string Account::*field);
    void Reindex(int id, std::string Account::*field, const std::string& before, const std::string& after);

    std::map<int, Account> m_ById;
    std::array<Index, kIndexed.size()> m_Indexes;
};

struct Transaction {
    // Null for an id that no player has.
    const Account* Find(int id) const;
    // Null when no account holds that text in that field, which is one that Accounts indexes.
    const Account* FindBy(std::string Account::*field, const std::string& value) const;
    std::vector<const Account*> All() const;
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
};

}  // namespace marlune::server
