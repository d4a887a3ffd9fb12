/*
 * Ties the board's component classes to the string names under which RegisterComponent enters
 * them. The work is one function that runs straight through and returns nothing, and no static
 * object here calls it, so the names exist only once something has run it. Each class is spelled
 * twice, as a template argument and as a literal, and the two are kept identical.
 */
#include "board/Register.h"

#include "board/BorderManager.h"
#include "board/BrizzGameManager.h"
#include "board/FreePlay.h"
#include "board/HUDPopUp.h"
#include "board/Notices.h"
#include "board/VisualizedGrid.h"
#include "board/WinningConditions.h"
#include "board/framework/AudioPlayer.h"
#include "board/framework/CustomAnimations.h"
#include "board/framework/EditorVisuals.h"
#include "board/framework/FXToggle.h"
#include "board/framework/SceneHelpers.h"
#include "board/types/PanelTypes.h"
#include "board/types/Portals.h"
#include "board/types/SubPanelTypes.h"

namespace marlune {

void RegisterBoardComponents() {
    RegisterComponent<BrizzGameManager>("BrizzGameManager");
    RegisterComponent<FreePlay>("FreePlay");
    RegisterComponent<BorderManager>("BorderManager");
    RegisterComponent<GameBorder>("GameBorder");
    RegisterComponent<HUDPopUp>("HUDPopUp");
    RegisterComponent<VisualizedGrid>("VisualizedGrid");
    RegisterComponent<WinningConditions>("WinningConditions");
    RegisterComponent<ComboPopUp>("ComboPopUp");
    RegisterComponent<NoMoreMoves>("NoMoreMoves");

    // The compiler checks the type in the angle brackets but not the literal beside it, so
    // renaming a class leaves the old string standing and the file still builds.
    RegisterComponent<BasicPanel>("BasicPanel");
    RegisterComponent<EmptyPanel>("EmptyPanel");
    RegisterComponent<PortalA>("PortalA");
    RegisterComponent<PortalB>("PortalB");
    RegisterComponent<ShadedPanel>("ShadedPanel");
    RegisterComponent<WeedsHeapPanel>("WeedsHeapPanel");
    RegisterComponent<LemnaMinorPanel>("LemnaMinorPanel");
    RegisterComponent<LockedPanel>("LockedPanel");
    RegisterComponent<IceLayerPanel>("IceLayerPanel");
    RegisterComponent<BubblePanel>("BubblePanel");
    RegisterComponent<InkPanel>("InkPanel");
    RegisterComponent<FrostPanel>("FrostPanel");
    RegisterComponent<SeaGarbagePanel>("SeaGarbagePanel");
    RegisterComponent<RockPanel>("RockPanel");
    RegisterComponent<StonePanel>("StonePanel");
    RegisterComponent<APanelTemplate>("APanelTemplate");

    // Each call covers just the one type in its brackets, which is why the two portal mouths are
    // entered separately, as PortalASubPanel and PortalBSubPanel.
    RegisterComponent<BlankSubPanel>("BlankSubPanel");
    RegisterComponent<WallSubPanel>("WallSubPanel");
    RegisterComponent<HandraillSubPanel>("HandraillSubPanel");
    RegisterComponent<FodderExitSubPanel>("FodderExitSubPanel");
    RegisterComponent<PortalASubPanel>("PortalASubPanel");
    RegisterComponent<PortalBSubPanel>("PortalBSubPanel");
    RegisterComponent<ASubPanelTemplate>("ASubPanelTemplate");

    // No call passes anything on to the next, and the blank lines between the groups have no
    // effect on what is registered.
    RegisterComponent<AudioPlayer>("AudioPlayer");
    RegisterComponent<FXToggle>("FXToggle");
    RegisterComponent<FXTracker>("FXTracker");
    RegisterComponent<CustomAnimations>("CustomAnimations");
    RegisterComponent<EditorVisuals>("EditorVisuals");
    RegisterComponent<VisualManager>("VisualManager");
    RegisterComponent<AnchorMultiResolution>("AnchorMultiResolution");
    RegisterComponent<ControlObj>("ControlObj");
    RegisterComponent<BrizzManager>("BrizzManager");
    RegisterComponent<Lifespan>("Lifespan");
    RegisterComponent<LoadThisLevel>("LoadThisLevel");
}

}  // namespace marlune
