// The pictures by which a level editor shows each type, kept in step with the three type managers.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/scene/Component.h"

namespace marlune {

class Picture;

struct TextureArray {
    void ListFields(FieldList& fields);

    std::string name;
    std::shared_ptr<Picture> texture;
};

class EditorVisuals : public Component {
public:
    void ListFields(FieldList& fields) override;

    std::vector<TextureArray> pieceTextures;
    std::vector<TextureArray> panelTextures;
    std::vector<TextureArray> subPanelTextures;

protected:
    void OnCreated() override;
};

}  // namespace marlune
