/*
 * Ties component classes of the fish world to text names, with one call for each class. The
 * strings repeat the class names letter for letter, odd spellings such as FTFishManger and
 * WaterUVTransfrom included.
 */
#include "fishworld/Register.h"

#include "fishworld/behaviour/BGFishManager.h"
#include "fishworld/behaviour/BGMap.h"
#include "fishworld/behaviour/SmallFishManager.h"
#include "fishworld/preview/PreviewAllFishes.h"
#include "fishworld/preview/PreviewFishesSceneManager.h"
#include "fishworld/preview/PreviewSingleFish.h"
#include "fishworld/preview/ViewController.h"
#include "fishworld/tanks/AccessoryCtrl.h"
#include "fishworld/tanks/CameraParamLoad.h"
#include "fishworld/tanks/FTFishManger.h"
#include "fishworld/tanks/FishTankSceneManager.h"
#include "fishworld/tanks/WaterUVTransfrom.h"
#include "fishworld/tanks/friend/FriendFishTankSceneManager.h"
#include "fishworld/tanks/friend/FriendFishTankView.h"
#include "fishworld/tanks/friend/TipFollowFish.h"

namespace marlune {

// Correcting the spelling in a string alone would register the class under another name, and
// whatever asks for the old one would no longer match. FMovementCtrl and FFTFish are components
// too but have no entry here, so this function gives them no text name.
void RegisterFishWorldComponents() {
    RegisterComponent<BGFishManager>("BGFishManager");
    RegisterComponent<BGMap>("BGMap");
    RegisterComponent<SmallFishManager>("SmallFishManager");

    RegisterComponent<AccessoryCtrl>("AccessoryCtrl");
    RegisterComponent<CameraParamLoad>("CameraParamLoad");
    RegisterComponent<FTFishManger>("FTFishManger");
    RegisterComponent<FishTankSceneManager>("FishTankSceneManager");
    RegisterComponent<WaterUVTransfrom>("WaterUVTransfrom");
    RegisterComponent<FriendFishTankSceneManager>("FriendFishTankSceneManager");
    RegisterComponent<FriendFishTankView>("FriendFishTankView");
    RegisterComponent<TipFollowFish>("TipFollowFish");
    RegisterComponent<PreviewAllFishes>("PreviewAllFishes");
    RegisterComponent<PreviewFishesSceneManager>("PreviewFishesSceneManager");
    RegisterComponent<PreviewSingleFish>("PreviewSingleFish");
    RegisterComponent<ViewController>("ViewController");
}

}  // namespace marlune
