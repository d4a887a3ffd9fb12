/*
 * Ties the currency bar's screen to one message that opens it and one that closes it, and lets the
 * name of the active scene decide whether a close goes through.
 */
#include "mainscene/wealth/bar/WealthViewCreator.h"

#include <algorithm>

#include "core/AssetsNameStrings.h"
#include "core/bus/GameMessageDefine.h"
#include "core/loading/FSceneDefine.h"
#include "engine/scene/Scenes.h"

namespace marlune {
namespace {

constexpr std::string_view kScenesThatKeepTheBar[] = {FSceneDefine::MainScene_1, FSceneDefine::MainScene_2,
                                                      FSceneDefine::ShopScene, FSceneDefine::FishTankScene_1,
                                                      FSceneDefine::FishTankScene_2};

}  // namespace

WealthViewCreator::WealthViewCreator()
    : SingleScreenCreator(GameMessageDefine::Open_Common_Wealth_View_Msg,
                          GameMessageDefine::Close_Common_Wealth_View_Msg,
                          {ScreenFolder::kWealth, UIViewName::UIVN_COMMON_WealthView}) {}

void WealthViewCreator::Close(const Message& msg) {
    // The scene is looked up when the message arrives. In ShopScene the count is 1 and the message
    // is dropped; in a scene off the list it is 0 and the base class closes the bar.
    if (std::ranges::count(kScenesThatKeepTheBar, Scenes::ActiveName()) == 0) {
        SingleScreenCreator::Close(msg);
    }
}

}  // namespace marlune
