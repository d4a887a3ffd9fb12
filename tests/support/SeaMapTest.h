// A test that plays the whole game, with its servers, from the login screen on. It mixes script steps with checks.
#pragma once

#include "core/Messaging.h"
#include "engine/ui/Text.h"
#include "net/ActionParam.h"
#include "support/PlayedGameTest.h"

namespace marlune {

class SeaMapTest : public PlayedGameTest {
protected:
    void TearDown() override { player.CheckLog(); }

    // The account is the rest of an "account" step, such as "midgame level=33".
    void EnterMap(const std::string& account) {
        Play("account " + account);
        Play("include parts/login.inc");
    }

    const std::string& TextAt(const std::string& path) { return player.Until(path).Require<Text>().GetText(); }
    static bool IsShown(const std::string& path) { return static_cast<bool>(World::Find(path)); }
    // Puts a reply on the bus as if a server had sent it.
    static void Answer(int what, const ActionResult& reply) { PostToClient(what, Payload(reply)); }
};

}  // namespace marlune
