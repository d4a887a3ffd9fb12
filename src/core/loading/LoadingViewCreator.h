// Opens the kind of loading screen that the scene loader asks for, and closes all of them when the new scene starts.
#pragma once

#include "core/ui/ViewBaseCreator.h"
#include "engine/routine/Routine.h"

namespace marlune {

class LoadingViewCreator : public ViewBaseCreator {
public:
    HandlerTable Handlers() override;

private:
    void Open_Loading_View_Msg(const Message& msg);
    void Close_Loading_View_Msg(const Message& msg);
    Routine CloseOnceSceneIsDrawn();

    RoutineHandle m_Closing;
    ScreenSlot m_LoadingView_H{ScreenFolder::kLoading, UIViewName::UIVN_LOADING_LOADING_VIEW_H_RES};
    ScreenSlot m_LoadingView_V{ScreenFolder::kLoading, UIViewName::UIVN_LOADING_LOADING_VIEW_V_RES};
    ScreenSlot m_LoadingView_Splashk{ScreenFolder::kLoading, UIViewName::UIVN_LOADING_LOADING_VIEW_SPLASHK_RES};
};

}  // namespace marlune
