// The finger and the arrows with which the tutorial points. The values are the pictures' numbers.
#pragma once

#include "core/resource/ImageResManager.h"

namespace marlune {

enum class GuidePicture {
    FingerAtRest = 0,
    FingerAlongColumn = 1,
    FingerAlongRow = 2,
    FingerPressing = 4,
    SwipeUp = 10,
    SwipeDown = 11,
    SwipeLeft = 12,
    SwipeRight = 13,
    PointFromLeft = 20,
    PointFromRight = 21,
};

inline std::shared_ptr<Picture> LoadGuidePicture(GuidePicture picture) {
    return ImageResManager::Instance().GetImage(ImageResType::IRT_COM_GuideImg, static_cast<int>(picture));
}

}  // namespace marlune
