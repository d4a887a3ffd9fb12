/*
 * Pairs component types with the text names under which scene and prefab data ask for them. A name
 * is a plain string, so a class can be renamed and the data still finds it, as long as the string
 * stays as it is. The function has to run before data that uses one of these names is loaded, and
 * a new component needs its own line here.
 */
#include "metascreens/Register.h"

#include "metascreens/achievement/AchievementManager.h"
#include "metascreens/achievement/AchievementView.h"
#include "metascreens/checkin/CheckInView.h"
#include "metascreens/diary/DiarySceneManager.h"
#include "metascreens/diary/DiaryView.h"
#include "metascreens/diary/HUDTextManager.h"
#include "metascreens/mail/MailView.h"
#include "metascreens/monthcheckin/MonthCheckInView.h"
#include "metascreens/purchase/CommonShopView.h"
#include "metascreens/shop/ShopSceneManager.h"
#include "metascreens/shop/ShopView.h"

namespace marlune {

void RegisterMetaScreenComponents() {
    RegisterComponent<AchievementManager>("AchievementManager");
    RegisterComponent<AchievementView>("AchievementView");
    RegisterComponent<CheckInView>("CheckInView");
    RegisterComponent<CommonShopView>("CommonShopView");
    RegisterComponent<DiaryBook>("DiaryBook");
    RegisterComponent<DiarySceneManager>("DiarySceneManager");
    RegisterComponent<DiaryView>("DiaryView");
    RegisterComponent<HUDTextManager>("HUDTextManager");
    RegisterComponent<MailView>("MailView");
    RegisterComponent<MonthCheckInView>("MonthCheckInView");
    RegisterComponent<ShopSceneManager>("ShopSceneManager");
    RegisterComponent<ShopView>("ShopView");
}

}  // namespace marlune
