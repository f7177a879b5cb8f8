/*
 * Plays dialogue scripts without a screen and checks that what they say and offer can be shown.
 * ScriptRun acts as the Stage of a Dialogue and records the phrases, text and answers of each
 * turn. A test drives one run by hand through ScriptTest, while Explorer starts many runs, each
 * replaying a path of answer positions from the beginning. Scripts work on globals such as
 * CommData, Story and GlobData, so their code is sent to the game thread, and SavedGame puts the
 * story back between paths. CommData must be filled by init_race before content is looked up,
 * since its keys choose what is loaded.
 */
#include "support/pilot/script_explorer.h"

#include "game/adventure/calendar/game_clock.h"
#include "game/adventure/flagship/window_frame.h"
#include "game/adventure/game_structures.h"
#include "game/comm/dialogue.h"
#include "game/comm/scripts.h"
#include "game/state/activity.h"
#include "game/state/glob_data.h"
#include "libs/graphics/draw.h"
#include "libs/graphics/line_breaking.h"
#include "libs/math/random.h"

#include <algorithm>
#include <deque>
#include <map>

namespace ovn {
namespace {

constexpr std::size_t kMostSituations = 1500;
// In turns. A random walk that still has answers after this many counts as a talk without a way
// out.
constexpr std::size_t kLongestTalk = 2000;

/// Puts a queue back as it was, in its own pool.
template <typename Entry>
std::function<void()> Remember(QUEUE<Entry>& queue)
{
    // The entries are copied along with the head, tail and free list, because putting back those
    // three alone would leave changed entries in the pool. They return to the same storage, which
    // must still have room for as many as were remembered.
    return [&queue, head = queue.head, tail = queue.tail, free = queue.free_list,
            pool = std::vector(queue.pool.get(), queue.pool.get() + queue.count)] {
        std::ranges::copy(pool, queue.pool.get());
        queue.head = head;
        queue.tail = tail;
        queue.free_list = free;
    };
}

// For a queue the overload above is more specialized and is chosen instead. The variable is held
// by reference, so it must outlive the returned function, which can be called repeatedly.
template <typename Value>
std::function<void()> Remember(Value& variable)
{
    return [&variable, value = variable] { variable = value; };
}

/// What CommData names, loaded once for all runs of a script.
struct ScriptContent {
    StringTablePtr phrases = LoadStringTableInstance(CommKey("dialogue", CommData.dialogue_key));
    StringTablePtr colors = LoadStringTableInstance(CommKey("colortable"));
    OwnedFont font = LoadFontInstance(CommKey("font", CommData.font_key));
    int frameCount = LoadGraphicInstance(CommKey("graphics")).count();

