/*
 * Gives the editor one named picture entry for each type component on three manager prefabs. When
 * the component is created, MatchToTypes instantiates each manager, derives names from its
 * components and destroys the copy again.
 */
#include "board/framework/EditorVisuals.h"

#include "board/types/PanelDefinition.h"
#include "board/types/SubPanelDefinition.h"
#include "engine/base/TypeName.h"
#include "engine/reflect/FieldList.h"
#include "engine/render/Picture.h"
#include "engine/scene/Prefab.h"
#include "pieces/PieceDefinition.h"

namespace marlune {
namespace {

// A list of the right length is left alone. In any other, the entries whose names still fit are kept.
template <class Definition>
void MatchToTypes(std::vector<TextureArray>& list, const std::string& managerKey) {
    SceneObject& manager = Prefab::Require(managerKey)->Instantiate();
    std::vector<TextureArray> matched;
    for (const Ref<Definition>& type : manager.GetComponents<Definition>()) {
        // This exact string is the key to the saved entries. With a different suffix none would
        // match, and a rebuild would drop their pictures.
        const std::string name = TypeName(typeid(*type)) + "'s";
        const auto old = std::ranges::find(list, name, &TextureArray::name);
        // With five saved entries and a sixth type added, the sixth gets a null texture. The
        // rebuilt list follows the component order of the manager.
        matched.push_back(old != list.end() ? *old : TextureArray{name});
    }
    manager.DestroyNow();
    if (matched.size() != list.size()) {
        list = matched;
    }
}

}  // namespace

void TextureArray::ListFields(FieldList& fields) {
    fields.Add("name", name);
    fields.Add("texture", texture);
}

void EditorVisuals::ListFields(FieldList& fields) {
    fields.Add("pieceTextures", pieceTextures);
    fields.Add("panelTextures", panelTextures);
    fields.Add("subPanelTextures", subPanelTextures);
}

void EditorVisuals::OnCreated() {
    MatchToTypes<PieceDefinition>(pieceTextures, "EditorPrefabs/PiecesManager");
    MatchToTypes<PanelDefinition>(panelTextures, "EditorPrefabs/PanelsManager");
    MatchToTypes<SubPanelDefinition>(subPanelTextures, "EditorPrefabs/SubPanelsManager");
}

}  // namespace marlune
