// A list of the player's records. Each is shared, so a screen may keep one while merges add to the list or remove it.
#pragma once

#include <algorithm>
#include <memory>
#include <type_traits>
#include <unordered_map>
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

// Removes, for each key in turn, the first record still held with it, so that a key named twice takes two copies.
// Answers with the keys that took one, in the order asked. It is one pass over the list, however many keys there are.
template <class Record, class Owner, class Key>
std::vector<Key> RemoveRecords(SharedList<Record>& list, Key Owner::*field, const std::vector<Key>& keys) {
    std::unordered_map<Key, std::size_t> held;
    for (const std::shared_ptr<Record>& record : list) {
        ++held[(*record).*field];
    }
    std::unordered_map<Key, std::size_t> toRemove;
    std::vector<Key> removed;
    for (const Key& key : keys) {
        const auto copies = held.find(key);
        if (copies != held.end() && copies->second > 0) {
            --copies->second;
            ++toRemove[key];
            removed.push_back(key);
        }
    }
    const auto takesOne = [&toRemove](const Key& key) {
        const auto left = toRemove.find(key);
        if (left == toRemove.end() || left->second == 0) {
            return false;
        }
        --left->second;
        return true;
    };
    auto kept = list.begin();
    for (auto record = list.begin(); record != list.end(); ++record) {
        if (!takesOne((**record).*field)) {
            std::swap(*kept++, *record);
        }
    }
    list.erase(kept, list.end());
    return removed;
}

}  // namespace marlune
