// A list of the player's records. Each is shared, so a screen may keep one while merges add to the list or remove it.
#pragma once

#include <algorithm>
#include <memory>
#include <type_traits>
#include <unordered_set>
#include <vector>

namespace marlune {

template <class Record>
using SharedList = std::vector<std::shared_ptr<Record>>;

// The first record whose field equals the key, or null.
template <class Record, class Owner, class Key>
std::shared_ptr<Record> FindRecord(const SharedList<Record>& list, Key Owner::*field, std::type_identity_t<Key> key) {
    for (const std::shared_ptr<Record>& record : list) {
        if ((*record).*field == key) {
            return record;
        }
    }
    return nullptr;
}

// Removes the first such record, and answers whether there was one.
template <class Record, class Owner, class Key>
bool RemoveRecord(SharedList<Record>& list, Key Owner::*field, std::type_identity_t<Key> key) {
    const auto found = std::find(list.begin(), list.end(), FindRecord(list, field, key));
    if (found == list.end()) {
        return false;
    }
    list.erase(found);
    return true;
}

// Removes the records of those keys in one pass, and answers with the keys that had one, once each, in the order asked.
template <class Record, class Owner, class Key>
std::vector<Key> RemoveRecords(SharedList<Record>& list, Key Owner::*field, const std::vector<Key>& keys) {
    std::unordered_set<Key> held;
    for (const std::shared_ptr<Record>& record : list) {
        held.insert((*record).*field);
    }
    std::unordered_set<Key> removed;
    std::vector<Key> inOrder;
    for (const Key& key : keys) {
        if (held.contains(key) && removed.insert(key).second) {
            inOrder.push_back(key);
        }
    }
    if (!removed.empty()) {
        std::erase_if(list, [&](const std::shared_ptr<Record>& record) { return removed.contains((*record).*field); });
    }
    return inOrder;
}

}  // namespace marlune
