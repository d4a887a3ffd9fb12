// Loads a table or a cache file by folder and name: the copy in the persistent folder if there is one, else the
// packaged one. It holds nothing, so its operations are static and need no instance.
#pragma once

#include "core/Singleton.h"
#include "data/DataEnums.h"
#include "data/storage/Serializers.h"

namespace marlune {

// The servers read only the package: the player's folder has no say in their rules.
enum class DataSource { PersistentFirst, PackagedOnly };

class DataManager : public Singleton<DataManager> {
public:
    using Format = AllEnum::SerializaedType;

    // Null, and an error in the log, when neither place has the file. A copy that is not what `namedFor` says its name
    // stands for is damaged, as one that cannot be parsed is.
    template <class T>
    static std::shared_ptr<T> Load(std::string_view filePath, std::string_view fileName, Format serType,
                                   DataSource source = DataSource::PersistentFirst, NamedFor<T> namedFor = {}) {
        return std::static_pointer_cast<T>(
            LoadObject(StoredType::Of<T>(std::move(namedFor)), filePath, fileName, serType, source));
    }

    template <class T>
    static std::shared_ptr<T> LoadBackUpPath(std::string_view filePath, std::string_view fileName, Format serType) {
        return std::static_pointer_cast<T>(LoadFrom(StoredType::Of<T>(), filePath, fileName, serType, false));
    }

    template <class T>
    static std::shared_ptr<T> LoadDefaultPath(std::string_view filePath, std::string_view fileName, Format serType) {
        return std::static_pointer_cast<T>(LoadFrom(StoredType::Of<T>(), filePath, fileName, serType, true));
    }

    // Writes below the persistent folder, or with isResPath to the folder as it is given.
    template <class T>
    static void Save(const T& t, std::string_view filePath, std::string_view fileName, Format serType,
                     bool isResPath = false) {
        SaveObject(&t, FieldTypeOf<T>(), filePath, fileName, serType, isResPath);
    }

private:
    static std::shared_ptr<void> LoadObject(const StoredType& type, std::string_view filePath,
                                            std::string_view fileName, Format serType, DataSource source);
    static std::shared_ptr<void> LoadFrom(const StoredType& type, std::string_view filePath, std::string_view fileName,
                                          Format serType, bool isResPath);
    static void SaveObject(const void* object, const FieldType& type, std::string_view filePath,
                           std::string_view fileName, Format serType, bool isResPath);
};

}  // namespace marlune
