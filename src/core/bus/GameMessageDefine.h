// The numbers of the client events on the bus. They are negative; positive numbers are server messages.
#pragma once

namespace marlune::GameMessageDefine {

// Login.
inline constexpr int Login_Success_Msg = -21;
// A handler row matches one number exactly. A receiver that must react to both login events needs
// a row for each.
inline constexpr int Network_Relogin_Success_Msg = -22;

// Loading screens. The progress is a percentage in arg1; the open event carries an AllEnum::LoadingViewType.
inline constexpr int Update_Loading_Process_Display_Msg = -101;
// A handler must read the field that the sender filled: an int in arg1 and a Payload in obj do not
// stand in for each other, and a Payload must be read as the exact type that was put in.
inline constexpr int Open_Loading_Process_View_Msg = -102;
inline constexpr int Close_Loading_Process_View_Msg = -103;

// Main scene.
inline constexpr int Open_Select_Level_View_Msg = -121;
// The bus keeps no state between an open event and its close event. A receiver bound after the
// open event was posted never hears of it.
inline constexpr int Close_Select_Level_View_Msg = -122;
inline constexpr int All_Mail_Are_Not_New_Msg = -123;
inline constexpr int Update_Main_Scene_Message_Msg = -124;

// Tank screens.
inline constexpr int Open_FishTank_FishIll_View_Msg = -251;
inline constexpr int Close_FishTank_FishIll_View_Msg = -252;
// Long presses on this list and on the accessories have separate numbers, -253 and -262, so a
// receiver of one is not called for the other.
inline constexpr int FishTank_FishIll_LongPress_Msg = -253;
inline constexpr int Open_FishTank_Accessory_View_Msg = -254;
inline constexpr int Close_FishTank_Accessoty_View_Msg = -255;
inline constexpr int Fish_Tank_Add_One_Fish_Msg = -256;
inline constexpr int Fish_Tank_Remove_One_Fish_Msg = -257;
inline constexpr int Show_Fish_Tank_Accessory_Msg = -258;
inline constexpr int Hide_Fish_Tank_Accessory_Msg = -259;
inline constexpr int Add_Fish_Tank_Accessory_Msg = -260;
inline constexpr int Move_Fish_Tank_Accessory_Msg = -261;
inline constexpr int FishTank_Accessory_LongPress_Msg = -262;
inline constexpr int FishTank_FishIll_Show_Fish_Info_Msg = -263;
inline constexpr int Open_FishTank_Fodder_View_Msg = -264;
inline constexpr int Update_FishTank_Number_Msg = -265;
inline constexpr int Close_FishTank_Fodder_View_Msg = -266;
inline constexpr int FishTank_Feeding_Fish_Msg = -267;
inline constexpr int FishTank_Add_Grow_Msg = -268;
inline constexpr int Update_Fish_Tank_Scene_Message_Msg = -269;
// The list steps from -269 to -272. Numbers are compared only for equality, so a gap has no effect
// on delivery.
inline constexpr int Close_FishTank_Fish_Expansion_Msg = -272;
inline constexpr int Open_FishTank_Friends_System_Msg = -273;
inline constexpr int Close_FishTank_Friends_System_Msg = -274;

// Level play.
inline constexpr int Use_GN_Prop_Over_Msg = -501;
inline constexpr int Magic_Tower_Upgrade_Msg = -502;
// The numbers carry no sequence: the begin event is -503 although the over event is -501. Code
// must not compare them to find out which stage comes first.
inline constexpr int Use_GN_Prop_Begin_Msg = -503;
inline constexpr int Use_GN_Prop_Cancel_Msg = -504;
inline constexpr int Use_Fish_Skill_Begin_Msg = -505;
inline constexpr int Use_Fish_Skill_Cancel_Msg = -506;
inline constexpr int Add_Fish_Skill_Energy_Msg = -507;
inline constexpr int Use_Fish_Skill_Sucess_Over_Msg = -508;
inline constexpr int Open_Choose_Window_Msg = -509;
inline constexpr int Open_Choose_UI_Msg = -510;
inline constexpr int Game_Continue_Result_Msg = -511;
inline constexpr int Game_Fish_Skill_Over_Msg = -512;

// The common shop popup.
inline constexpr int Open_Common_Shop_Msg = -601;
inline constexpr int Close_Common_Shop_Msg = -602;

// Diary.
inline constexpr int Turn_Page_Panel_Msg = -701;

// Common widgets and timers. The timers carry the seconds left in arg1.
inline constexpr int Common_Add_Wealth_Msg = -1001;
inline constexpr int Common_Set_Select_Fish_Tank_Id_Msg = -1002;
inline constexpr int Open_Common_Wealth_View_Msg = -1003;
inline constexpr int Close_Common_Wealth_View_Msg = -1004;
// CreateMessage(Energy_Timer_Msg, 90) puts 90 seconds in arg1. The argument must be an int,
// because a bool picks the overload that fills bvalue and leaves arg1 at 0.
inline constexpr int Energy_Timer_Msg = -1005;
inline constexpr int Show_Achievement_Id_Msg = -1006;
inline constexpr int Open_Common_Show_Item_Info_Msg = -1007;
inline constexpr int Close_Common_Show_Item_Info_Msg = -1008;
inline constexpr int Open_Game_Guide_Msg = -1009;
inline constexpr int Guide_Message_Show_Over_Msg = -1010;
inline constexpr int Call_Timer_Msg = -1011;
inline constexpr int Unlimited_Energy_Msg = -1012;

// The player's data has changed. The line-up and the deleted shop item share one number, so each refreshes both.
inline constexpr int Update_User_Data_Over_Msg = -3001;
// Posting runs the handlers before the call returns, so the changed data must be in place before
// any of these events is posted. Each number is delivered on its own: a receiver of -3001 is not
// called for -3002.
inline constexpr int Update_User_Info_Over_Msg = -3002;
inline constexpr int Update_User_Fish_Tank_Info_Over_Msg = -3003;
inline constexpr int Update_User_Level_Info_Over_Msg = -3004;
inline constexpr int Update_User_One_Fish_Info_Over_Msg = -3005;
inline constexpr int Update_User_One_Accessory_Info_Over_Msg = -3006;
inline constexpr int Remove_User_One_Fish_Info_Over_Msg = -3007;
inline constexpr int Update_User_Prop_Info_Over_Msg = -3008;
inline constexpr int Update_User_Shop_Info_Msg = -3009;
inline constexpr int Update_User_Story_Info_Msg = -3010;
inline constexpr int Update_User_Collection_Info_Msg = -3011;
inline constexpr int Update_User_Achievement_Info_Msg = -3012;
inline constexpr int Update_User_Friend_FishTank_Info_Mag = -3013;
// A new event needs a number that no other event uses, unless its receivers are meant to run for
// both.
inline constexpr int Remove_And_Update_Friend_List = -3019;
inline constexpr int Update_FriendList_ByType_Message = -3020;
inline constexpr int Send_Local_FriendList_To_Server = -3021;
inline constexpr int Clear_FriendList_ByType_Message = -3022;
inline constexpr int Update_User_HeadIcon_OutSideID = -3023;
inline constexpr int Update_Fish_Call_Msg = -3024;
inline constexpr int Update_User_Mail_Info_Msg = -3025;
inline constexpr int Delete_User_Mail_Info_Msg = -3026;
inline constexpr int Updte_User_Guide_Info_Msg = -3027;
inline constexpr int Update_User_Fish_Battle_Info_Over_Msg = -3028;
// Equal to Update_User_Fish_Battle_Info_Over_Msg, so a handler cannot tell the two apart by
// msg.what, and one switch cannot have a case for each. A table with a row for both names runs
// both rows on either event, in table order.
inline constexpr int Delete_User_Shop_Item_Info_Msg = -3028;
inline constexpr int Update_User_Ad_Info_Msg = -3029;

}  // namespace marlune::GameMessageDefine
