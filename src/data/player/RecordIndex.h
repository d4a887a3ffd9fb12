// Finds a list's records by key through a hash index, and keeps the list within a bound. A merge makes one over the
// stored list, so that a reply of many entries costs one look-up for each, however long the list has grown. The
// records that it adds go to the end, in the order in which they came, as the screens show them. Those beyond the
// bound are dropped: a server may send more than the game can have, and the list would grow with every push. One
// line says how many were dropped, when the index goes.
#pragma once

#include <string>
#include <unordered_map>

#include "data/player/SharedList.h"
#include "engine/base/Log.h"

namespace marlune {

// The most records that a list of the player's own keeps, of levels, props, fish and the like: far more than an
// account can have of any of them, and as many stamps as the server reads from one sync request.
inline constexpr std::size_t kMostRecords = 1024;

template <class Record, class Key>
class RecordIndex {
public:
    // Only the records that pass the filter are found. Of two with one key, the first stands for it, as a scan finds.
    template <class Owner>
    RecordIndex(SharedList<Record>& list, Key Owner::*field, std::size_t most, std::string name,
                bool (*isFound)(const Record&) = nullptr)
        : m_List(list), m_Most(most), m_Name(std::move(name)) {
        m_Found.reserve(list.size());
        for (const std::shared_ptr<Record>& record : list) {
            if (isFound == nullptr || isFound(*record)) {
                m_Found.emplace((*record).*field, record);
            }
        }
    }

    RecordIndex(const RecordIndex&) = delete;
    RecordIndex& operator=(const RecordIndex&) = delete;

    ~RecordIndex() {
        if (m_Dropped > 0) {
            Console::Warning(m_Name + ": " + std::to_string(m_Dropped) + " entries beyond the " +
                             std::to_string(m_Most) + " that are kept were dropped");
        }
    }

    std::shared_ptr<Record> Find(const Key& key) const {
        const auto found = m_Found.find(key);
        return found == m_Found.end() ? nullptr : found->second;
    }

    // Appends the record under the key. Null when there is none, or when the list is full and it is dropped.
    std::shared_ptr<Record> Add(const Key& key, std::shared_ptr<Record> record) {
        if (!record) {
            return nullptr;
        }
        if (m_List.size() >= m_Most) {
            ++m_Dropped;
            return nullptr;
        }
        m_Found.emplace(key, record);
        return m_List.emplace_back(std::move(record));
    }

    // The record of that key, or else a blank one added; null when the list is full.
    std::shared_ptr<Record> FindOrAdd(const Key& key) {
        const std::shared_ptr<Record> found = Find(key);
        return found ? found : Add(key, std::make_shared<Record>());
    }

private:
    SharedList<Record>& m_List;
    std::unordered_map<Key, std::shared_ptr<Record>> m_Found;
    std::size_t m_Most;
    std::string m_Name;
    std::size_t m_Dropped = 0;
};

}  // namespace marlune
