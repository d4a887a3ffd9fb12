// Runs the designers' preview scene: loads every kind of fish once, tuned by the tuning file, and lends the models to
// the two views. Each fish's component travels with its pooled object. It needs no player and no server.
#pragma once

#include <map>
#include <optional>

#include "core/SingletonComponent.h"
#include "fishworld/behaviour/BoundaaryManager.h"

namespace marlune {

class FTFish;
struct UserFishInfo;

enum class ViewMode { Single, Multy };

class PreviewFishesSceneManager : public SingletonComponent<PreviewFishesSceneManager> {
public:
    // The child of a model whose scale is the fish's display size.
    static constexpr const char* kSizeNode = "unify_Size";
    static float WidthOf(const SceneObject& fish);

    // These take a model from the pool, which is named by its id. A kind whose swim range the scene lacks is left
    // out, with an error line, and gives null.
    SceneObject& GetSingleFish(int fishId, SceneObject& parent, Vec3 position);
    Ref<SceneObject> GetFishGo(const std::shared_ptr<UserFishInfo>& record);
    // Somewhere in its swim range, and started.
    SceneObject& SetFishInfo(int fishId);

    std::shared_ptr<UserFishInfo> GetFishInfo(int fishId) const;
    void ActiveBackGround(bool isShown);
    void ShowView(ViewMode view);
    // The views open themselves, and these two are left for buttons that want nothing done.
    void OpendSingleFIshView() {}
    void OpenAllFishView() {}

    void ListFields(FieldList& fields) override;

    ViewMode mode = ViewMode::Multy;
    // How many fish are laid out, how many there are, and how many make a row.
    int FishRange = 10;
    int FishTotal = 165;
    int Column = 10;
    int RowDistance = 0;
    Ref<SceneObject> singleViewGo;
    Ref<SceneObject> allViewGo;
    Ref<SceneObject> transform_FishRoot;
    Ref<SceneObject> transform_Boundary;
    Ref<SceneObject> transform_FishParent;
    std::vector<Ref<FTFish>> fishList;

protected:
    void OnCreated() override;
    void OnStarted() override { ShowView(ViewMode::Multy); }

private:
    void LoadFishTankBG(int fishTankId);
    void OnInit();
    void LoadAllFish();
    Ref<FTFish> ShowOneFTFish(const std::shared_ptr<UserFishInfo>& record);
    SceneObject& CreateFishObject(const UserFishInfo& record, Vec3 point);
    void ReleaseAllFish();
    void ReleaseSingleFish(int fishId);

    Ref<SceneObject> backGo;
    // The models that are out of the pool for loading, by fish id.
    std::map<int, Ref<SceneObject>> fishDic;
    std::optional<BoundaaryManager> m_BoundaaryManager;
};

}  // namespace marlune
