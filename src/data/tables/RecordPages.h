// The cache of a table whose files each hold a list of records. A page is merged once, whole; one that failed to load
// is tried again on the next miss.
#pragma once

#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "data/storage/Serializers.h"

namespace marlune {

template <class Record, int Record::*kId>
class RecordPages {
public:
    // `readPage` gives the list that would hold the id, or null.
    template <class ReadPage>
    std::shared_ptr<const Record> Get(int id, int page, ReadPage readPage) {
        if (!m_Records.contains(id) && !m_MergedPages.contains(page)) {
            Merge(page, readPage());
        }
        const auto found = m_Records.find(id);
        return found == m_Records.end() ? nullptr : found->second;
    }

    // A page's file that holds a record of another page, or one id twice, is damaged: which row a lookup found would
    // hang on which pages were read before it, and the servers, which read every page, would keep another.
    static NamedFor<std::vector<Record>> PageOnly(int page, int (*pageOf)(int id)) {
        return [page, pageOf](const std::vector<Record>& records) -> std::optional<std::string> {
            std::set<int> ids;
            for (const Record& record : records) {
                const int id = record.*kId;
                if (pageOf(id) != page) {
                    return "it holds the row " + std::to_string(id) + " of another page";
                }
                if (!ids.insert(id).second) {
                    return "it holds the row " + std::to_string(id) + " twice";
                }
            }
            return std::nullopt;
        };
    }

private:
    void Merge(int page, const std::shared_ptr<std::vector<Record>>& records) {
        if (!records) {
            return;
        }
        m_MergedPages.insert(page);
        for (Record& record : *records) {
            const int id = record.*kId;
            m_Records.emplace(id, std::make_shared<const Record>(std::move(record)));
        }
    }

    std::map<int, std::shared_ptr<const Record>> m_Records;
    std::set<int> m_MergedPages;
};

}  // namespace marlune
