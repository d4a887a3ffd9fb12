// The whole game with its servers, played by touches, for an account that a test describes.
#pragma once

#include <gtest/gtest.h>

#include <functional>

#include "engine/device/Device.h"
#include "playtest/Login.h"
#include "playtest/Player.h"
#include "server/model/Account.h"

namespace marlune {

class PlayedGame : public Player {
public:
    using Change = std::function<void(server::Account&)>;

    // Logs in, and loads no scene.
    explicit PlayedGame(const server::AccountPreset& preset, const Change& change = {}, std::uint64_t seed = 1)
        : Player({.seed = seed}) {
        Options().account = preset;
        GetGame();
        if (change) {
            Servers().EditAccount(Device::UniqueId(), change);
        }
        LogIn(*this);
    }

    server::LocalServers& Servers() { return GetGame().Servers(); }
    server::Account StoredAccount() { return Servers().ReadAccount(Device::UniqueId()); }

    // One value of each request of that number that the servers have had, oldest first.
    std::vector<std::string> Sent(int actionId, std::string_view key) {
        std::vector<std::string> values;
        for (const server::ReceivedRequest& request : Servers().Received()) {
            if (request.actionId == actionId) {
                values.push_back(request.values[key].ToString());
            }
        }
        return values;
    }
};

}  // namespace marlune
