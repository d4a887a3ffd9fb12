// Icons by kind and number. Each kind has a folder, in which a picture is named by its number.
#pragma once

#include <memory>

#include "core/Singleton.h"

namespace marlune {

class Picture;

enum class ImageResType {
    IRT_GS_PieceColor,
    IRT_GS_ObstacleType,
    IRT_GS_GameCollectElement,
    IRT_FTS_FishIcon,
    IRT_FTS_AccessoryIcon,
    IRT_FTS_EffectType,
    IRT_FTS_Shop,
    IRT_FTS_SwitchFishTank,
    IRT_FTS_Friend,
    IRT_FTS_ScaleRare,
    IRT_DS_FishTank,
    IRT_DS_Story,
    IRT_DS_Achievement,
    IRT_MS_PropIcon,
    IRT_MS_CheckIn,
    IRT_MS_SeaArea,
    IRT_MS_HeadIcon,
    IRT_SS_Crystal,
    IRT_SS_Sale,
    IRT_COM_GuideImg,
    IRT_COM_Wealth,
};

class ImageResManager : public Singleton<ImageResManager> {
public:
    using ImageResType = marlune::ImageResType;

    // Logs an error and gives null when there is no such picture.
    std::shared_ptr<Picture> GetImage(ImageResType imageResType, int resId) const;
};

}  // namespace marlune
