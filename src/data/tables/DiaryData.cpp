/*
 * Serves the story chapters by passing each lookup, read and save to one record store keyed by
 * ChapterId, and finds a single story inside a loaded chapter.
 */
#include "data/tables/DiaryData.h"

#include "data/storage/DataPath.h"
#include "data/storage/RecordFields.h"

namespace marlune {

void StoryBaseInfo::Story::ListFields(FieldList& fields) {
    MARLUNE_FIELDS(fields, Id, Name, Introduction);
}

void StoryBaseInfo::ListFields(FieldList& fields) {
    MARLUNE_FIELDS(fields, ChapterId, ChapterName, StoryList);
}

const StoryBaseInfo::Story* StoryBaseInfo::GetStory(int id) const {
    // The search runs from the back, so with ids 1, 2, 2 the last entry wins. The pointer leads
    // into StoryList, so it lasts only while the chapter does.
    const auto found = std::ranges::find(StoryList.rbegin(), StoryList.rend(), id, &Story::Id);
    return found == StoryList.rend() ? nullptr : &*found;
}

DiaryData::DiaryData(DataSource source) : storyDic(source, DataPath::STORY_BSAE_INFO_JSON, &StoryBaseInfo::ChapterId) {}

std::shared_ptr<const StoryBaseInfo> DiaryData::GetStoryBaseInfo(int chapterId) {
    return storyDic.Get(chapterId);
}

std::shared_ptr<StoryBaseInfo> DiaryData::ReadStoryBaseInfo(int chapterId) const {
    return storyDic.Read(chapterId);
}

void DiaryData::SaveStoryBaseInfo(const StoryBaseInfo& record) const {
    storyDic.Save(record, record.ChapterId);
}

}  // namespace marlune
