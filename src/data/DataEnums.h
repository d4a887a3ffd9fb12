// The enumerations that tables, player records and the servers share. Their numbers are stored in files and travel on
// the wire, so a member never changes its value.
#pragma once

#include "engine/reflect/Enum.h"

namespace marlune::AllEnum {

// Files

MARLUNE_ENUM(SerializaedType, Normal, Json);
// 0 stands for no language, so the real ones count from 1 to 5.
MARLUNE_ENUM(LanguageType, LT_None, LT_SimplifiedChinese, LT_TraditionalChinese, LT_English, LT_Korean, LT_Japanese);

// Goods and prices

MARLUNE_ENUM(AssetsType, Energy, Gold, Crystal, Fish, Accessory, Prop, Money, Package);
// Many enumerations here repeat a member's name, such as Gold or Sale, so members are always
// written with their type. The prefix GCT_ also occurs in GameConditionType, where it numbers
// other things.
MARLUNE_ENUM(GameCurrencyType, GCT_Gold, GCT_Diamond, GCT_CASH);
// Gold and diamond have the numbers 0 and 1 as in GameCurrencyType, but 2 is a completed level
// here and cash there. A cast between the two types is therefore wrong for 2.
MARLUNE_ENUM(UnlockType, UT_Gold, UT_Diamond, UT_CompleteLevel);
// Counts from 1, so a zeroed value names no member.
MARLUNE_ENUM(ShopType, Time = 1, Sale, Month, Normal);
// The names shared with ShopType have other numbers: Sale is 0 here and 2 there, Time is 3 here
// and 1 there. Convert by name, not by number.
MARLUNE_ENUM(ShopState, Sale, LockSeaArea, Null, Time, Num, LockLv);
MARLUNE_ENUM(ShopTag, New, Sale, Hot, Idle);
MARLUNE_ENUM(BuffType, Infinite = 1, WeekVIP, MonthVIP);
// The key by which UserAllAdData finds a counter. The three Fish members run Crystal 3, Friend 4,
// Gold 5, while the FishCrystal enumeration runs Friend 1, Gold 2, Crystal 3, so no fixed offset
// turns one into the other.
MARLUNE_ENUM(AdTypeTime, Energy, Gold, Crystal, FishCrystal, FishFriend, FishGold, Step);

// GW props are chosen before a level and GN props used in one. FT is fodder, FF scales and GB a box.
MARLUNE_ENUM(GamePropType, GPT_GW_HV_2Group = 1, GPT_GW_TL_2Group, GPT_GW_FiveBrizz, GPT_GN_Transposition = 11,
             GPT_GN_Hammer, GPT_GN_AddStep, GPT_GN_CrossBrizz, GPT_GN_EnergyEssence, GPT_GN_EnergyBottle,
             GPT_FT_NormalFodder = 21, GPT_FT_MiddleFodder, GPT_FT_HighFodder, GPT_FF_NormalFlakes = 31,
             GPT_FF_OmnipotentFlakes_N, GPT_FF_OmnipotentFlakes_R, GPT_FF_OmnipotentFlakes_SR,
             GPT_FF_OmnipotentFlakes_SSR, GPT_GB_Gold = 41, GPT_GB_Diamond, GPT_GB_Fodder, GPT_GB_Flakes_N,
             GPT_GB_Flakes_R, GPT_GB_Flakes_SR, GPT_GB_Flakes_SSR, GPT_OT_ChangeName = 91, GPT_OT_InfiniteEnergy);

// Fish

MARLUNE_ENUM(FishGetWay, FGW_Goldbuy, FGW_DiamondBuy, FGW_CompleteLevel, FGW_GameReward);
// The number of members is also the default of UserAllBattleFishInfo::BattleFishMaxNum, so a fifth
// colour would raise that from 4 to 5. The numbers 0 to 3 match those of the blue, yellow, purple
// and red pieces in GameCollectElement.
MARLUNE_ENUM(FishBattlePositionType, FBPT_Blue, FBPT_Yellow, FBPT_Purple, FBPT_Red);
MARLUNE_ENUM(FightingCapacityStatus, FCS_GreenStatus, FCS_YellowStatus_1, FCS_YellowStatus_2, FCS_RedStatus);
// 0 is not a member, so a zeroed field is none of these stages.
MARLUNE_ENUM(FishCallType, Start = 1, Calling, End);
// The pools of the crystal summon.
MARLUNE_ENUM(FishCrystal, Friend = 1, Gold, Crystal);
// Flags: the layers of water that a fish may swim in.
MARLUNE_ENUM(SwimBoardType, SeaFloor_1 = 1, SeaFloor_2 = 2, SeaFloor_3 = 4);

// FPST_None is 0, so a zeroed field means no passive skill.
MARLUNE_ENUM(FishPassiveSkillType, FPST_None, FPST_Game_Add_Scores, FPST_Success_Add_Gold, FPST_Success_Add_Diamond,
             FPST_Success_Add_Energy, FPST_Failure_Add_Energy, FPST_Reduce_EnergyUpper, FPST_Add_EnergyGet);

// FAST_None is 0, which makes a blank line-up slot one without a skill. A new skill belongs at the
// end, after 17, since one put in between would shift the numbers behind it.
MARLUNE_ENUM(FishActiveSkillType, FAST_None, FAST_AddBrizz_Scores, FAST_AddBrizz_Moves, FAST_BrizzPiece_Color,
             FAST_ChangePiece_Color, FAST_ChangePiece_HV, FAST_ChangePiece_TL, FAST_ChangePiece_Five, FAST_Random_Himor,
             FAST_Random_CrossBrizz, FAST_RandomIntensify_HV, FAST_RandomIntensify_TL, FAST_RandomIntensify_Five,
             FAST_Transposition_Piece, FAST_Appoint_HV, FAST_Appoint_TL, FAST_Appoint_Five, FAST_Appoint_CrossBrizz);

// Tanks

MARLUNE_ENUM(FishTankEffectType, AddFishNum = 1, AddMaxEnergy, AddEnergySpeed, AddScore, AddGold, AddLevelFishRare,
             AddCallFishRare, ReduceBossHP, ReduceCallCycle, AddSpecialRare, AddCrystalFishRare, AddDialyCrystal);

// There is no member for no effect: 0 is already AET_FreeFishMoney. The numbering is apart from
// FishTankEffectType's, even where names are alike: the score effect is 8 here and 4 there.
MARLUNE_ENUM(AccEffectType, AET_FreeFishMoney, AET_AddFishNum, AET_ReduceFishGrowTime, AET_AddGropExp,
             AET_ReduceLevelExp, AET_AddCallRare, AET_AddCallDiamond, AET_ReduceCallTime, AET_AddLevelScore,
             AET_DailyGetDiamonds, AET_FailReturnPower, AET_AddLevelRare, AET_AddLevelNewFish, AET_AddPowerSpeed,
             AET_AddMaxPower, AET_AddGetDiamondByAD, AET_AddTurntableNum, AET_AddAchievementCoin, AET_ReduceFodderPrice,
             AET_ReducePropPrice);

// Levels and the tutorial

MARLUNE_ENUM(GameConditionType, GCT_TimeGame, GCT_MovesGame);
MARLUNE_ENUM(GameTargetType, GTT_FishHealth, GTT_CollectObject);

// None is -1 because 0 is the blue piece, so a zeroed field means blue and not None. Pieces take 0
// to 7, panels start at 20 and sub-panels at 40. 23 is left out, which is why GCP_Panel_Ink sets
// its number itself; without that it would slide down to 23.
MARLUNE_ENUM(GameCollectElement, None = -1, GCP_Piece_Blue, GCP_Piece_Yellow, GCP_Piece_Purple, GCP_Piece_Red,
             GCP_Piece_Green, GCP_Piece_Orange, GCP_Piece_Fodder, GCP_Piece_LemnaMinor, GCP_Panel_IceLayer = 20,
             GCP_Panel_WeedsHeap, GCP_Panel_SeaGarbage, GCP_Panel_Ink = 24, GCP_Panel_Other,
             GCP_SubPanel_Handraill = 40);

MARLUNE_ENUM(GameGuideDialogPosType, GGDPT_Up, GGDPT_Down);
MARLUNE_ENUM(GameGuideType, GGT_Dialog, GGT_UIClick, GGT_PieceIntro, GGT_PieceClick, GGT_PieceSliding,
             GGT_PieceDoubleClick);

// Friends and the diary

MARLUNE_ENUM(FriendType, Friend, Apply, Search_Server, Search_Local, Recommend, Remove, CallFriend);
// Starts at 1, so with these numbers UserCollectionInfo::GetCollectionId puts fish from 10000 up
// and accessories from 20000 up.
MARLUNE_ENUM(CollectionType, Fish = 1, Accessory);
// Not interchangeable with AssetsType: Crystal is 0 here, which is Energy there.
MARLUNE_ENUM(AchievementRewardType, Crystal, Coin, Accessory);

// The colour counters run pink, blue, yellow, green, orange, purple from 7 to 12, which is not the
// order of GameCollectElement. Blue is 0 there and 8 here, but purple is 2 there and 12 here, so
// adding 8 to a piece's number finds the wrong counter.
MARLUNE_ENUM(AchievementEnumType, TotalLogin, PerfectPassLv, PurifyTypeC, PurifyTypeB, PurifyTypeA, TotalOrnament,
             TotalUpOrnament, TotalClearPink, TotalClearBlue, TotalClearYellow, TotalClearGreen, TotalClearOrange,
             TotalClearPurple, TotalClearIce, TotalClearRubbish, TotalClearGrass, TotalFeedProp, TotalClearInk,
             TotalClearOctopus, TotalClearReef, TotalClearShell, TotalClearSquid, TotalClearBomb, TotalClearWhale,
             TotalClearDuckweed, TotalClearCrystal, TotalClearSeaGrass, TotalClearCoral, TotalAddFriend,
             TotalFeedFish2Friend, TotalClearFishbowl2Friend, TotalCall, TotalFishUp, TotalSellFish, TotalUseGole,
             TotalUseDiamond, TotalTouchFish, TotalTouchOrnamen);

}  // namespace marlune::AllEnum
