/*
 * Turns a kind of icon and a number into a picture: the kind picks a folder from a fixed table,
 * the number becomes the name, and ResManager loads the two together.
 */
#include "core/resource/ImageResManager.h"

#include <map>

#include "core/resource/ResManager.h"

namespace marlune {
namespace {

using enum ImageResType;

// A new kind needs a row here. Without one it gets the empty folder, so GetImage finds nothing and
// gives null.
const std::map<ImageResType, std::string> kFolders = {
    {IRT_GS_PieceColor, "Images/GameScene/PieceColor"},
    {IRT_GS_ObstacleType, "Images/GameScene/ObstacleType"},
    {IRT_GS_GameCollectElement, "Images/GameScene/CollectElement"},
    {IRT_FTS_FishIcon, "Images/FishTankScene/Fish"},
    {IRT_FTS_AccessoryIcon, "Images/FishTankScene/Accessory"},
    {IRT_FTS_EffectType, "Images/FishTankScene/EffectType"},
    {IRT_FTS_Shop, "Images/FishTankScene/Shop"},
    {IRT_FTS_SwitchFishTank, "Images/FishTankScene/SwitchFishTank"},
    {IRT_FTS_Friend, "Images/FishTankScene/Friend"},
    {IRT_FTS_ScaleRare, "Images/FishTankScene/Scale"},
    {IRT_DS_FishTank, "Images/DiaryScene/FishTank"},
    {IRT_DS_Story, "Images/DiaryScene/Story"},
    {IRT_DS_Achievement, "Images/DiaryScene/Achievement"},
    {IRT_MS_PropIcon, "Images/MainScene/Prop"},
    {IRT_MS_CheckIn, "Images/MainScene/CheckIn"},
    {IRT_MS_SeaArea, "Images/MainScene/SeaArea"},
    {IRT_MS_HeadIcon, "Images/MainScene/HeadIcon"},
    {IRT_SS_Crystal, "Images/ShopScene/Crystal"},
    {IRT_SS_Sale, "Images/ShopScene/Sale"},
    {IRT_COM_GuideImg, "Images/CommonScene/Guide"},
    {IRT_COM_Wealth, "Images/CommonScene/Wealth"},
};

}  // namespace

std::shared_ptr<Picture> ImageResManager::GetImage(ImageResType imageResType, int resId) const {
    // The number is written without padding: fish icon 7 is the name "7" in
    // Images/FishTankScene/Fish, not "07".
    return ResManager::Instance().Load<Picture>(FolderOfKind(kFolders, imageResType), std::to_string(resId));
}

}  // namespace marlune
