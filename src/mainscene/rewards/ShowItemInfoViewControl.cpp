/*
 * Hands the waiting rewards to the popup when it is enabled and clears them afterwards, so that
 * none is shown twice.
 */
#include "mainscene/rewards/ShowItemInfoViewControl.h"

#include "core/blackboard/PlayerprefsMg.h"

namespace marlune {

void ShowItemInfoViewControl::onViewControlEnable() {
    View().SetShowItemInfoList(PlayerprefsMg::Require(PlayerprefsStr::SHOW_ITEM_INFO).ShowItemInfoList);
}

void ShowItemInfoViewControl::onViewControlDisable() {
    PlayerprefsMg::Set(PlayerprefsStr::SHOW_ITEM_INFO, {});
}

}  // namespace marlune
