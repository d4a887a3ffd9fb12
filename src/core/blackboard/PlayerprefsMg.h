// The blackboard: a screen leaves a record here, under a fixed key, for the screen or scene that opens next.
//
//     PlayerprefsMg::Set(PlayerprefsStr::START_LEVEL_INFO, {.LevelId = levelId});
//     const int levelId = PlayerprefsMg::Require(PlayerprefsStr::START_LEVEL_INFO).LevelId;
//
// Records are shared, so a reader's changes are seen by the next. They outlast scene switches and are never saved.
#pragma once

#include <type_traits>

#include "core/blackboard/PlayerprefsStr.h"
#include "core/bus/Payload.h"

namespace marlune {

class PlayerprefsMg {
public:
    template <class Record>
    static void Set(BlackboardKey<Record> key, std::type_identity_t<Record> record) {
        Set(key.text, Payload(std::move(record)));
    }
    // Null when nothing has been stored.
    template <class Record>
    static std::shared_ptr<Record> Get(BlackboardKey<Record> key) {
        return GetOfType(key.text, typeid(Record)).template Shared<Record>();
    }
    // Throws when nothing has been stored. The reference lasts until the next Set of that key.
    template <class Record>
    static Record& Require(BlackboardKey<Record> key) {
        return GetOfType(key.text, typeid(Record)).template As<Record>();
    }

    // By a key's text. An unknown one is logged and refused. The default is never used: a missing record is empty.
    static void Set(std::string_view strKey, Payload objValue);
    static Payload Get(std::string_view strKey, const Payload& defaultValue = {});

private:
    static Payload GetOfType(std::string_view key, const std::type_info& type);
};

}  // namespace marlune
