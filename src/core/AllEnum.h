// The core's share of the game's enumerations. Other folders reopen the namespace for their own.
#pragma once

#include "engine/reflect/Enum.h"

namespace marlune::AllEnum {

// Landscape, portrait, splash.
MARLUNE_ENUM(LoadingViewType, LVT_H, LVT_V, LVT_Splahk);

// The edge that a screen slides in from; UIAT_Center grows it from nothing.
MARLUNE_ENUM(UIAnimType, UIAT_None, UIAT_Left, UIAT_Right, UIAT_Center, UIAT_Top, UIAT_Bottom);

// The value is the sorting order of the screen's canvas. No screen may stay on the default layer.
MARLUNE_ENUM(UILayerType, UILT_DefaultLayer = 0, UILT_Background = 10, UILT_Entity = 20, UILT_Function = 40,
             UILT_OverView = 60, UILT_GuideView = 80, UILT_TipView = 100, UILT_ToastView = 120, UILT_LodingView = 140);

MARLUNE_ENUM(UIContainerType, UICT_Top, UICT_Left, UICT_Center, UICT_Right, UICT_Botoom);

// The loops that draw the eye to a menu widget.
MARLUNE_ENUM(MainAnimation, NewTip = 1, Move, Shake, Button);

// The energy refill, the fish call, and the free draws of the three summon pools.
MARLUNE_ENUM(Timer, Energy = 1, Call, Crystal, Friend, Gold);

// Where a curved flight's control point lies on the rectangle between its two ends.
MARLUNE_ENUM(MiddlePosType, MPT_LeftMiddle, MPT_LeftTop, MPT_LeftTopMiddle, MPT_RightMiddle, MPT_RightTop,
             MPT_RightTopMiddle);

}  // namespace marlune::AllEnum
