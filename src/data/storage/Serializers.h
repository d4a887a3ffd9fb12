// One record, or one list of records, to and from one file: JsonSerializaed as text, NormalSerializaed as [MS-NRBF].
// Paths carry no extension. With isResPath a path is a key among the packaged resources, else a place on disk.
// A file that is missing or cannot be parsed loads as null, and a failed save leaves the old file; faults are logged.
// A file on disk of more than kMaxStoreFileSize is damaged, and is not read.
#pragma once

#include <concepts>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "engine/reflect/FieldList.h"

namespace marlune {

// A record whose values can be of the right types and still unusable says what is wrong with them, or nothing. A
// file that holds such a record is damaged, as one that cannot be parsed is: it loads as null, and the packaged copy
// is read in its place. So every reader of the record can trust its values.
template <class T>
concept FindsOwnFault = requires(const T& record) {
    { record.FindFault() } -> std::same_as<std::optional<std::string>>;
};

// A file that holds a list of such records is damaged when any of them is.
template <class T>
concept ListFindsOwnFault = requires {
    typename T::value_type;
}
&&FindsOwnFault<typename T::value_type>;

// What a file's name says of the record in it, as the reader that names the file knows: nothing when the record is
// what the name stands for, else what it is instead. A record that is not what its file is named for is damaged too.
template <class T>
using NamedFor = std::function<std::optional<std::string>(const T& record)>;

// A type to load or save, in a form that keeps the file handling out of the templates.
struct StoredType {
    const FieldType& fields;
    std::shared_ptr<void> (*make)();
    std::optional<std::string> (*findFault)(const void* record) = nullptr;
    std::function<std::optional<std::string>(const void* record)> findOtherThanNamed;

    std::optional<std::string> FindDamage(const void* record) const {
        if (std::optional<std::string> fault = findFault ? findFault(record) : std::nullopt) {
            return fault;
        }
        return findOtherThanNamed ? findOtherThanNamed(record) : std::nullopt;
    }

    template <class T>
    static StoredType Of(NamedFor<T> namedFor) {
        StoredType type = Of<T>();
        if (namedFor) {
            type.findOtherThanNamed = [namedFor = std::move(namedFor)](const void* record) {
                return namedFor(*static_cast<const T*>(record));
            };
        }
        return type;
    }

    template <class T>
    static StoredType Of() {
        StoredType type{FieldTypeOf<T>(), []() -> std::shared_ptr<void> { return std::make_shared<T>(); }};
        if constexpr (FindsOwnFault<T>) {
            type.findFault = [](const void* record) { return static_cast<const T*>(record)->FindFault(); };
        } else if constexpr (ListFindsOwnFault<T>) {
            type.findFault = [](const void* list) -> std::optional<std::string> {
                std::size_t index = 0;
                for (const auto& record : *static_cast<const T*>(list)) {
                    if (std::optional<std::string> fault = record.FindFault()) {
                        return "entry " + std::to_string(index) + ": " + *fault;
                    }
                    ++index;
                }
                return std::nullopt;
            };
        }
        return type;
    }
};

std::string JoinPath(std::string_view dirPath, std::string_view fileName);

struct JsonSerializaed {
    static constexpr std::string_view extension = ".txt";

    template <class T>
    static std::shared_ptr<T> Load(const std::string& path, bool isResPath) {
        return std::static_pointer_cast<T>(LoadObject(StoredType::Of<T>(), path, isResPath));
    }
    template <class T>
    static std::shared_ptr<T> Load(std::string_view dirPath, std::string_view fileName, bool isResPath) {
        return Load<T>(JoinPath(dirPath, fileName), isResPath);
    }

    // The package cannot be written to, so a saved path is always a place on disk.
    template <class T>
    static void Save(const T& t, const std::string& path, bool /*isResPath*/) {
        SaveObject(&t, FieldTypeOf<T>(), path);
    }
    template <class T>
    static void Save(const T& t, std::string_view dirPath, std::string_view fileName, bool isResPath) {
        Save(t, JoinPath(dirPath, fileName), isResPath);
    }

    static std::shared_ptr<void> LoadObject(const StoredType& type, const std::string& path, bool isResPath);
    static void SaveObject(const void* object, const FieldType& type, const std::string& path);
};

struct NormalSerializaed {
    static constexpr std::string_view extension = ".bytes";

    template <class T>
    static std::shared_ptr<T> Load(const std::string& path, bool isResPath) {
        return std::static_pointer_cast<T>(LoadObject(StoredType::Of<T>(), path, isResPath));
    }
    template <class T>
    static std::shared_ptr<T> Load(std::string_view dirPath, std::string_view fileName, bool isResPath) {
        return Load<T>(JoinPath(dirPath, fileName), isResPath);
    }

    template <class T>
    static void Save(const T& t, const std::string& path) {
        SaveObject(&t, FieldTypeOf<T>(), path);
    }
    template <class T>
    static void Save(const T& t, std::string_view dirPath, std::string_view fileName) {
        Save(t, JoinPath(dirPath, fileName));
    }

    static std::shared_ptr<void> LoadObject(const StoredType& type, const std::string& path, bool isResPath);
    static void SaveObject(const void* object, const FieldType& type, const std::string& path);
};

}  // namespace marlune
