// Keeps released objects, switched off, and hands them out again. An object rests for 0.2 s before it is reused, and is
// destroyed after half an hour unused. The pool ends with its scene.
#pragma once

#include <map>
#include <string>
#include <vector>

#include "core/SingletonComponent.h"

namespace marlune {

class Prefab;

// Both kinds are handled alike.
enum class PoolObjectType { POT_Effect, POT_Template };

struct PoolObjectInfo {
    Ref<SceneObject> m_Object;
    std::string m_Name;
    PoolObjectType m_PoolObjectType = PoolObjectType::POT_Effect;
    float m_CacheTime = 0;
    bool m_CanUse = true;
    // Not read.
    float m_ResetTime = 0;
};

// One bucket, in the order of release.
struct PoolInfo {
    std::vector<PoolObjectInfo> m_PoolGame_Dic;
};

class ObjectPool : public SingletonComponent<ObjectPool> {
public:
    // What is handed out is active and has no parent; a reused object keeps its old state, so the caller sets it up.
    // Empty, after the loader's error, when there is no such prefab.
    Ref<SceneObject> GetGo(const std::string& path, const std::string& name);
    void ReleaseGo(PoolObjectType poolObjType, const std::string& path, const std::string& name,
                   Ref<SceneObject> gameObj);

    // Copies of a template, which are named exactly like it. The name finds their bucket again, so leave it as it is.
    Ref<SceneObject> GetGoFromPfb(Ref<SceneObject> pfbGo);
    Ref<SceneObject> GetGoFromPfb(const std::shared_ptr<Prefab>& pfbGo);
    void ReleaseGoFromPfb(PoolObjectType poolObjType, Ref<SceneObject> gameObj);

    // Forgets the pooled objects without destroying them.
    void Clear();

protected:
    void OnCreated() override;
    void OnFrame() override;
    void OnDestroyed() override { Clear(); }

private:
    using Buckets = std::map<std::string, PoolInfo>;

    static Ref<SceneObject> Take(PoolInfo& bucket, const std::string& name);
    void Store(PoolInfo& bucket, PoolObjectInfo info);
    void Age(Buckets& buckets, std::vector<Ref<SceneObject>>& expired) const;
    static void DestroyAll(std::vector<Ref<SceneObject>>& expired);
    static void EnablePoolObject(SceneObject& object);
    void DisablePoolObject(PoolObjectInfo& info);

    Buckets m_Pool_Dic;
    // What a tick found expired, of each family.
    std::vector<Ref<SceneObject>> m_DestroyPool_List;
    Buckets m_TemplatePool_Dic;
    std::vector<Ref<SceneObject>> m_DestroyTemplatePool_List;
    float m_CachTimeMax = 1800;
    float m_IntervalTime = 0;
    // Not read.
    float m_TotalTime = 0;
};

}  // namespace marlune
