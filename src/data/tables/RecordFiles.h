// A table that keeps each record in a file of its own, named "<type>_<key>". A record is read when it is first asked
// for, and a missing file is remembered as null for the rest of the run. A file that could not be read now (see
// UnreadableFile) throws, and is remembered as nothing: it is read when it is asked for again.
#pragma once

#include <map>

#include "data/storage/DataManager.h"

namespace marlune {

template <class Record, class Key = int>
class RecordFiles {
public:
    RecordFiles(DataSource source, std::string_view folder,
                AllEnum::SerializaedType format = AllEnum::SerializaedType::Json)
        : m_Source(source), m_Folder(folder), m_Format(format) {}

    std::shared_ptr<const Record> Get(Key key) {
        auto found = m_Records.find(key);
        if (found == m_Records.end()) {
            found = m_Records.emplace(key, Read(key)).first;
        }
        return found->second;
    }

    std::shared_ptr<Record> Read(Key key) const {
        return DataManager::Load<Record>(m_Folder, FileName(key), m_Format, m_Source);
    }

    void Save(const Record& record, Key key) const { DataManager::Save(record, m_Folder, FileName(key), m_Format); }

private:
    static std::string FileName(Key key) {
        if constexpr (std::is_enum_v<Key>) {
            return std::string(Record::kTypeName) + "_" + EnumName(key);
        } else {
            return std::string(Record::kTypeName) + "_" + std::to_string(key);
        }
    }

    DataSource m_Source;
    std::string_view m_Folder;
    AllEnum::SerializaedType m_Format;
    std::map<Key, std::shared_ptr<const Record>> m_Records;
};

}  // namespace marlune
