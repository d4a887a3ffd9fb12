#include "net/GameAction.h"

#include <fmt/format.h>

#include "core/Messaging.h"
#include "engine/base/Log.h"
#include "net/NetWriter.h"
#include "net/wire/Catalogue.h"
#include "net/wire/Codec.h"

namespace marlune {
namespace {

class LayoutAction : public GameAction {
public:
    explicit LayoutAction(const wire::Layout& layout) : GameAction(layout.id), m_Layout(layout) {}

    const ActionResult& GetResponseData() const override { return actionResult; }

protected:
    void SendParameter(NetWriter& writer, const ActionParam& actionParam) override {
        wire::WriteRequest(m_Layout.request, actionParam, writer);
    }

    void DecodePackage(NetReader* reader) override {
        if (reader == nullptr && !m_Layout.reply.empty()) {
            throw std::runtime_error("No reply arrived");
        }
        actionResult = reader ? wire::ReadReply(m_Layout.reply, *reader) : ActionResult();
    }

private:
    const wire::Layout& m_Layout;
    ActionResult actionResult;
};

}  // namespace

int GameAction::AddCallback(ReplyCallback callback) {
    Callback.push_back(std::move(callback));
    return static_cast<int>(Callback.size()) - 1;
}

Bytes GameAction::Send(int serverId, const ActionParam& actionParam) {
    NetWriter& writer = NetWriter::GetNetWriter(serverId);
    try {
        SetActionHead(writer);
        SendParameter(writer, actionParam);
    } catch (...) {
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
        for (const ReplyCallback& callback : std::vector(Callback)) {
            if (callback) {
                callback(ActionId(), result);
            }
        }
        Console::Log(fmt::format("接受服务器消息  消息号:{}", ActionId()));
        PostToClient(ActionId(), Payload(result));
    } catch (const std::exception& error) {
        Console::Log(fmt::format("Action {0} callback process error:{1}", ActionId(), error.what()));
    }
}

void GameAction::SetActionHead(NetWriter& writer) {
    writer.writeInt32("actionId", ActionId());
}

std::shared_ptr<GameAction> ActionFactory::Create(int actionId) {
    const wire::Layout* layout = wire::FindLayout(actionId);
    return layout ? std::make_shared<LayoutAction>(*layout) : nullptr;
}

std::shared_ptr<GameAction> ActionFactory::Create(const ActionValue& actionType) {
    try {
        return Create(actionType.As<int>());
    } catch (const std::exception& error) {
        Console::Error(fmt::format("GameAction create error:{}", error.what()));
        return nullptr;
    }
}

}  // namespace marlune
