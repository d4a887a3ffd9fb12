// The root record of one store and its cache file, which is named after the record's type.
//
// A record carries two stamps: LastModifyTime is its version, and LastLoadInfoTime the version that was read from the
// file. While they agree the file is up to date and is not written.
#pragma once

#include "data/player/SharedList.h"
#include "data/storage/DataManager.h"
#include "data/storage/DataPath.h"

namespace marlune {

void LogCacheSave(std::string_view description, const std::string& modified, std::string_view loadedLabel,
                  const std::string& loaded);

template <class Record>
class CachedRecord {
public:
    // Null until Get or Hold has run.
    const std::shared_ptr<Record>& Held() const { return m_Record; }
    void Hold(std::shared_ptr<Record> record) { m_Record = std::move(record); }

    // The held record; else what `read` gives; else a fresh one.
    template <class Reader>
    std::shared_ptr<Record> Get(Reader read) {
        if (!m_Record) {
            const std::shared_ptr<Record> stored = read();
            m_Record = stored ? stored : std::make_shared<Record>();
        }
        return m_Record;
    }

    // The first element of one of the record's lists whose field equals the key. Null too while nothing is held.
    template <class Element, class Owner, class Key>
    std::shared_ptr<Element> Find(SharedList<Element> Record::*list, Key Owner::*field,
                                  std::type_identity_t<Key> key) const {
        return m_Record ? FindRecord((*m_Record).*list, field, key) : nullptr;
    }

    static std::shared_ptr<Record> ReadFile() {
        return DataManager::Load<Record>(DataPath::USER_DATA_BYTES, Record::kTypeName, kFormat);
    }

    static std::shared_ptr<Record> ReadStamped() {
        std::shared_ptr<Record> record = ReadFile();
        if (record) {
            record->LastLoadInfoTime = record->LastModifyTime;
        }
        return record;
    }

    static void WriteFile(const Record& record) {
        DataManager::Save(record, DataPath::USER_DATA_BYTES, Record::kTypeName, kFormat);
    }

    // For a change that the stamps may not show: from here on every save of this run writes the file.
    void MarkChanged() { m_IsMarkedChanged = true; }

    // Answers whether the held record needs writing, and logs its stamps when it does.
    bool BeginSave(std::string_view description, std::string_view loadedLabel = kLoadedLabel) {
        if (!m_Record) {
            return false;
        }
        const std::string& version = m_Record->LastModifyTime;
        if (!m_IsMarkedChanged && !version.empty() && version == m_Record->LastLoadInfoTime) {
            return false;
        }
        LogCacheSave(description, version, loadedLabel, m_Record->LastLoadInfoTime);
        // The file no longer holds the version that was read, even if the stamp should come back to it.
        MarkChanged();
        return true;
    }

    void SaveIfChanged(std::string_view description, std::string_view loadedLabel = kLoadedLabel) {
        if (BeginSave(description, loadedLabel)) {
            WriteFile(*m_Record);
        }
    }

    void SaveAlways() const {
        if (m_Record) {
            WriteFile(*m_Record);
        }
    }

private:
    static constexpr std::string_view kLoadedLabel = "上加载时间为";
    static constexpr AllEnum::SerializaedType kFormat = AllEnum::SerializaedType::Normal;

    std::shared_ptr<Record> m_Record;
    bool m_IsMarkedChanged = false;
};

}  // namespace marlune
