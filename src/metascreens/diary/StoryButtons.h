// The five buttons of a story page, each of which opens one entry of the chapter.
#pragma once

#include <algorithm>
#include <string_view>

#include "data/player/UserAllDiaryData.h"
#include "data/tables/DiaryData.h"

namespace marlune {

struct StoryButton {
    const char* name;
    const char* path;
    int entry;
    bool UserStoryInfo::*isUnlocked;
    // Only the chapter's three actions, which are numbered from 1, can be new.
    int number = 0;
    bool UserStoryInfo::*isNew = nullptr;

    bool IsAction() const { return number != 0; }
};

inline constexpr StoryButton kStoryButtons[] = {
    {"Icon", "Frame/Icon", 1, &UserStoryInfo::actionUnlock},
    {"Introduction", "Introduction", 3, &UserStoryInfo::actionUnlock},
    {"Button1", "Action/1/Button1", 4, &UserStoryInfo::action1Unlock, 1, &UserStoryInfo::action1New},
    {"Button2", "Action/2/Button2", 5, &UserStoryInfo::action2Unlock, 2, &UserStoryInfo::action2New},
    {"Button3", "Action/3/Button3", 6, &UserStoryInfo::action3Unlock, 3, &UserStoryInfo::action3New},
};

// Null for any other name.
inline const StoryButton* FindStoryButton(std::string_view name) {
    const auto found = std::ranges::find(kStoryButtons, name, &StoryButton::name);
    return found == std::end(kStoryButtons) ? nullptr : found;
}

// An entry that the chapter lacks is blank.
inline StoryBaseInfo::Story StoryEntry(const StoryBaseInfo& chapter, int id) {
    const StoryBaseInfo::Story* entry = chapter.GetStory(id);
    return entry != nullptr ? *entry : StoryBaseInfo::Story();
}

}  // namespace marlune
