/*
 * Runs the steps common to the message objects, while derived classes supply the parameters and
 * the decoding. Send fills the server's shared writer with the number, then the parameters, and
 * takes the bytes. For a reply, TryDecodePackage comes first and OnCallback then passes the
 * decoded result on.
 */
#include "net/GameAction.h"

#include <fmt/format.h>

#include "core/Messaging.h"
#include "engine/base/Log.h"
#include "net/NetWriter.h"

namespace marlune {

int GameAction::AddCallback(ReplyCallback callback) {
    Callback.push_back(std::move(callback));
    // The id is the slot's index. RemoveCallback empties a slot without erasing it, so other ids
    // stay valid.
    return static_cast<int>(Callback.size()) - 1;
}

Bytes GameAction::Send(int serverId, const ActionParam& actionParam) {
    NetWriter& writer = NetWriter::GetNetWriter(serverId);
    try {
        SetActionHead(writer);
        SendParameter(writer, actionParam);
    } catch (...) {
        // The writer is shared by later requests to this server, so half-written pairs must not
        // stay in it.
        writer.DiscardPairs();
        throw;
    }
    return writer.PostData();
}

bool GameAction::TryDecodePackage(NetReader* reader) {
    try {
        DecodePackage(reader);
        return true;
    } catch (const std::exception& error) {
        Console::Log(fmt::format("Action {0} decode package error:{1}", ActionId(), error.what()));
        return false;
    }
}

void GameAction::OnCallback(const ActionResult& result) {
    try {
        // Looping over a copy lets a callback add or remove callbacks without invalidating the
        // iteration.
        for (const ReplyCallback& callback : std::vector(Callback)) {
            if (callback) {
                callback(ActionId(), result);
            }
        }
        Console::Log(fmt::format("接受服务器消息  消息号:{}", ActionId()));
        PostToClient(ActionId(), Payload(result));
    } catch (const std::exception& error) {
        Console::Log(fmt::format("Action {0} callback process error:{1}", ActionId(), error.what()));
    } catch (...) {
        Console::Log(fmt::format("Action {0} callback process error:unknown", ActionId()));
    }
}

void GameAction::SetActionHead(NetWriter& writer) {
    writer.writeInt32("actionId", ActionId());
}

}  // namespace marlune
