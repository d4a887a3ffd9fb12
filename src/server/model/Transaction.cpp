#include "server/model/Transaction.h"

#include "server/model/NewAccounts.h"

namespace marlune::server {

const Account* Accounts::Find(int id) const {
    const auto found = m_ById.find(id);
    return found == m_ById.end() ? nullptr : &found->second;
}

std::vector<int> Accounts::IdsWith(std::string Account::*field, const std::string& value) const {
    std::vector<int> ids;
    const auto [first, last] = m_Indexes.at(PositionOf(field)).equal_range(value);
    for (auto entry = first; entry != last; ++entry) {
        ids.push_back(entry->second);
    }
    return ids;
}

int Accounts::LastId() const {
    return m_ById.empty() ? 0 : m_ById.rbegin()->first;
}

void Accounts::Put(Account account) {
    static const Account kNone;
    const Account* before = Find(account.id);
    for (const auto field : kIndexed) {
        Reindex(account.id, field, (before ? *before : kNone).*field, account.*field);
    }
    const int id = account.id;
    m_ById.insert_or_assign(id, std::move(account));
}

std::size_t Accounts::PositionOf(std::string Account::*field) {
    const auto found = std::ranges::find(kIndexed, field);
    if (found == kIndexed.end()) {
        throw std::logic_error("The accounts have no index on that field");
    }
    return found - kIndexed.begin();
}

void Accounts::Reindex(int id, std::string Account::*field, const std::string& before, const std::string& after) {
    if (before == after) {
        return;
    }
    Index& index = m_Indexes.at(PositionOf(field));
    const auto [first, last] = index.equal_range(before);
    const auto entry = std::find_if(first, last, [id](const auto& pair) { return pair.second == id; });
    if (entry != last) {
        index.erase(entry);
    }
    if (!after.empty()) {
        index.emplace(after, id);
    }
}

const Account* Transaction::Find(int id) const {
    const auto found = edited.find(id);
    return found != edited.end() ? &found->second : stored.Find(id);
}

// A request edits only a few accounts, so they are looked through, and the stored ones through the index.
const Account* Transaction::FindBy(std::string Account::*field, const std::string& value) const {
    if (value.empty()) {
        return nullptr;
    }
    for (const auto& [id, account] : edited) {
        if (account.*field == value) {
            return &account;
        }
    }
    for (const int id : stored.IdsWith(field, value)) {
        if (!edited.contains(id)) {
            return stored.Find(id);
        }
    }
    return nullptr;
}

std::vector<const Account*> Transaction::All() const {
    std::vector<const Account*> all;
    all.reserve(stored.ById().size());
    for (const auto& [id, account] : stored.ById()) {
        all.push_back(Find(id));
    }
    return all;
}

Profile Transaction::ProfileOf(int id) const {
    const Account* account = Find(id);
    if (!account) {
        throw std::out_of_range("No player has the id " + std::to_string(id));
    }
    return {*account, content, now};
}

bool Transaction::AddsAccount() const {
    return std::ranges::any_of(edited, [this](const auto& entry) { return !stored.Find(entry.first); });
}

Editor Transaction::Edit(int id) {
    if (!edited.contains(id)) {
        const Account* account = stored.Find(id);
        if (!account) {
            throw std::out_of_range("No player has the id " + std::to_string(id));
        }
        edited[id] = *account;
    }
    return {edited[id], content, now, seed};
}

// Above every id that is stored or made in this transaction.
Editor Transaction::AddAccount() {
    const int id = std::max({stored.LastId() + 1, edited.empty() ? 0 : edited.rbegin()->first + 1, kFirstRealId});
    edited[id] = {.id = id};
    Editor editor = Edit(id);
    FillNewAccount(editor);
    return editor;
}

}  // namespace marlune::server
