// The script's side of a conversation in progress: its phrases, and the answers on offer. What the
// script says goes to a Stage, which in the game is the conversation screen.

#pragma once

#include "game/comm/script.h"
#include "libs/strings/string_table.h"

#include <set>
#include <span>

namespace ovn {

inline constexpr int kMaxAnswers = 8;

class Stage {
public:
    virtual void queuePhrase(const StringTableEntry& phrase, PhraseCallback callback) = 0;
    /// Adds to the page queued last, with any voice clips that go with it.
    virtual void queueText(std::string_view text, std::span<const std::string_view> clips) = 0;
    virtual void playSpeech(int lastPhrase) = 0;
    virtual void fadeToColorMap(int entry, TimeCount duration) = 0;

protected:
    ~Stage() = default;
};

struct RESPONSE_ENTRY {
    PhraseId phrase;
    std::string text;
    Handler handler;
};

/// The calls of script.h act on the one that exists.
class Dialogue {
public:
    Dialogue(const StringTable& table, Stage& output);
    ~Dialogue();
    Dialogue(const Dialogue&) = delete;
    Dialogue& operator=(const Dialogue&) = delete;

    static bool isRunning();
    static Dialogue& current();

    /// Withdraws all answers, and lets the script reply to one of them.
    void choose(int answer);

    const StringTable& phrases;
    Stage& stage;
    std::vector<RESPONSE_ENTRY> answers;
    std::set<int> disabled;
    int phrasesQueued = 0;
    int faults = 0; ///< Phrases that the table lacks, and answers for which there was no room.
};

/// "comm.zuz.font", for the part "font" of CommData, unless it has a key of its `own` for it.
std::string CommKey(std::string_view part, std::string_view own = {});

/// Runs the cue that was posted last, if it has not run yet, and tells whether it did.
bool RunPostedCue();

/// The script's closing hooks.
void EndScript();

} // namespace ovn
