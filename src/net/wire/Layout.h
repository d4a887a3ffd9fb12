// What a message carries, as a table. The client and the local servers both read it, through net/wire/Codec.h.
#pragma once

#include <string_view>
#include <vector>

namespace marlune::wire {

enum class Type { Int32, Int64, Float, Double, Bool, Text, List };

struct Field {
    std::string_view key;
    Type type;
    // In a request, the key under which the sender gives the value.
    std::string_view senderKey;
    // The fields of each record of a list.
    std::vector<Field> record;
};
using Fields = std::vector<Field>;

struct Layout {
    // Only Int32 and Text.
    Fields request;
    Fields reply;
};

Field Int32(std::string_view key);
Field Int64(std::string_view key);
Field Float(std::string_view key);
Field Double(std::string_view key);
Field Bool(std::string_view key);
Field Text(std::string_view key);
Field TextFrom(std::string_view key, std::string_view senderKey);
Field List(std::string_view key, const Fields& record);
Fields Join(std::initializer_list<Fields> runs);

}  // namespace marlune::wire
