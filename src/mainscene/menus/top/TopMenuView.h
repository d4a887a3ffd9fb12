// The top menu's widgets.
#pragma once

#include "core/ui/ViewBase.h"
#include "mainscene/menus/MenuHints.h"
#include "mainscene/menus/top/ITopMenuView.h"

namespace marlune {

// Passes the red dot and the looping animation on to m_Hints. The loops begin in OnShowComplete,
// and onViewDisable stops them so that they do not outlast the visible menu.
class TopMenuView : public ViewBase<ITopMenuView> {
public:
    void SetNewByName(const std::string& name, bool isNew) override { m_Hints.ShowDot(name, isNew); }
    void SetAvatarInfo(std::shared_ptr<Picture> icon, const std::string& id) override;
    void SetScaleNum(int num) override;
    void OnShowComplete() override;

private:
    void onViewAwake() override;
    void onViewDisable() override { m_Hints.StopLoops(); }
    void StartMenuTweens() const { m_Hints.StartLoops(); }

    MenuHints m_Hints{AllEnum::MainAnimation::Move};
};

}  // namespace marlune
