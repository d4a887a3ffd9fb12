// Splits a received buffer into its head and its body, and builds the heartbeat.
#pragma once

#include "engine/reflect/FieldList.h"
#include "net/PackageHead.h"
#include "net/wire/Bytes.h"

namespace marlune {

// A reply in the JSON form.
struct ResponseBody {
    int StateCode = 0;
    std::string StateDescription;
    std::string Vesion = "1.0";
    std::string Handler;
    RawJson Data;

    void ListFields(FieldList& fields);
};

class IHeadFormater {
public:
    virtual ~IHeadFormater() = default;

    // Both leave the head and the body alone when they fail.
    virtual bool TryParse(std::string_view data, NetworkType type, PackageHead& head, RawJson& body) const = 0;
    virtual bool TryParse(std::string_view data, PackageHead& head, Bytes& body) const = 0;
    virtual Bytes BuildHearbeatPackage(int serverID) const = 0;
};

class DefaultHeadFormater : public IHeadFormater {
public:
    bool TryParse(std::string_view data, NetworkType type, PackageHead& head, RawJson& body) const override;
    bool TryParse(std::string_view data, PackageHead& head, Bytes& body) const override;
    Bytes BuildHearbeatPackage(int serverID) const override;
};

}  // namespace marlune
