// Queues the medals that the server announces, and shows their banners one after the other. It sits on the persistent
// root, since a medal can be earned in any scene.
#pragma once

#include <deque>
#include <vector>

#include "core/SingletonComponent.h"
#include "core/bus/Receiver.h"
#include "core/ui/ScreenSlot.h"

namespace marlune {

class AchievementManager : public SingletonComponent<AchievementManager> {
public:
    void AddAchievementList(const std::vector<int>& tempList);
    // Drops the medals that are waiting. The banner calls it when it is closed, as by a scene switch.
    void Reset();

    bool IsShowwing() const { return isShowwing; }
    bool AchievementShowComplete() const { return achievementShowComplete; }
    void SetAchievementShowComplete(bool value) { achievementShowComplete = value; }

private:
    struct BindProcesser;

    void OnActivated() override;
    void OnDeactivated() override { m_Binding.Unbind(); }
    void OpenView();
    void CloseView();
    Routine ShowAchievement();

    ScreenSlot go_View{ScreenFolder::kCommon, UIViewName::UIVN_COMMON_AchievementView};
    // The medal on show is the first.
    std::deque<int> achievementList;
    bool isShowwing = false;
    bool achievementShowComplete = true;
    RoutineHandle m_Showing;
    MessageBinding m_Binding;
};

}  // namespace marlune
