// The base of a screen's controller, which holds its logic and reaches the view only through the interface T.
// The view owns it. Each hook runs right after the view's hook of the same name; none needs to call its base.
#pragma once

#include "core/bus/Receiver.h"
#include "core/ui/IViewBase.h"

namespace marlune {

class ScreenControl : public Tracked {
protected:
    virtual void onViewControlAwake() {}
    virtual void onViewControlEnable() {}
    virtual void onViewShowComplete() {}
    virtual void onViewControlStart() {}
    virtual void onViewControlUpdate() {}
    virtual void onViewControlDisable() {}
    virtual void onViewControlDestroy() {}

    void CloseScreen();
    // True during the hide animation, while the buttons can still be tapped.
    bool IsClosing();

    // Bind it in onViewControlEnable. It is unbound before the disable hooks run.
    MessageBinding m_Binding;

private:
    friend class ScreenView;
    virtual SceneObject& ScreenObject() = 0;
};

template <class T>
class ViewBaseControl : public ScreenControl {
public:
    explicit ViewBaseControl(T& viewInterface) : m_viewInterface(&viewInterface) {}

    T& GetInterface() const { return *m_viewInterface; }
    void SetViewInterface(T& viewInterface) { m_viewInterface = &viewInterface; }

protected:
    // The short form, for the controller's own code.
    T& View() const { return GetInterface(); }

private:
    SceneObject& ScreenObject() final { return m_viewInterface->GetView(); }

    T* m_viewInterface;
};

}  // namespace marlune
