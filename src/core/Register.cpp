/*
 * Ties the core's component types to text names, one call for each type. The name repeats the
 * type's own spelling throughout. It has to run before CreateGameRoot, because the root prefab is
 * built from registered components. A component that is to be found by name in a scene or prefab
 * needs its entry here.
 */
#include "core/Register.h"

#include "core/AudioManager.h"
#include "core/DontDestroy.h"
#include "core/GameMain.h"
#include "core/GameSetting.h"
#include "core/LanguageManager.h"
#include "core/TimerManager.h"
#include "core/ads/AdManager.h"
#include "core/ads/AndroidMediator.h"
#include "core/ads/DefaultAdHandler.h"
#include "core/development/FPSDisplay.h"
#include "core/development/PlayAdDemo.h"
#include "core/development/TestComponents.h"
#include "core/development/TestView.h"
#include "core/dialogs/confirm/RepeatAffirmanceView.h"
#include "core/dialogs/exit/DialogView.h"
#include "core/dialogs/message/MsgDailogView.h"
#include "core/loading/FSceneManager.h"
#include "core/loading/LoadingViews.h"
#include "core/log/QXDebug.h"
#include "core/overlays/ToastView.h"
#include "core/overlays/WaitingPanelView.h"
#include "core/resource/ObjectPool.h"
#include "core/ui/ContainerManager.h"
#include "core/ui/HoldToRepeat.h"
#include "core/ui/TweenAnimationManager.h"
#include "core/ui/UIManager.h"
#include "core/ui/ValueViewItem.h"
#include "core/ui/ViewClass.h"

namespace marlune {

void RegisterCoreComponents() {
    RegisterComponent<AdManager>("AdManager");
    RegisterComponent<AndroidMediator>("AndroidMediator");
    RegisterComponent<AudioManager>("AudioManager");
    RegisterComponent<ContainerManager>("ContainerManager");
    RegisterComponent<DefaultAdHandler>("DefaultAdHandler");
    RegisterComponent<DialogView>("DialogView");
    RegisterComponent<DontDestroy>("DontDestroy");
    RegisterComponent<FPSDisplay>("FPSDisplay");
    RegisterComponent<FSceneManager>("FSceneManager");
    // GameMain, LanguageManager and TimerManager derive from SingletonComponent, whose Instance
    // makes a missing one by type and does not need this name. One made that way sits on an object
    // of its own that is not marked there to survive a scene switch, so the one from the root
    // prefab should come first.
    RegisterComponent<GameMain>("GameMain");
    // GameSetting::Instance adds its component by type, so it works without this entry.
    RegisterComponent<GameSetting>("GameSetting");
    RegisterComponent<LanguageManager>("LanguageManager");
    RegisterComponent<LoadingHView>("LoadingHView");
    RegisterComponent<LoadingSceneManager>("LoadingSceneManager");
    // The text is separate from the template argument: renaming the type in code does not change
    // the name that scenes and prefabs know, so the two can be changed apart.
    RegisterComponent<LoadingSplashkView>("LoadingSplashkView");
    RegisterComponent<LoadingVView>("LoadingVView");
    RegisterComponent<MsgDailogView>("MsgDailogView");
    RegisterComponent<ObjectPool>("ObjectPool");
    RegisterComponent<PlayAdDemo>("PlayAdDemo");
    RegisterComponent<QXDebug>("QXDebug");
    RegisterComponent<RepeatAffirmanceView>("RepeatAffirmanceView");
    RegisterComponent<TestCoding>("TestCoding");
    RegisterComponent<TestGrid>("TestGrid");
    RegisterComponent<TestItem>("TestItem");
    RegisterComponent<TestManager>("TestManager");
    RegisterComponent<TestSceneManager>("TestSceneManager");
    RegisterComponent<TestSprite>("TestSprite");
    RegisterComponent<TestView>("TestView");
    RegisterComponent<TimerManager>("TimerManager");
    RegisterComponent<ToastView>("ToastView");
    RegisterComponent<TweenAnimation>("TweenAnimation");
    RegisterComponent<TweenAnimationManager>("TweenAnimationManager");
    RegisterComponent<HoldToRepeat>("HoldToRepeat");
    RegisterComponent<UIManager>("UIManager");
    RegisterComponent<ValueViewItem>("ValueViewItem");
    RegisterComponent<ViewClass>("ViewClass");
    RegisterComponent<WaitingPanelView>("WaitingPanelView");
}

}  // namespace marlune
