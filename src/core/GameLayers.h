// The names of the object layers that cameras and casts choose by. They have nothing to do with the screens' layers.
#pragma once

#include <string_view>

#include "engine/base/Layers.h"

namespace marlune::GameLayers {

inline constexpr const char* LY_UI = "LY_UI";
inline constexpr const char* LY_FISH = "LY_FISH";
inline constexpr const char* LY_GAME = "LY_GAME";
inline constexpr const char* LY_ACC = "LY_ACC";
inline constexpr const char* LY_GUIDE = "LY_GUIDE";
inline constexpr const char* FishTankGround = "FishTankGround";
inline constexpr const char* FishTankItem = "FishTankItem";

// The layer's number, despite the name. LayerMask::Of makes a mask.
inline int GetLayerMask(std::string_view layerName) {
    return Layers::Number(layerName);
}

}  // namespace marlune::GameLayers
