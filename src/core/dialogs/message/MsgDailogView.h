// A general message box: a title, a text or the caller's own content, up to three buttons and a close button.
#pragma once

#include <string>

#include "core/ui/IViewBase.h"
#include "core/ui/ViewClass.h"

namespace marlune {

class Button;
class Text;

struct MsgDailogOption {
    std::string TitleText = "提示";
    bool IsHaveCloseBtn = false;
    bool IsHaveOkBtn = false;
    std::string OkBtnText = "OK";
    bool IsHaveSureBtn = false;
    std::string SureBtnText = "Sure";
    bool IsHaveCancelBtn = false;
    std::string CancelBtnText = "Cancel";
    // Shows MsgEntity in place of MsgText. The dialog takes the object over and destroys it at the next show.
    bool IsHaveMsgEntity = false;
    std::string MsgText;
    Ref<SceneObject> MsgEntity;
};

class MsgDailogView : public ViewClass {
public:
    // The actions replace those of the last show; any of them may be empty.
    void ShowDailog(const MsgDailogOption& option, const Action& ok, const Action& sure, const Action& cancel,
                    const Action& close);
    void CloseDailog();

    void SetTitleText(const std::string& text);
    void SetOkBtnText(const std::string& text);
    void SetSureBtnText(const std::string& text);
    void SetCancelBtnText(const std::string& text);
    void SetDefaultMsgText(const std::string& text);

    void ListFields(FieldList& fields) override;

protected:
    void OnCreated() override;

private:
    void ShowContent(const MsgDailogOption& option);
    void FindTexts();

    Ref<SceneObject> MsgContainer;
    Ref<Text> TitleText;
    Ref<Button> CloseBtn;
    Ref<SceneObject> DefaultMsg;
    // Each is the first text below the field before it, found when the dialog is made.
    Ref<Text> DefaultMsgText;
    Ref<Button> OkBtn;
    Ref<Text> OkBtnText;
    Ref<Button> SureBtn;
    Ref<Text> SureBtnText;
    Ref<Button> CancelBtn;
    Ref<Text> CancelBtnText;
};

}  // namespace marlune
