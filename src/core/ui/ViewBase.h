// The base of a screen's view, which owns the widgets and implements the screen's interface T.
// "Adding a screen" in docs/architecture.md walks through one; core/dialogs/exit is a small whole example.
#pragma once

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "core/ui/ViewBaseControl.h"
#include "core/ui/ViewClass.h"

namespace marlune {

class Button;

// Turns each of the engine's callbacks into a view hook followed by a controller hook. No hook needs to call its base.
class ScreenView : public ViewClass {
public:
    // A view that extends this calls it first.
    void OnShowComplete() override;

protected:
    virtual void onViewAwake() {}
    virtual void onViewEnable() {}
    virtual void onViewStart() {}
    virtual void onViewUpdate() {}
    virtual void onViewDisable() {}
    virtual void onViewDestroy() {}

    // What must be at a path below the screen's root. Both throw, naming the path, when it is not.
    SceneObject& Child(std::string_view path) const { return Object().Child(path); }
    template <class Widget>
    Widget& Require(std::string_view path) const {
        return Object().Require<Widget>(path);
    }

    // Makes the button at the path known to ButtonAddAction. Several buttons may share a name.
    Button& NameButton(const std::string& name, std::string_view path);
    void AddToNamedButtons(const std::string& name, const Action& action);

    std::unique_ptr<ScreenControl> m_control;
    // When set, ButtonAddAction logs this as an error for a name that no button has.
    const char* m_UnknownButtonError = nullptr;

private:
    void OnCreated() final;
    void OnActivated() final;
    void OnStarted() final;
    void OnFrame() final;
    void OnDeactivated() final;
    void OnDestroyed() final;
    void RunHooks(void (ScreenView::*viewHook)(), void (ScreenControl::*controlHook)());

    std::vector<std::pair<std::string, Ref<Button>>> m_NamedButtons;
};

template <class T>
class ViewBase : public ScreenView, public T {
public:
    SceneObject& GetView() override { return Object(); }
    void ButtonAddAction(const std::string& name, Action action) override { AddToNamedButtons(name, action); }

protected:
    // Makes and attaches the controller; call it in onViewAwake.
    template <class Control>
    Control& SetViewControl() {
        m_control = std::make_unique<Control>(static_cast<T&>(*this));
        return static_cast<Control&>(*m_control);
    }
};

}  // namespace marlune
