// The accounts as one request sees them. Its changes are made to copies, so dropping it undoes them.
#pragma once

#include <map>
#include <set>

#include "server/model/Editor.h"

namespace marlune::server {

using Accounts = std::map<int, Account>;

struct Transaction {
    // Null for an id that no player has.
    const Account* Find(int id) const;
    // Null when no account holds that text in that field.
    const Account* FindBy(std::string Account::*field, const std::string& value) const;
    std::vector<const Account*> All() const;
    Profile ProfileOf(int id) const;

    // Changes to a simulated player last only as long as the transaction.
    Editor Edit(int id);
    Editor AddAccount();

    const Accounts& stored;
    const Content& content;
    DateTime now;
    std::uint64_t seed = 0;
    std::set<int> online;
    Accounts edited;
};

}  // namespace marlune::server
