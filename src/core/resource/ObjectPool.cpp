/*
 * Keeps released objects in two families of buckets, one keyed by load path and one by template
 * name, which share Take, Store and Age. Store switches an object off and lists it; Take finds a
 * rested one by name, unlists it and switches it on. OnFrame ages the entries in ticks, which is
 * also what makes them usable again, and destroys those that have grown too old.
 */
#include "core/resource/ObjectPool.h"

#include <algorithm>

#include "core/resource/ResManager.h"
#include "engine/base/Time.h"
#include "engine/scene/Prefab.h"

namespace marlune {
namespace {

constexpr float kTickSeconds = 0.1f;
constexpr float kRestSeconds = 0.2f;
constexpr Vec3 kParkingPlace{0, -5000, 0};

Ref<SceneObject> Named(SceneObject& object, const std::string& name) {
    object.SetName(name);
    return object;
}

}  // namespace

Ref<SceneObject> ObjectPool::GetGo(const std::string& path, const std::string& name) {
    // A path not seen before gets an empty bucket here, so its first request goes on to load the
    // prefab.
    if (const Ref<SceneObject> pooled = Take(m_Pool_Dic[path], name)) {
        return pooled;
    }
    const auto prefab = ResManager::Instance().Load<Prefab>(path, name, false);
    return prefab ? &prefab->Instantiate() : nullptr;
}

void ObjectPool::ReleaseGo(PoolObjectType poolObjType, const std::string& path, const std::string& name,
                           Ref<SceneObject> gameObj) {
    // Path and name must be the ones given to GetGo, or a later GetGo will not find this object.
    if (gameObj) {
        Store(m_Pool_Dic[path], {gameObj, name, poolObjType});
    }
}

Ref<SceneObject> ObjectPool::GetGoFromPfb(Ref<SceneObject> pfbGo) {
    if (!pfbGo) {
        return nullptr;
    }
    // The name is the whole key, so templates and prefabs that are pooled here need names of their
    // own; equal names would share one bucket and each other's copies.
    const std::string name = pfbGo->Name();
    const Ref<SceneObject> pooled = Take(m_TemplatePool_Dic[name], name);
    return pooled ? pooled : Named(pfbGo->Clone(), name);
}

Ref<SceneObject> ObjectPool::GetGoFromPfb(const std::shared_ptr<Prefab>& pfbGo) {
    if (!pfbGo) {
        return nullptr;
    }
    const Ref<SceneObject> pooled = Take(m_TemplatePool_Dic[pfbGo->Name()], pfbGo->Name());
    return pooled ? pooled : Named(pfbGo->Instantiate(), pfbGo->Name());
}

void ObjectPool::ReleaseGoFromPfb(PoolObjectType poolObjType, Ref<SceneObject> gameObj) {
    if (gameObj) {
        Store(m_TemplatePool_Dic[gameObj->Name()], {gameObj, gameObj->Name(), poolObjType});
    }
}

void ObjectPool::Clear() {
    m_Pool_Dic.clear();
    m_TemplatePool_Dic.clear();
    m_DestroyPool_List.clear();
    m_DestroyTemplatePool_List.clear();
}

void ObjectPool::OnCreated() {
    Object().SetLocalPosition(kParkingPlace);
}

void ObjectPool::OnFrame() {
    m_IntervalTime += Time::DeltaTime();
    // With frames of 0.03 s the fourth one, at 0.12 s, does the work, and the entries then age by
    // that 0.12 s.
    if (m_IntervalTime <= kTickSeconds) {
        return;
    }
    m_TotalTime += m_IntervalTime;
    Age(m_Pool_Dic, m_DestroyPool_List);
    Age(m_TemplatePool_Dic, m_DestroyTemplatePool_List);
    // Age reads the interval, so it may be cleared only after both calls.
    m_IntervalTime = 0;
    DestroyAll(m_DestroyPool_List);
    DestroyAll(m_DestroyTemplatePool_List);
}

// Only once both families have aged, because the objects' hooks may come back to the pool.
void ObjectPool::DestroyAll(std::vector<Ref<SceneObject>>& expired) {
    // The exchange empties the member list before the first hook runs, so a hook that clears the
    // pool cannot disturb this loop.
    for (const Ref<SceneObject>& object : std::exchange(expired, {})) {
        if (object) {
            object->DestroyNow();
        }
    }
}

Ref<SceneObject> ObjectPool::Take(PoolInfo& bucket, const std::string& name) {
    auto& entries = bucket.m_PoolGame_Dic;
    // Store appends, so the longest released match is found first. An entry whose object was
    // destroyed elsewhere is passed over and stays until it ages out.
    const auto entry = std::find_if(entries.begin(), entries.end(), [&](const PoolObjectInfo& info) {
        return info.m_CanUse && info.m_Object && info.m_Name == name;
    });
    if (entry == entries.end()) {
        return nullptr;
    }
    const Ref<SceneObject> object = entry->m_Object;
    // Unlisted before it is switched on, so a hook that asks the pool meanwhile cannot be given
    // the same object.
    entries.erase(entry);
    EnablePoolObject(*object);
    return object;
}

void ObjectPool::Store(PoolInfo& bucket, PoolObjectInfo info) {
    DisablePoolObject(info);
    // A second release of an object replaces its entry, so one bucket cannot hand it to two
    // callers.
    std::erase_if(bucket.m_PoolGame_Dic, [&](const PoolObjectInfo& other) { return other.m_Object == info.m_Object; });
    bucket.m_PoolGame_Dic.push_back(std::move(info));
}

void ObjectPool::Age(Buckets& buckets, std::vector<Ref<SceneObject>>& expired) const {
    const auto isExpired = [this](const PoolObjectInfo& info) { return info.m_CacheTime > m_CachTimeMax; };
    for (auto& [key, bucket] : buckets) {
        for (PoolObjectInfo& info : bucket.m_PoolGame_Dic) {
            info.m_CacheTime += m_IntervalTime;
            // With ticks of 0.11 s an entry stands at 0.11 after the first, which is too little,
            // and at 0.22 after the second, which frees it.
            info.m_CanUse = info.m_CacheTime > kRestSeconds;
            if (isExpired(info)) {
                expired.push_back(info.m_Object);
            }
        }
        std::erase_if(bucket.m_PoolGame_Dic, isExpired);
    }
}

void ObjectPool::EnablePoolObject(SceneObject& object) {
    object.SetParent(nullptr, KeepPose::World);
    object.SetActive(true);
}

void ObjectPool::DisablePoolObject(PoolObjectInfo& info) {
    info.m_Object->SetActive(false);
    info.m_Object->SetParent(Object(), KeepPose::World);
    info.m_CanUse = false;
    // The clock starts anew with each release, so the half hour measures one stay in the pool and
    // not the sum of them.
    info.m_CacheTime = 0;
    info.m_ResetTime = 0;
}

}  // namespace marlune
