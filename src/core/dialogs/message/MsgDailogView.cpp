/*
 * Fills one reusable box from an option and then shows it. Each show resets the visibility, action
 * and label of its buttons, so nothing of the last caller's remains. The body is either the
 * default text or an object of the caller's, placed inside MsgContainer. Labels are looked up on
 * first need, because filling can come before OnCreated.
 */
#include "core/dialogs/message/MsgDailogView.h"

#include "core/ui/UIManager.h"
#include "engine/reflect/FieldList.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"

namespace marlune {
namespace {

void SetUpButton(Button& button, bool isShown, const Action& action) {
    button.Object().SetActive(isShown);
    // The box is reused, so without this a press would also run the actions of earlier shows.
    button.onClick.Clear();
    // A button without an action can still be shown; pressing it then runs nothing from here.
    if (action) {
        button.onClick.Add(action);
    }
}

Ref<Text> FirstText(const SceneObject& object) {
    // Inactive objects are included because a button may already have been hidden when its label
    // is looked up.
    return object.GetComponentInChildren<Text>(Search::IncludeInactive);
}

}  // namespace

void MsgDailogView::ShowDailog(const MsgDailogOption& option, const Action& ok, const Action& sure,
                               const Action& cancel, const Action& close) {
    SetTitleText(option.TitleText);
    SetUpButton(*OkBtn, option.IsHaveOkBtn, ok);
    SetOkBtnText(option.OkBtnText);
    SetUpButton(*SureBtn, option.IsHaveSureBtn, sure);
    SetSureBtnText(option.SureBtnText);
    SetUpButton(*CancelBtn, option.IsHaveCancelBtn, cancel);
    SetCancelBtnText(option.CancelBtnText);
    ShowContent(option);
    SetUpButton(*CloseBtn, option.IsHaveCloseBtn, close);
    // Last, so that the box appears with its new content.
    UIManager::Instance().ShowView(Object());
}

void MsgDailogView::CloseDailog() {
    UIManager::Instance().CloseView(Object());
}

void MsgDailogView::SetTitleText(const std::string& text) {
    TitleText->SetText(text);
}

void MsgDailogView::SetOkBtnText(const std::string& text) {
    FindTexts();
    OkBtnText->SetText(text);
}

void MsgDailogView::SetSureBtnText(const std::string& text) {
    FindTexts();
    SureBtnText->SetText(text);
}

void MsgDailogView::SetCancelBtnText(const std::string& text) {
    FindTexts();
    CancelBtnText->SetText(text);
}

void MsgDailogView::SetDefaultMsgText(const std::string& text) {
    FindTexts();
    DefaultMsgText->SetText(text);
}

void MsgDailogView::OnCreated() {
    ViewClass::OnCreated();
    FindTexts();
}

// The dialog may be filled before its first show, while it has not been made yet.
void MsgDailogView::FindTexts() {
    // Stands for all four labels, which are found together. Once it is set, later calls return at
    // once.
    if (DefaultMsgText) {
        return;
    }
    DefaultMsgText = FirstText(*DefaultMsg);
    OkBtnText = FirstText(OkBtn->Object());
    SureBtnText = FirstText(SureBtn->Object());
    CancelBtnText = FirstText(CancelBtn->Object());
}

void MsgDailogView::ListFields(FieldList& fields) {
    // The four labels are not listed below, as FindTexts gets them from the listed objects.
    ViewClass::ListFields(fields);
    fields.Add("MsgContainer", MsgContainer);
    fields.Add("TitleText", TitleText);
    fields.Add("CloseBtn", CloseBtn);
    fields.Add("DefaultMsg", DefaultMsg);
    fields.Add("OkBtn", OkBtn);
    fields.Add("SureBtn", SureBtn);
    fields.Add("CancelBtn", CancelBtn);
}

void MsgDailogView::ShowContent(const MsgDailogOption& option) {
    // Clears out earlier content but spares an entity that is being shown again. Showing A twice
    // keeps it, showing B next destroys A, and a plain text then destroys B. DefaultMsg must
    // therefore not be a child of MsgContainer.
    for (const Ref<SceneObject>& old : MsgContainer->Children()) {
        if (!option.IsHaveMsgEntity || old != option.MsgEntity) {
            old->Destroy();
        }
    }
    DefaultMsg->SetActive(!option.IsHaveMsgEntity);
    if (!option.IsHaveMsgEntity) {
        SetDefaultMsgText(option.MsgText);
        return;
    }
    // MsgEntity must be set whenever IsHaveMsgEntity is, since it is dereferenced here.
    SceneObject& content = *option.MsgEntity;
    content.SetParent(MsgContainer, KeepPose::Local);
    // Offset, size difference and scale are reset, so whatever layout the object had before does
    // not carry over.
    content.SetAnchoredPosition(Vec2(0));
    content.SetSizeDelta(Vec2(0));
    content.SetLocalScale(Vec3(1));
}

}  // namespace marlune
