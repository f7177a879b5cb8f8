// The pilot's moves on the conversation screen.

#pragma once

#include "game/comm/descriptor.h"
#include "game/comm/dialogue.h"
#include "game/comm/screen.h"
#include "libs/sound/track_player.h"
#include "support/pilot/pilot.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>

namespace ovn {

/// Skips the speech, until there is an answer to choose.
inline void WaitForAnswers(Pilot& pilot)
{
    while (pilot.waitUntil([] { return HighlightedAnswer() || PlayingTrack() != 0; })) {
        if (HighlightedAnswer())
            return;
        pilot.tap(kCancel);
    }
    FAIL() << "No answers were offered.";
}

/// The answers on offer, for a report.
inline std::string OfferedNumbers()
{
    std::string numbers;
    for (const RESPONSE_ENTRY& answer : Dialogue::current().answers)
        numbers += (numbers.empty() ? "" : ", ") + std::to_string(answer.phrase.number);
    return numbers;
}

/// Chooses each in its turn, by the keys.
inline void GiveAnswers(Pilot& pilot, std::initializer_list<PhraseId> phrases)
{
    for (const PhraseId phrase : phrases) {
        ASSERT_NO_FATAL_FAILURE(WaitForAnswers(pilot));
        const auto& answers = Dialogue::current().answers;
        const auto wanted = std::ranges::find(answers, phrase, &RESPONSE_ENTRY::phrase);
        ASSERT_TRUE(wanted != answers.end())
            << "Answer " << phrase.number << " is not on offer; " << OfferedNumbers() << " are.";
        while (HighlightedAnswer() != wanted - answers.begin())
            pilot.tap(kDown);
        pilot.tap(kSelect);
    }
}

/// Listens to the last words, until the screen has closed.
inline void WaitForParting(Pilot& pilot)
{
    EXPECT_TRUE(pilot.waitUntil([] { return !Dialogue::isRunning(); }, 10min));
}

/// Whether the conversation with `stem` is on the screen.
inline bool IsTalking(std::string_view stem)
{
    return Dialogue::isRunning() && CommData.stem == stem;
}

/// Gives the last answer on offer, which as a rule is the way out, until the screen has closed or
/// another conversation has begun.
inline void TakeLeave(Pilot& pilot)
{
    const std::string stem(Dialogue::isRunning() ? CommData.stem : "");
    const auto isThisTalk = [&] { return Dialogue::isRunning() && CommData.stem == stem; };
    while (pilot.waitUntil([&] { return HighlightedAnswer() || !isThisTalk(); }, 10min) &&
           isThisTalk())
        GiveAnswers(pilot, {Dialogue::current().answers.back().phrase});
}

} // namespace ovn
