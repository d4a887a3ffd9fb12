#include "server/model/Transaction.h"

#include "server/model/NewAccounts.h"

namespace marlune::server {

const Account* Transaction::Find(int id) const {
    if (edited.contains(id)) {
        return &edited.at(id);
    }
    return stored.contains(id) ? &stored.at(id) : nullptr;
}

const Account* Transaction::FindBy(std::string Account::*field, const std::string& value) const {
    for (const Account* account : All()) {
        if (!value.empty() && account->*field == value) {
            return account;
        }
    }
    return nullptr;
}

std::vector<const Account*> Transaction::All() const {
    std::vector<const Account*> all;
    for (const auto& [id, account] : stored) {
        all.push_back(Find(id));
    }
    return all;
}

Profile Transaction::ProfileOf(int id) const {
    return {edited.contains(id) ? edited.at(id) : stored.at(id), content, now};
}

Editor Transaction::Edit(int id) {
    if (!edited.contains(id)) {
        edited[id] = stored.at(id);
    }
    return {edited[id], content, now, seed};
}

Editor Transaction::AddAccount() {
    const int id = std::max(stored.rbegin()->first + 1, kFirstRealId);
    edited[id] = {.id = id};
    Editor editor = Edit(id);
    FillNewAccount(editor);
    return editor;
}

}  // namespace marlune::server
