// A message object: it writes one request and decodes its reply, or decodes one push.
#pragma once

#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <string>

#include "net/ActionParam.h"
#include "net/PackageHead.h"
#include "net/wire/Bytes.h"

namespace marlune {

class NetReader;
class NetWriter;

using ReplyCallback = std::function<void(int actionId, const ActionResult& result)>;

class GameAction {
public:
    explicit GameAction(int actionId) : Head{.ActionId = actionId} {}
    virtual ~GameAction() = default;

    int ActionId() const { return Head.ActionId; }
    // Answers an id for RemoveCallback.
    int AddCallback(ReplyCallback callback);
    void RemoveCallback(int id) { Callback.at(id) = nullptr; }

    // The whole request, built with that server's writer. When a value is missing this throws and leaves no trace.
    Bytes Send(int serverId, const ActionParam& actionParam);
    // The reader is null when no reply arrived. A failure is logged.
    bool TryDecodePackage(NetReader* reader);
    virtual const ActionResult& GetResponseData() const = 0;
    // Tells the callbacks, then posts the result on the bus under the message's number.
    void OnCallback(const ActionResult& result);

    PackageHead Head;

protected:
    virtual void SetActionHead(NetWriter& writer);
    virtual void SendParameter(NetWriter& writer, const ActionParam& actionParam) = 0;
    virtual void DecodePackage(NetReader* reader) = 0;

private:
    std::vector<ReplyCallback> Callback;
};

struct ActionFactory {
    // The name of a number's message class.
    static constexpr char ActionFormat[] = "Action{0}";

    // A new object of the number's message class (net/messages/Actions.h); null for a number without one, the
    // heartbeat's among them. A failure is logged and gives null.
    static std::shared_ptr<GameAction> Create(int actionId);
    // The same for a number in a record's value. Any other value is logged and gives null.
    static std::shared_ptr<GameAction> Create(const ActionValue& actionType);

private:
    using Constructor = std::shared_ptr<GameAction> (*)();
    // Every message class under its name, filled on first use. Every lookup holds the lock.
    struct ClassTable {
        std::mutex lock;
        std::map<std::string, Constructor, std::less<>> classes;
    };
    static ClassTable lookupType;
};

}  // namespace marlune
