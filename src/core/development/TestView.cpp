/*
 * Connects the view with its control, whose start writes a fixed text through SetViewShow. The
 * scene component calls Show and Close back to back.
 */
#include "core/development/TestView.h"

#include "engine/reflect/FieldList.h"
#include "engine/ui/Text.h"

namespace marlune {

void TestView::SetViewShow(const std::string& txt) {
    m_Txt_Name->SetText(txt);
}

void TestView::ListFields(FieldList& fields) {
    ViewBase::ListFields(fields);
    fields.Add("nameText", m_Txt_Name);
}

void TestView::onViewAwake() {
    SetViewControl<TestViewControl>();
}

void TestSceneManager::OnStarted() {
    m_MainView.Show();
    m_MainView.Close();
}

}  // namespace marlune
