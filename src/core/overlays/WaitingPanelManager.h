// The overlay that blocks the screen while a request is pending. It keeps no count: one close undoes any shows.
#pragma once

#include "core/Singleton.h"
#include "engine/base/Ref.h"

namespace marlune {

class WaitingPanelView;

class WaitingPanelManager : public Singleton<WaitingPanelManager> {
public:
    void ShowWaitingPanel();
    void CloseWaitingPanel();

private:
    Ref<WaitingPanelView> m_waitingPanelView;
};

}  // namespace marlune
