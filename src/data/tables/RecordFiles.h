// A table that keeps each record in a file of its own, named "<type>_<key>". A record is read when it is first asked
// for, and a missing file is remembered as null for the rest of the run. A file that could not be read now (see
// UnreadableFile) throws, and is remembered as nothing: it is read when it is asked for again.
// The readers of a record take its own id for the key they asked for, so a file that holds a record of another id is
// damaged: a copy that was renamed and not edited, or that leaves its id out.
#pragma once

#include <map>

#include "data/storage/DataManager.h"

namespace marlune {

template <class Record, class Key = int>
class RecordFiles {
public:
    RecordFiles(DataSource source, std::string_view folder, Key Record::*id,
                AllEnum::SerializaedType format = AllEnum::SerializaedType::Json)
        : m_Source(source), m_Folder(folder), m_Id(id), m_Format(format) {}

    std::shared_ptr<const Record> Get(Key key) {
        auto found = m_Records.find(key);
        if (found == m_Records.end()) {
            found = m_Records.emplace(key, Read(key)).first;
        }
        return found->second;
    }

    std::shared_ptr<Record> Read(Key key) const {
        return DataManager::Load<Record>(m_Folder, FileName(key), m_Format, m_Source, RowOf(key));
    }

    void Save(const Record& record, Key key) const { DataManager::Save(record, m_Folder, FileName(key), m_Format); }

private:
    static std::string KeyName(Key key) {
        if constexpr (std::is_enum_v<Key>) {
            return EnumName(key);
        } else {
            return std::to_string(key);
        }
    }

    static std::string FileName(Key key) { return std::string(Record::kTypeName) + "_" + KeyName(key); }

    NamedFor<Record> RowOf(Key key) const {
        return [id = m_Id, key](const Record& record) -> std::optional<std::string> {
            if (record.*id == key) {
                return std::nullopt;
            }
            return "it holds the row " + KeyName(record.*id) + " rather than " + KeyName(key);
        };
    }

    DataSource m_Source;
    std::string_view m_Folder;
    Key Record::*m_Id;
    AllEnum::SerializaedType m_Format;
    std::map<Key, std::shared_ptr<const Record>> m_Records;
};

}  // namespace marlune
