/*
 * Turns an effect type into prefab copies on the board. doAnim decides which prefabs and cells a
 * type stands for, and PlaceCopy handles one prefab on one cell, skipping whatever is absent. Both
 * read the templates that ListFields exposes by name.
 */
#include "board/framework/CustomAnimations.h"

#include "board/BrizzGameManager.h"
#include "engine/reflect/FieldList.h"
#include "engine/scene/Prefab.h"

namespace marlune {
namespace {

using enum animType;

// ARROWVH and ARROWTX have no row because doAnim builds them from the ARROWV and ARROWH prefabs.
constexpr std::pair<const char*, animType> kTemplateFields[] = {
    {"PieceDestroyEffect", GLOBALDESTROY},
    {"noMoreMoves", NOMOREMOVES},
    {"horizontalAnim", ARROWH},
    {"verticalAnim", ARROWV},
    {"starAnim", STAR},
    {"rainbowAnim", RAINBOW},
    {"bombAnim", BOMB},
    {"TRBLAnim", ARROWTRBL},
    {"TLBRAnim", ARROWTLBR},
    {"rockAnim", ROCKHIT},
    {"lockAnim", LOCKHIT},
    {"iceAnim", ICEHIT},
    {"shadedAnim", SHADEHIT},
    {"convertingAnim", CONVERTSPEC},
    {"treasureCollectedAnim", TREASURECOLLECTED},
};

}  // namespace

void CustomAnimations::ListFields(FieldList& fields) {
    for (const auto& [name, type] : kTemplateFields) {
        fields.Add(name, m_Templates[type]);
    }
}

void CustomAnimations::OnCreated() {
    gm = Object().Require<BrizzGameManager>();
}

void CustomAnimations::doAnim(animType type, int x, int y) {
    if (gm->usingPoolManager || type == GLOBALDESTROY) {
        return;
    }
    if (type == NOMOREMOVES) {
        if (m_Templates[type]) {
            m_Templates[type]->Instantiate();
        }
    } else if (type == ARROWVH || type == ARROWTX) {
        // ARROWTX at (4, 4) covers columns 3 to 5 and rows 3 to 5, six copies in all; ARROWVH has
        // reach 0 and places two.
        const int reach = type == ARROWTX ? 1 : 0;
        for (int offset = -reach; offset <= reach; ++offset) {
            PlaceCopy(ARROWV, x + offset, y);
            PlaceCopy(ARROWH, x, y + offset);
        }
    } else {
        PlaceCopy(type, x, y);
    }
}

void CustomAnimations::PlaceCopy(animType type, int x, int y) {
    const Board* cell = gm->board.Find(x, y);
    // The null cell matters near an edge: ARROWTX at x 0 also asks for column -1.
    if (cell != nullptr && m_Templates[type]) {
        m_Templates[type]->Instantiate(cell->position, kNoRotation);
    }
}

}  // namespace marlune
