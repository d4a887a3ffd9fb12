// How one kind of edge behaves. A board has one component of each kind, which all its edges share.
#pragma once

#include <vector>

#include "board/SubBoardPanel.h"

namespace marlune {

class SubPanelDefinition : public Component {
public:
    // What a kind answers, unless it overrides the question.
    enum Trait : unsigned {
        kGravity = 1 << 0,     // pieces fall across
        kMatchable = 1 << 1,   // runs go on across
        kSwitchable = 1 << 2,  // pieces can be swapped across
        kSolid = 1 << 3,       // the cell below is filled from the sides
        kWears = 1 << 4,       // a hit in either cell wears it
        kOpen = kGravity | kMatchable | kSwitchable
    };

    // Answers whether the edge was worn.
    virtual bool gotHit(SubBoardPanel& sbp);

    virtual void onGameStart(SubBoardPanel&) {}
    virtual void onPanelCreate(SubBoardPanel&) {}
    virtual void onPanelDestroy(SubBoardPanel&) {}
    virtual void onPlayerMove(SubBoardPanel&) {}
    virtual void onBoardCheck(SubBoardPanel&) {}
    virtual void onBoardStabilize(SubBoardPanel&, bool /*isPlayerMoved*/) {}

    virtual bool allowsGravity(const SubBoardPanel&) const { return Has(kGravity); }
    virtual bool isMatchable(const SubBoardPanel&) const { return Has(kMatchable); }
    virtual bool isSwitchable(const SubBoardPanel&) const { return Has(kSwitchable); }
    virtual bool isSolid(const SubBoardPanel&) const { return Has(kSolid); }
    virtual void playAudioVisuals(SubBoardPanel&) {}

    bool Has(Trait trait) const { return (m_Traits & trait) != 0; }
    void ListFields(FieldList& fields) override;

    bool isInFront = false;
    bool hasNoSkin = false;
    int defaultStrength = 0;
    // By durability, from 1.
    std::vector<Ref<SceneObject>> skin;

protected:
    explicit SubPanelDefinition(unsigned traits) : m_Traits(traits) {}

private:
    unsigned m_Traits;
};

}  // namespace marlune
