// The chapters of the diary's story, one for each sea area.
#pragma once

#include "data/tables/RecordFiles.h"

namespace marlune {

struct StoryBaseInfo {
    static constexpr std::string_view kTypeName = "StoryBaseInfo";

    struct Story {
        static constexpr std::string_view kTypeName = "StoryBaseInfo+Story";

        int Id = 0;
        std::string Name;
        std::string Introduction;

        void ListFields(FieldList& fields);
    };

    int ChapterId = 0;
    std::string ChapterName;
    std::vector<Story> StoryList;

    // The last story with that id, or null.
    const Story* GetStory(int id) const;
    void ListFields(FieldList& fields);
};

class DiaryData {
public:
    explicit DiaryData(DataSource source = DataSource::PersistentFirst);

    std::shared_ptr<const StoryBaseInfo> GetStoryBaseInfo(int chapterId);
    std::shared_ptr<StoryBaseInfo> ReadStoryBaseInfo(int chapterId) const;
    void SaveStoryBaseInfo(const StoryBaseInfo& record) const;

private:
    RecordFiles<StoryBaseInfo> storyDic;
};

}  // namespace marlune