    [[nodiscard]] int colorMapCount() const { return colors ? colors->count() : 0; }
};

// The first request for a dialogue key creates the entry, whose initializers read CommData and
// load the content. Later runs with that key get the same entry. The map is never destroyed, so
// references to its entries stay valid.
const ScriptContent& CurrentContent()
{
    static auto& loaded = *new std::map<std::string, ScriptContent>;
    return loaded[CommKey("dialogue", CommData.dialogue_key)];
}

// The sum is one past the last cel, so it may equal the number available: 5 cels from cel 10 are
// cels 10 to 14, and need 15.
void CheckCels(const COMM_ANIM_DESC& animation, int available)
{
    EXPECT_LE(animation.first_frame + animation.frame_count, available)
        << "for the animation from cel " << animation.first_frame << " of " << CommData.stem;
}

void CheckPortrait(const ScriptContent& content)
{
    EXPECT_TRUE(content.font) << CommData.stem;
    EXPECT_LT(CommData.colormap, content.colorMapCount()) << CommData.stem;
    CheckCels(CommData.talk, content.frameCount);
    CheckCels(CommData.transition, content.frameCount);
    for (const COMM_ANIM_DESC& animation : CommData.ambient) {
        // A palette animation steps through colour maps instead of cels, so its range is held
        // against their number.
        const bool isPalette = (animation.anim_flags & ANIM_PALETTE) != 0;
        CheckCels(animation, isPalette ? content.colorMapCount() : content.frameCount);
    }
}

/// Joined pieces make pages that the content builder has never seen.
void CheckPagesFit(std::string_view speech)
{
    const OwnedContext measuring = CreateContext();
    const ContextGuard context(measuring);
    SetContextFont(CurrentContent().font);
    while (!speech.empty()) {
        const std::string_view page = speech.substr(0, speech.find('\n'));
        // Drops the page and its newline. The last page has no newline, and without the minimum
        // one character too many would be removed.
        speech.remove_prefix(std::min(page.size() + 1, speech.size()));
        int height = 0;
        // Each pass takes one line off the rest and adds its leading, so three lines with a
        // leading of 10 make a height of 30. An empty page has no height.
        for (std::string_view rest = page; !rest.empty(); height += GetContextFontLeading())
            getLineWithinWidth(rest, CommData.text_width);
        int top = CommData.text_baseline.y;
        // Text below the baseline starts there; centred text moves up by half its height, and
        // other text by all of it, but not past the top of the window. With a baseline of 100 and
        // a height of 60, centred text starts at 70 and text above at 40.
        if (CommData.text_valign != VAlign::Below)
            top = std::max(top - height / (CommData.text_valign == VAlign::Centered ? 2 : 1), 0);
        EXPECT_LT(top + height, kPortraitHeight) << "This page is too long: " << page;
    }
}

} // namespace

/// One conversation, on the game thread.
class ScriptRun final : Stage {
public:
    // Runs the script up to its first set of answers. When the greeting or the phrases are missing
    // there is no dialogue and nothing on offer, so choose must not be called.
    explicit ScriptRun(Conversation conversation)
    {
        CommData = init_race(conversation);
        // The call to init_race may already have set this, which is what offersAttack looks at.
        // Cleared here, it tells at the end of the talk whether the script itself led to battle.
        Story.battleFollows.clear();
        if (!CommData.intro_func || !CurrentContent().phrases) {
            ADD_FAILURE() << "The script has no greeting, or no phrases.";
            return;
        }
        dialogue_.emplace(*CurrentContent().phrases, static_cast<Stage&>(*this));
        CommData.intro_func();
        finishTurn();
    }

    // Takes a position in answers, which must not be empty. What was said is cleared first, so it
    // covers the latest turn alone.
    void choose(std::size_t answer)
    {
        said.clear();
        text.clear();
        dialogue_->choose(static_cast<int>(answer));
        finishTurn();
    }

    // Keeps the order of answers, so a position found in this list can be handed to choose.
    [[nodiscard]] Phrases offered() const
    {
        Phrases phrases;
        for (const RESPONSE_ENTRY& answer : answers)
            phrases.push_back(answer.phrase);
        return phrases;
    }

    Phrases said;
    std::string text;
    std::vector<RESPONSE_ENTRY> answers;

private:
    void queuePhrase(const StringTableEntry& phrase, PhraseCallback callback) override
    {
        PhraseId id;
        // The table counts from 0 and phrase numbers from 1, so the first entry is phrase 1.
        id.number = GetStringTableIndex(&phrase) + 1;
        EXPECT_FALSE(phrase.text().empty() || phrase.soundClip.empty()) << "phrase " << id.number;
        said.push_back(id);
        text.append("\n").append(phrase.text());
        // With no speech to wait for, the callback and any posted cue run at once. The phrase is
        // recorded before them, so text that they queue lands after it.
        if (callback)
            callback();
        RunPostedCue();
    }

    void queueText(std::string_view more, std::span<const std::string_view>) override
    {
        EXPECT_FALSE(said.empty()) << "There is no page yet for '" << more << "'.";
        text += more;
    }

    void playSpeech(int) override {}

    void fadeToColorMap(int entry, TimeCount) override
    {
        EXPECT_LT(entry, CurrentContent().colorMapCount());
    }

