// Asks the server for the ranking whose tab is chosen, starting with the friends', and hands the reply to the view.
#pragma once

#include "core/ui/ViewBaseControl.h"
#include "mainscene/ranking/IRankingListView.h"

namespace marlune {

class RankingListViewControl : public ViewBaseControl<IRankingListView> {
public:
    using ViewBaseControl::ViewBaseControl;

private:
    struct BindProcesser;

    void onViewControlAwake() override;
    void onViewControlEnable() override;
    void onViewControlDisable() override;

    void LocalTogOnValueChange(bool on) const;
    void ServerTogOnValueChange(bool on) const;
    void ExitButton();
};

}  // namespace marlune
