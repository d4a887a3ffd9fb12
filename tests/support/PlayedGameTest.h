// A test that plays the whole game, with its local servers, by script and by looking at the result in code.
#pragma once

#include <gtest/gtest.h>
#include <functional>
#include <string>

#include "engine/device/Device.h"
#include "engine/scene/World.h"
#include "playtest/Player.h"
#include "playtest/Script.h"
#include "server/LocalServers.h"
#include "server/model/Account.h"

namespace marlune {

class PlayedGameTest : public testing::Test {
protected:
    void Play(const std::string& script) { RunScript(player, script, "tests/play/script"); }

    // The player's account as the server has it. A change is pushed to the game like any other.
    server::Account Account() { return player.GetGame().Servers().ReadAccount(Device::UniqueId()); }
    void EditAccount(const std::function<void(server::Account&)>& change) {
        player.GetGame().Servers().EditAccount(Device::UniqueId(), change);
        // The clock waits only for replies, and this one comes after the pushes.
        Play("send 19801 EventId=AccountEdited");
        player.Wait(0.5);
    }

    // How many such requests the servers have had.
    int CountSent(int actionId) {
        player.Wait(0.2);
        const auto received = player.GetGame().Servers().Received();
        return static_cast<int>(std::ranges::count(received, actionId, &server::ReceivedRequest::actionId));
    }

    Player player{{.outFolder = testing::TempDir()}};
};

}  // namespace marlune