    // Copies what the dialogue now offers. With nothing on offer the talk is over, and the closing
    // hooks run before the caller sees the result.
    void finishTurn()
    {
        answers = dialogue_->answers;
        EXPECT_EQ(dialogue_->faults, 0)
            << "A phrase is not in the table, or an answer has no room.";
        if (answers.empty())
            EndScript();
    }

    // Empty until the constructor has called init_race, because the phrase table depends on
    // CommData.
    std::optional<Dialogue> dialogue_;
};

/// All that a script may change.
struct ScriptTest::SavedGame {
    void restore() const
    {
        for (const auto& restorePart : parts)
            restorePart();
        GameActivity.set(activity);
    }

    ActivityWord activity = GameActivity.word();
    // Each part keeps its own copy from the moment the object is made, so constructing a SavedGame
    // takes the snapshot, and restore can be called any number of times.
    std::vector<std::function<void()>> parts = {
        Remember(GlobData.GameState),  Remember(GlobData.sis),
        Remember(GlobData.crew_cost),  Remember(GlobData.module_costs),
        Remember(GlobData.race_q),     Remember(GlobData.escort_q),
        Remember(GlobData.npc_ship_q), Remember(GlobData.encounter_q),
        Remember(GlobData.clock.date), Remember(GlobData.clock.event_q),
    };
};

namespace {

/// Searches breadth first, starting the talk afresh for every path, since a script's own memory
/// cannot be put back. From each new situation it also wanders on to the end.
class Explorer {
public:
    Explorer(Conversation conversation, std::function<void()> restore)
        : conversation_(conversation), restore_(std::move(restore))
    {
    }

    ScriptCoverage explore()
    {
        // The front path is followed and then dropped, while its continuations join the back, so
        // shorter paths come first. The first failure ends the search.
        for (; !paths_.empty() && !testing::Test::HasFailure(); paths_.pop_front())
            follow(paths_.front());
        // The last path has left its changes in the story.
        restore_();
        return coverage_;
    }

private:
    using Path = std::vector<std::size_t>;

    void follow(const Path& path)
    {
        // The same story and the same seed make a replayed path lead to the same situation again.
        restore_();
        const ScopedRandomSeed seed(kSeed);
        ScriptRun run(conversation_);
        // The portrait is the same for all paths, so the empty path, which comes first, checks it
        // alone.
        if (path.empty())
            CheckPortrait(CurrentContent());
        for (const std::size_t answer : path)
            run.choose(answer);
        note(run);
        if (!isNew(run))
            return;
        // Queues the path once more for each answer: with three on offer, path 0 gives 0 0, 0 1
        // and 0 2. The path given here is the deque's own front, and its reference stays valid
        // because push_back on a deque does not move elements.
        for (std::size_t answer = 0; answer < run.answers.size(); ++answer) {
            paths_.push_back(path);
            paths_.back().push_back(answer);
        }
        // The dice are not reset between paths, so the walks can differ. What comes up on the way
        // counts as covered, but adds no paths.
        for (std::size_t turn = 0; turn < kLongestTalk && !run.answers.empty(); ++turn) {
            run.choose(RandomContext_Random(dice_) % run.answers.size());
            note(run);
        }
        EXPECT_TRUE(run.answers.empty())
            << "No way out of " << testing::PrintToString(run.offered());
    }

    /// Past a limit, only answers that have never been on offer make a situation new.
    bool isNew(const ScriptRun& run)
    {
        // A set, so the same answers in another order are the same situation.
        std::set<int> offered;
        bool offersUntried = false;
        for (const PhraseId answer : run.offered()) {
            offered.insert(answer.number);
            // Every answer is inserted, even after an untried one has been found, so that none
            // looks untried later.
            offersUntried |= tried_.insert(answer.number).second;
        }
        // The situation is stored only if the first condition holds. It consists of the answers
        // and the game state together, since the same answers can lead elsewhere once the state
        // has changed.
        return (offersUntried || situations_.size() < kMostSituations) &&
               situations_.emplace(offered, GlobData.GameState).second;
    }

