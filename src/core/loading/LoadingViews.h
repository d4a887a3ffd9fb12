// The three screens that cover a scene switch: landscape, portrait and splash.
#pragma once

#include <memory>
#include <vector>

#include "core/loading/ILoadingView.h"
#include "core/ui/ViewBase.h"

namespace marlune {

class Animator;
class Image;
class Picture;

// A progress bar that never moves back, with a turtle riding on its end.
class LoadingBarView : public ViewBase<ILoadingView> {
public:
    void UpdateLoadingProcess(int loadingProcess) override;

protected:
    void onViewAwake() override;
    void onViewEnable() override;

private:
    void StopBar() const;

    Ref<Animator> m_LoadingAnimator;
    Ref<Image> Img_LoadingProcess;
    Ref<Image> Img_Wugui;
    float m_CurProcess = 0;
};

class LoadingHView : public LoadingBarView {};

// Each showing picks one of its backgrounds and one of its fish, which bobs.
class LoadingVView : public LoadingBarView {
private:
    void onViewAwake() override;
    void onViewEnable() override;
    void onViewUpdate() override;
    void RandomBackgroud();

    std::vector<Ref<Image>> Img_BacegroundList;
    std::vector<Ref<Image>> Img_YuBgList;
    Ref<Image> Img_CurShowYuBg;
    // The phase of the bob, from 0 to 1.
    float m_CurAnimTime = 0;
};

// A picture that fades in. It shows no progress.
class LoadingSplashkView : public ViewBase<ILoadingView> {
public:
    void UpdateLoadingProcess(int /*loadingProcess*/) override {}
    void ChangeBackground(std::shared_ptr<Picture> bgSprite);

private:
    void onViewAwake() override;
    void onViewEnable() override;
    Routine FadeIn();

    Ref<Image> Img_Background;
    // Not read.
    int m_TxtIndex = 0;
};

}  // namespace marlune
