/*
 * Makers for the rows of a field table, each pairing a key with a type, and Join, which strings
 * runs of rows together.
 */
#include "net/wire/Layout.h"

namespace marlune::wire {

// The key is kept as a view, so its text must outlive the Field, as a literal does.
Field Int32(std::string_view key) {
    return {key, Type::Int32, key};
}

Field Int64(std::string_view key) {
    return {key, Type::Int64, key};
}

Field Float(std::string_view key) {
    return {key, Type::Float, key};
}

Field Double(std::string_view key) {
    return {key, Type::Double, key};
}

Field Bool(std::string_view key) {
    return {key, Type::Bool, key};
}

Field Text(std::string_view key) {
    return {key, Type::Text, key};
}

Field TextFrom(std::string_view key, std::string_view senderKey) {
    return {key, Type::Text, senderKey};
}

Field List(std::string_view key, const Fields& record) {
    return {key, Type::List, key, record};
}

// Keeps the order given, which is the order on the wire.
Fields Join(std::initializer_list<Fields> runs) {
    Fields joined;
    for (const Fields& run : runs) {
        joined.insert(joined.end(), run.begin(), run.end());
    }
    return joined;
}

}  // namespace marlune::wire