    void note(const ScriptRun& run)
    {
        // A speech that was met before has been measured already, and is skipped.
        if (speeches_.insert(run.text).second)
            CheckPagesFit(run.text);
        for (const Phrases& phrases : {run.said, run.offered()}) {
            for (const PhraseId phrase : phrases)
                coverage_.phrases.insert(phrase.number);
        }
        // Runs after finishTurn, so the closing hooks have had their say about a battle.
        if (run.answers.empty())
            (Story.battleFollows ? coverage_.canEndInBattle : coverage_.canEndInPeace) = true;
    }

    static constexpr std::uint32_t kSeed = 2155;

    Conversation conversation_;
    std::function<void()> restore_;
    std::deque<Path> paths_ = {Path{}};
    std::set<std::pair<std::set<int>, decltype(GlobData.GameState)>> situations_;
    std::set<int> tried_;
    std::set<std::string> speeches_;
    RandomContext dice_;
    ScriptCoverage coverage_;
};

} // namespace

void PrintTo(PhraseId phrase, std::ostream* out)
{
    *out << '#' << phrase.number;
}

ScriptTest::ScriptTest()
{
    // The structures and the clock are set up first and the snapshot is taken last, so startAgain
    // returns to this very state.
    pilot.run([] {
        InitGameStructures();
        InitGameClock();
    });
    GameActivity.set(ACT_SOLAR_SYSTEM);
    newGame_ = std::make_unique<SavedGame>();
}

// Defined here because the header only declares ScriptRun and SavedGame, and unique_ptr needs the
// full types to delete them.
ScriptTest::~ScriptTest() = default;

void ScriptTest::startAgain()
{
    newGame_->restore();
}

// Waits until the code has returned, which is why callers can pass lambdas that refer to their
// local variables.
void ScriptTest::onGameThread(const std::function<void()>& code)
{
    pilot.launch(code);
    // Some scripts take their time over a sale.
    EXPECT_TRUE(pilot.waitUntil([this] { return pilot.launchedCodeHasReturned(); }, 1000h));
}

// Leaves the story as earlier talks have made it; call startAgain first for a fresh one.
Phrases ScriptTest::hail(Conversation conversation)
{
    run_.reset();
    onGameThread([&] { run_ = std::make_unique<ScriptRun>(conversation); });
    return run_->said;
}

// Sets the encounter up without running the script. No run is left afterwards, so hail must come
// before answer or offered.
bool ScriptTest::offersAttack(Conversation conversation)
{
    run_.reset();
    onGameThread([&] { CommData = init_race(conversation); });
    return Story.battleFollows.get();
}

Phrases ScriptTest::answer(PhraseId phrase)
{
    const Phrases choices = offered();
    const auto found = std::ranges::find(choices, phrase);
    if (found == choices.end()) {
        ADD_FAILURE() << '#' << phrase.number << " is not among "
                      << testing::PrintToString(choices);
        return {};
    }
    onGameThread([&] { run_->choose(static_cast<std::size_t>(found - choices.begin())); });
    return run_->said;
}

// An answer that is not on offer fails the test and gives an empty reply, but the ones after it
// are still tried.
Phrases ScriptTest::answer(std::initializer_list<PhraseId> phrases)
{
    Phrases reply;
    for (const PhraseId phrase : phrases)
        reply = answer(phrase);
    return reply;
}

Phrases ScriptTest::offered() const
{
    return run_->offered();
}

bool ScriptTest::offers(PhraseId phrase) const
{
    return std::ranges::count(offered(), phrase) != 0;
}

std::string ScriptTest::answerText(PhraseId phrase) const
{
    const auto found = std::ranges::find(run_->answers, phrase, &RESPONSE_ENTRY::phrase);
    return found != run_->answers.end() ? found->text : "";
}

std::string ScriptTest::speechText() const
{
    return run_->text;
}

ScriptCoverage ScriptTest::explore(Conversation conversation)
{
    run_.reset();
    // Taken from the story as the test has set it up, not from the new game, so each path starts
    // there.
    const SavedGame start;
    ScriptCoverage coverage;
    onGameThread([&] { coverage = Explorer(conversation, [&] { start.restore(); }).explore(); });
    return coverage;
}

} // namespace ovn
