// Places copies of effect prefabs on the cells of a board that uses no pool. It sits beside the board manager.
#pragma once

#include <map>
#include <memory>

#include "board/BoardEnums.h"
#include "engine/scene/Component.h"

namespace marlune {

class BrizzGameManager;
class Prefab;

enum class animType {
    GLOBALDESTROY,
    NOMOREMOVES,
    ARROWH,
    ARROWV,
    ARROWVH,
    ARROWTX,
    STAR,
    RAINBOW,
    BOMB,
    ARROWTRBL,
    ARROWTLBR,
    ROCKHIT,
    LOCKHIT,
    ICEHIT,
    SHADEHIT,
    CONVERTSPEC,
    TREASURECOLLECTED
};

class CustomAnimations : public Component {
public:
    // Does nothing for an effect that has no prefab.
    void doAnim(animType type, int x, int y);
    void doAnim(animType type, CellPos cell) { doAnim(type, cell.x, cell.y); }
    void ListFields(FieldList& fields) override;

protected:
    void OnCreated() override;

private:
    void PlaceCopy(animType type, int x, int y);

    Ref<BrizzGameManager> gm;
    std::map<animType, std::shared_ptr<Prefab>> m_Templates;
};

}  // namespace marlune
