// Players' head pictures, which records and replies name by a number in a text.
#pragma once

#include "core/resource/ImageResManager.h"
#include "engine/base/Strings.h"

namespace marlune {

// A text that is empty or no number gives the first picture.
inline std::shared_ptr<Picture> GetHeadIcon(std::string_view headIconId) {
    return ImageResManager::Instance().GetImage(ImageResType::IRT_MS_HeadIcon, ParseInt(headIconId).value_or(1));
}

}  // namespace marlune
