// Telling the story's own ship groups from ordinary patrols.

#pragma once

#include "game/state/activity.h"
#include "game/state/glob_data.h"
#include "game/state/story.h"

namespace ovn {

inline bool IsMeetingWith(StoryWord group)
{
    return GameActivity.is(ACT_SOLAR_SYSTEM) && GlobData.battle_group_ref != 0 &&
           group.get() == GlobData.battle_group_ref;
}

} // namespace ovn
