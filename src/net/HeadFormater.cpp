/*
 * Reads replies in two forms, JSON and binary, and builds the heartbeat request. The binary form
 * is consumed from the front by TakeInt and TakeText, which shorten the view as they go, so what
 * remains after the head is the body. Results are assigned once parsing has succeeded.
 */
#include "net/HeadFormater.h"

#include "engine/reflect/JsonFields.h"
#include "net/NetWriter.h"

namespace marlune {
namespace {

bool TakeInt(std::string_view& data, int& value) {
    if (data.size() < sizeof(value)) {
        return false;
    }
    value = wire::Peek<int>(data);
    data.remove_prefix(sizeof(value));
    return true;
}

bool TakeText(std::string_view& data, std::string& text) {
    int count = 0;
    // A count larger than the bytes left fails; a negative one passes and is read as an empty text
    // below.
    if (!TakeInt(data, count) || count > std::ssize(data)) {
        return false;
    }
    text = data.substr(0, std::max(count, 0));
    data.remove_prefix(text.size());
    return true;
}

}  // namespace

void ResponseBody::ListFields(FieldList& fields) {
    fields.Add("StateCode", StateCode);
    fields.Add("StateDescription", StateDescription);
    fields.Add("Vesion", Vesion);
    fields.Add("Handler", Handler);
    fields.Add("Data", Data);
}

bool DefaultHeadFormater::TryParse(std::string_view data, NetworkType, PackageHead& head, RawJson& body) const {
    std::optional<ResponseBody> response;
    try {
        ReadJson(data, response, "a reply", {.ignoreUnknown = true});
    } catch (const ContentError&) {
        return false;
    }
    if (response) {
        // The whole head is replaced, so members not named here fall back to their defaults.
        head = {.StatusCode = response->StateCode, .Description = response->StateDescription};
        body = response->Data;
    }
    return response.has_value();
}

bool DefaultHeadFormater::TryParse(std::string_view data, PackageHead& head, Bytes& body) const {
    // Taken before the view shrinks, because the leading total counts its own four bytes too. With
    // both texts empty and no body, six ints make a total of 24.
    const auto length = std::ssize(data);
    int totalLength = 0;
    PackageHead parsed;
    const bool isWhole = TakeInt(data, totalLength) && totalLength == length && TakeInt(data, parsed.StatusCode) &&
                         TakeInt(data, parsed.MsgId) && TakeText(data, parsed.Description) &&
                         TakeInt(data, parsed.ActionId) && TakeText(data, parsed.StrTime);
    if (isWhole) {
        head = std::move(parsed);
        body = data;
    }
    return isWhole;
}

Bytes DefaultHeadFormater::BuildHearbeatPackage(int serverID) const {
    NetWriter& writer = NetWriter::GetNetWriter(serverID);
    writer.writeInt32("actionId", wire::kHeartbeatId);
    Bytes heartbeat = writer.PostData();
    // The server's writer is shared with ordinary requests, so it is reset once the bytes are
    // taken.
    writer.resetData();
    return heartbeat;
}

}  // namespace marlune
