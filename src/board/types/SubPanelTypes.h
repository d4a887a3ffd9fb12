// The kinds of edge, but for the portals. Their skins are in "EditorPrefabs/SubPanelsManager".
#pragma once

#include "board/types/SubPanelDefinition.h"

namespace marlune {

// What a layout puts on every edge that holds nothing.
class BlankSubPanel : public SubPanelDefinition {
public:
    BlankSubPanel() : SubPanelDefinition(kOpen | kWears) {}
};

class WallSubPanel : public SubPanelDefinition {
public:
    WallSubPanel() : SubPanelDefinition(kSolid | kWears) {}
};

class HandraillSubPanel : public SubPanelDefinition {
public:
    HandraillSubPanel() : SubPanelDefinition(kMatchable | kSolid) {}
};

// Collects the fodder that comes to rest on the cell above it.
class FodderExitSubPanel : public SubPanelDefinition {
public:
    FodderExitSubPanel() : SubPanelDefinition(kMatchable) {}
    void onBoardCheck(SubBoardPanel& sbp) override;
};

// The starting point for a new kind.
class ASubPanelTemplate : public SubPanelDefinition {
public:
    ASubPanelTemplate() : SubPanelDefinition(kOpen | kWears) {}
};

}  // namespace marlune
