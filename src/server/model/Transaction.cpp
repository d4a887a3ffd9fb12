/*
 * Keeps the stored accounts and their indexes in step, and lays a request's edited copies over
 * them. Accounts::Put and Remove compare an account's old values with its new ones, move its index
 * entries and touch the account itself last. Transaction looks in `edited` first and in `stored`
 * for the rest; its lists and ranks take the stored answer, strip out the edited accounts and
 * merge them in again with their new values.
 */
#include "server/model/Transaction.h"

#include "server/model/NewAccounts.h"

#include <limits>

namespace marlune::server {
namespace {

// Ids mostly come in ascending order, as accounts are made and loaded, so they are mostly added at the end.
void InsertInOrder(std::vector<int>& ids, int id) {
    // An id that is already in the list would be put in a second time, so callers add only ids
    // that it lacks.
    if (ids.empty() || ids.back() < id) {
        ids.push_back(id);
    } else {
        ids.insert(std::ranges::lower_bound(ids, id), id);
    }
}

}  // namespace

const Account* Accounts::Find(int id) const {
    const auto found = m_ById.find(id);
    return found == m_ById.end() ? nullptr : &found->second;
}

std::vector<int> Accounts::IdsWith(std::string Account::*field, const std::string& value) const {
    std::vector<int> ids;
    // The index is a hash table, so ids that share a value come in no particular order.
    const auto [first, last] = m_Indexes.at(PositionOf(field)).equal_range(value);
    for (auto entry = first; entry != last; ++entry) {
        ids.push_back(entry->second);
    }
    return ids;
}

int Accounts::LastId() const {
    return m_ById.empty() ? 0 : m_ById.rbegin()->first;
}

std::size_t Accounts::CountBesides(const std::vector<int>& besides) const {
    return m_Ids.size() -
           std::ranges::count_if(besides, [this](int id) { return std::ranges::binary_search(m_Ids, id); });
}

// Each id besides moves the nth one past it if it comes no later, and since they come in order, once one comes later
// so do all the rest.
int Accounts::NthBesides(std::size_t nth, const std::vector<int>& besides) const {
    // With the ids 2, 4, 6, 8 and besides 2 and 6, nth 1 starts at position 1; the 2 at position 0
    // moves it to 2, then the 6 at position 2 moves it to 3, which holds 8.
    std::size_t position = nth;
    for (const int id : besides) {
        const auto found = std::ranges::lower_bound(m_Ids, id);
        if (found != m_Ids.end() && *found == id && static_cast<std::size_t>(found - m_Ids.begin()) <= position) {
            ++position;
        }
    }
    return m_Ids.at(position);
}

// A name has a part for each of its characters, so this looks at no more than `most` names' parts.
std::vector<std::pair<std::string, int>> Accounts::NamesHolding(const std::string& text, std::size_t most) const {
    std::vector<std::pair<std::string, int>> found;
    // The lowest int as the id starts the search ahead of every entry whose part equals the text;
    // the parts that begin with the text stand together from there on.
    for (auto part = m_NameParts.lower_bound({text, std::numeric_limits<int>::min()});
         part != m_NameParts.end() && part->first.starts_with(text) && found.size() < most; ++part) {
        // "anna" has two parts that begin with "a". The part "a" sorts before "anna", so the name
        // is listed with "a" and its second part is passed over.
        if (std::ranges::none_of(found, [&](const auto& entry) { return entry.second == part->second; })) {
            found.push_back(*part);
        }
    }
    return found;
}

std::vector<Accounts::Rank> Accounts::Best(std::size_t most) const {
    std::vector<Rank> best;
    for (auto bucket = m_ByStars.begin(); bucket != m_ByStars.end() && best.size() < most; ++bucket) {
        for (auto id = bucket->second.begin(); id != bucket->second.end() && best.size() < most; ++id) {
            best.push_back({bucket->first, *id});
        }
    }
    return best;
}

// There are only as many numbers of stars as a player can win.
std::size_t Accounts::Ahead(const Rank& rank) const {
    std::size_t ahead = 0;
    for (const auto& [stars, ids] : m_ByStars) {
        if (stars < rank.stars) {
            break;
        }
        // With 5 stars held by ids 1 and 4, and 3 stars by ids 2, 6 and 9, the place of 3 stars
        // and id 6 has 2 + 1 = 3 ahead. The id need not be in the list, so a place that no stored
        // account holds can be asked about too.
        ahead += stars > rank.stars ? ids.size() : std::ranges::lower_bound(ids, rank.id) - ids.begin();
    }
    return ahead;
}

void Accounts::Put(Account account) {
    static const Account kNone;
    // This points into m_ById, so the indexes have to be brought up to date before
    // insert_or_assign overwrites the old values.
    const Account* before = Find(account.id);
    for (const auto field : kIndexed) {
        Reindex(account.id, field, (before ? *before : kNone).*field, account.*field);
    }
    ReindexName(account.id, (before ? *before : kNone).name, account.name);
    Rerank(account.id, before ? std::optional(StarsOf(*before)) : std::nullopt, StarsOf(account));
    const int id = account.id;
    if (!before) {
        InsertInOrder(m_Ids, id);
    }
    m_ById.insert_or_assign(id, std::move(account));
}

void Accounts::Remove(int id) {
    const Account* account = Find(id);
    if (!account) {
        return;
    }
    for (const auto field : kIndexed) {
        Reindex(id, field, account->*field, {});
    }
    ReindexName(id, account->name, {});
    Rerank(id, StarsOf(*account), std::nullopt);
    m_Ids.erase(std::ranges::lower_bound(m_Ids, id));
    // This comes last, since `account` points to the entry that goes here.
    m_ById.erase(id);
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
    // Several accounts may share a value, so the entry is picked by its id and the others stay.
    const auto entry = std::find_if(first, last, [id](const auto& pair) { return pair.second == id; });
    if (entry != last) {
        index.erase(entry);
    }
    if (!after.empty()) {
        index.emplace(after, id);
    }
}

void Accounts::ReindexName(int id, const std::string& before, const std::string& after) {
    if (before == after) {
        return;
    }
    for (std::string& part : NameParts(before)) {
        m_NameParts.erase({std::move(part), id});
    }
    for (std::string& part : NameParts(after)) {
        m_NameParts.emplace(std::move(part), id);
    }
}

void Accounts::Rerank(int id, std::optional<int> before, std::optional<int> after) {
    if (before == after) {
        return;
    }
    if (before) {
        // The id has to be in the bucket for `before`; Put and Remove see to that by taking the
        // stars from the stored account.
        const auto bucket = m_ByStars.find(*before);
        std::vector<int>& ids = bucket->second;
        ids.erase(std::ranges::lower_bound(ids, id));
        // Empty buckets go, so Best and Ahead walk only over numbers of stars that some account
        // has.
        if (ids.empty()) {
            m_ByStars.erase(bucket);
        }
    }
    if (after) {
        InsertInOrder(m_ByStars[*after], id);
    }
}

std::vector<std::string> NameParts(const std::string& name) {
    constexpr unsigned char kContinuationMask = 0xC0;
    constexpr unsigned char kContinuation = 0x80;
    std::vector<std::string> parts;
    for (std::size_t start = 0; start < name.size(); ++start) {
        // In UTF-8 a byte of the form 10xxxxxx continues a character, so no part starts there.
        // "né" is the bytes 6E C3 A9: A9 masked gives 80 and is skipped, which leaves the parts
        // "né" and "é".
        if ((static_cast<unsigned char>(name[start]) & kContinuationMask) != kContinuation) {
            parts.push_back(name.substr(start));
        }
    }
    return parts;
}

const Account* Transaction::Find(int id) const {
    const auto found = edited.find(id);
    // A pointer to a stored account goes on showing the stored values after Edit has made a copy,
    // so changes are seen only by asking again.
    return Looked(found != edited.end() ? &found->second : stored.Find(id));
}

// A request edits only a few accounts, so they are looked through, and the stored ones through the index.
const Account* Transaction::FindBy(std::string Account::*field, const std::string& value) const {
    if (value.empty()) {
        return nullptr;
    }
    for (const auto& [id, account] : edited) {
        if (account.*field == value) {
            return Looked(&account);
        }
    }
    for (const int id : stored.IdsWith(field, value)) {
        // The index still has an edited account under its stored value. If 7 was renamed from "a"
        // to "b", a search for "a" gets 7 from the index and must pass it over.
        if (!edited.contains(id)) {
            return Looked(stored.Find(id));
        }
    }
    return nullptr;
}

// The stored answer is asked for as many more as the transaction has edited, which are then put in their places.
std::vector<std::pair<std::string, int>> Transaction::NamesHolding(const std::string& text, std::size_t most) const {
    std::vector<std::pair<std::string, int>> found = stored.NamesHolding(text, most + edited.size());
    std::erase_if(found, [this](const auto& entry) { return edited.contains(entry.second); });
    for (const auto& [id, account] : edited) {
        std::optional<std::string> first;
        for (std::string& part : NameParts(account.name)) {
            if (part.starts_with(text) && (!first || part < *first)) {
                first = std::move(part);
            }
        }
        // Accounts made in this transaction are not stored yet, so they are left out.
        if (first && stored.Find(id)) {
            found.emplace_back(std::move(*first), id);
        }
    }
    std::ranges::sort(found);
    found.resize(std::min(found.size(), most));
    // Noted only after the cut, so an account that fell off the end does not hold up the reply.
    for (const auto& entry : found) {
        looked.insert(entry.second);
    }
    return found;
}

std::vector<Accounts::Rank> Transaction::Best(std::size_t most) const {
    std::vector<Accounts::Rank> best = stored.Best(most + edited.size());
    std::erase_if(best, [this](const Accounts::Rank& rank) { return edited.contains(rank.id); });
    for (const auto& [id, account] : edited) {
        if (stored.Find(id)) {
            best.push_back({StarsOf(account), id});
        }
    }
    std::sort(best.begin(), best.end());
    best.resize(std::min(best.size(), most));
    for (const Accounts::Rank& rank : best) {
        looked.insert(rank.id);
    }
    return best;
}

// The stored places of the edited accounts are taken back, and theirs as edited are counted instead.
std::size_t Transaction::Ahead(int id) const {
    const Accounts::Rank own{StarsOf(*Find(id)), id};
    // If account 5 went from 10 stars to 8 and an unedited one has 9, this gives 2, one of them
    // account 5 itself in its old place; the loop takes that off and leaves 1.
    std::size_t ahead = stored.Ahead(own);
    for (const auto& [other, account] : edited) {
        if (const Account* kept = stored.Find(other)) {
            ahead -= Accounts::Rank{StarsOf(*kept), other} < own ? 1 : 0;
            ahead += other != id && Accounts::Rank{StarsOf(account), other} < own ? 1 : 0;
        }
    }
    return ahead;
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
        // Copied only on the first edit, so later ones build on it. The map keeps its elements in
        // place as others are added, so pointers that Find gave into it stay valid.
        edited[id] = *account;
        looked.insert(id);
    }
    return {edited[id], content, now, seed};
}

const Account* Transaction::Looked(const Account* account) const {
    if (account) {
        looked.insert(account->id);
    }
    return account;
}

// Above every id that is stored or made in this transaction.
Editor Transaction::AddAccount() {
    const int id = std::max({stored.LastId() + 1, edited.empty() ? 0 : edited.rbegin()->first + 1, kFirstRealId});
    // The entry has to be there before Edit is called, which would otherwise look for a stored
    // account with that id and throw.
    edited[id] = {.id = id};
    Editor editor = Edit(id);
    FillNewAccount(editor);
    return editor;
}

}  // namespace marlune::server
