// The smallest screen there is, and the scene component that shows it and at once closes it.
#pragma once

#include "core/ui/ScreenSlot.h"
#include "core/ui/ViewBase.h"

namespace marlune {

class Text;

class ITestView : public IViewBase {
public:
    virtual void SetViewShow(const std::string& txt) = 0;
};

class TestView : public ViewBase<ITestView> {
public:
    void SetViewShow(const std::string& txt) override;
    void ListFields(FieldList& fields) override;

private:
    void onViewAwake() override;

    Ref<Text> m_Txt_Name;
};

class TestViewControl : public ViewBaseControl<ITestView> {
public:
    using ViewBaseControl::ViewBaseControl;

private:
    void onViewControlStart() override { View().SetViewShow("12312312"); }
};

class TestSceneManager : public Component {
private:
    void OnStarted() override;

    ScreenSlot m_MainView{ScreenFolder::kRoot, UIViewName::UIVN_TestView};
};

}  // namespace marlune
