// The words in which dialogue scripts are written. docs/conversations.md shows how they are used.

#pragma once

#include "game/comm/descriptor.h"
#include "game/state/race.h"
#include "game/state/story.h"

#include <array>
#include <concepts>
#include <functional>
#include <initializer_list>
#include <string>
#include <type_traits>

namespace ovn {

template <typename Type>
concept PhraseEnum = std::is_enum_v<Type>;

/// An entry of the script's dialogue table, from 1. `{}` is none: it is neither said nor offered.
struct PhraseId {
    int number = 0;

    constexpr PhraseId() = default;
    constexpr PhraseId(PhraseEnum auto phrase) : number(static_cast<int>(phrase)) {}

    constexpr bool operator==(const PhraseId&) const = default;
};

/// The phrase that is `steps` further down the table.
template <PhraseEnum Phrase>
constexpr Phrase After(Phrase first, int steps = 1)
{
    return static_cast<Phrase>(static_cast<int>(first) + steps);
}

std::string_view PhraseText(PhraseId phrase);

// ---- Names

const std::string& CaptainName();
const std::string& FlagshipName();

/// What the player has called the alliance. Five phrases from `first` hold the three whole names,
/// then the words before and after the captain's name.
std::string GetAllianceName(PhraseId first);

/// A voice cannot say the player's names, so some scripts only use them while speech is muted.
bool SpeechIsMuted();

// ---- The alien's speech

/// Queues a phrase, which begins a new subtitle page.
void Say(PhraseId phrase);

/// Adds a name to the page queued last. The next phrase begins a page of its own.
void Say(std::string_view name);

/// `Say(Phrase::Welcome, CaptainName(), ".", Phrase::SitDown)`
template <typename First, typename Second, typename... More>
void Say(const First& first, const Second& second, const More&... more)
{
    Say(first);
    Say(second, more...);
}

/// Says the phrase for the counter's step, and moves the counter on. It stays at the last.
void SayNext(StoryField<> counter, std::initializer_list<PhraseId> phrases);

/// A topic asked once a talk, whose reply moves on from talk to talk: if `answer` is `topic`, says
/// the counter's reply as SayNext does and disables the topic. Tells whether it was the topic.
bool ReplyNextOnce(PhraseId answer, PhraseId topic, StoryField<> counter,
                   std::initializer_list<PhraseId> replies);

/// Adds a phrase, and its voice, to the page queued last.
void SayOnSamePage(PhraseId phrase);

/// Adds a number to the page queued last, padded with zeros to `digits`. For a race with number
/// speech, the next phrase stays on that page too.
void SayNumber(int number, int digits = 1);

/// The words from which a race's voice puts numbers together.
struct NUMBER_SPEECH {
    std::array<PhraseId, 20> units; ///< Zero to nineteen.
    std::array<PhraseId, 8> tens;   ///< Twenty to ninety.
    PhraseId hundred;
    PhraseId thousand;
};

using PhraseCallback = void (*)();

/// `callback` runs whenever one of the phrase's pages begins, on any thread.
void NPCPhrase_cb(PhraseId phrase, PhraseCallback callback);

/// Has the game thread run `cue` before it next draws. Any thread may call this.
void PostCue(PhraseCallback cue);

/// Says a phrase, and runs `Cue` on the game thread whenever one of its pages begins, so that it
/// may change CommData: `SayWithCue<SelectVav>(Phrase::Hello)`.
template <PhraseCallback Cue>
void SayWithCue(PhraseId phrase)
{
    NPCPhrase_cb(phrase, [] { PostCue(Cue); });
}

// ---- Staging

inline constexpr int kWholeSpeech = 0xFFFF;

/// Plays the queued speech now, up to the end of its `lastPhrase`-th phrase. Once the end has been
/// played, whatever else is said before the next answer is only heard in a replay.
void AlienTalkSegue(int lastPhrase = kWholeSpeech);

/// How many phrases have been queued since the last answer.
int PhrasesQueued();

void EnableTalkingAnim(bool enabled);
void EnableAmbientAnim(int index, bool enabled);

/// Cross-fades the portrait to an entry of its colour table.
void FadeToColorMap(int entry, TimeCount duration = kOneSecond / 2);

// ---- The player's answers

/// Something that the player may say: a phrase, or a text made by Compose.
struct Answer {
    PhraseId phrase;
    std::string text; ///< Empty for the phrase's own.

    Answer() = default;
    Answer(PhraseId id) : phrase(id) {}
    Answer(PhraseEnum auto id) : phrase(id) {}
};

/// An answer of phrases and names, known by its first phrase:
/// `Compose(Phrase::IAm, CaptainName(), Phrase::IAmEnd)`.
template <typename... Pieces>
Answer Compose(PhraseId first, const Pieces&... pieces)
{
    Answer answer(first);
    answer.text = PhraseText(first);
    const auto append = [&](const auto& piece) {
        if constexpr (std::convertible_to<decltype(piece), PhraseId>)
            answer.text += PhraseText(piece);
        else
            answer.text += piece;
    };
    (append(pieces), ...);
    return answer;
}

/// What follows an answer: a function that takes the chosen phrase, or anything callable that
/// takes nothing.
class Handler {
public:
    template <PhraseEnum Phrase>
    Handler(void (*function)(Phrase))
        : call_([function](PhraseId chosen) { function(static_cast<Phrase>(chosen.number)); })
    {
    }

    template <std::invocable Function>
    Handler(Function function) : call_([function](PhraseId) { function(); })
    {
    }

    void operator()(PhraseId chosen) const { call_(chosen); }

private:
    std::function<void(PhraseId)> call_;
};

/// Offers an answer unless it is disabled or none, and tells whether it did. The conversation ends
/// when nothing is on offer.
bool Offer(const Answer& answer, const Handler& handler);

/// Offers each of them. False if all were disabled.
bool OfferEach(std::initializer_list<Answer> answers, const Handler& handler);

/// Offers the first that is still enabled, if there is one.
bool OfferFirst(std::initializer_list<Answer> answers, const Handler& handler);

struct Choice {
    Answer answer;
    Handler handler;
};

/// The same for answers that lead on in different ways: `OfferFirst({{Regret, Angry}, {Sorry,
/// Forgive}})` offers the apology once the regret has been spoken.
bool OfferFirst(std::initializer_list<Choice> choices);

/// Offers one answer a topic, with the topic just spoken of (an index) at the top.
void OfferTopics(std::initializer_list<Answer> topics, int leading, const Handler& handler);

/// A chain of questions: the one for `step`, or none when the chain has run out.
Answer AtStep(int step, std::initializer_list<Answer> chain);

/// The same, but a step past the end stays at the last question, which is asked on every visit.
Answer AtStepOrLast(int step, std::initializer_list<Answer> chain);

/// The first that is still enabled, or none.
Answer FirstEnabled(std::initializer_list<Answer> chain);

// An answer stays disabled for the rest of the conversation.
void Disable(PhraseId answer);
void Enable(PhraseId answer);
bool IsEnabled(PhraseId answer);

struct Exchange {
    PhraseId answer;
    PhraseId reply;
};

/// Says the reply that the table has for the answer. False if it has none.
bool Reply(PhraseId answer, std::initializer_list<Exchange> table);

/// The same, and the answer is then disabled: a topic that is asked once.
bool ReplyOnce(PhraseId answer, std::initializer_list<Exchange> table);

/// For a table in which a reply comes right after its answer: says it. None has no reply.
void SayReplyTo(PhraseId answer);

/// The same, and the answer is then disabled.
void SayReplyOnce(PhraseId answer);

/// Questions that are asked one after another, over any number of visits. Only the next is
/// offered, and none once all have been asked.
struct QuestionChain {
    StoryField<> asked; ///< How many have been.
    std::initializer_list<PhraseId> questions;

    [[nodiscard]] Answer next() const;

    /// Moves the chain past `answer` if it is one of the questions, and tells whether it was.
    bool follow(PhraseId answer) const;

    /// The same, and says the reply, which comes right after its question in the table.
    bool reply(PhraseId answer) const;
};

/// Says the reply to a question of a chain, and moves the chain on by one. False for any other
/// answer.
bool FollowChain(StoryField<> asked, PhraseId answer, std::initializer_list<Exchange> chain);

// ---- The encounter

/// The ending's out-takes run the scripts once more, each for a parting line.
bool InOuttakes();

/// At the race's home world, or at its special site.
bool MetAtHome();
bool MetAtSite();

/// Says a last phrase, and settles whether a battle follows.
void PartInPeace(PhraseId farewell);
void PartForBattle(PhraseId farewell);

/// Offers an answer that ends the conversation with a last phrase.
void OfferParting(const Answer& answer, PhraseId farewell);
void OfferFight(const Answer& answer, PhraseId lastWords);

/// Sets each counter back to its first step.
void ResetCounters(std::initializer_list<StoryField<>> counters);

/// Has `count` escorts of the race join once the speech queued so far has been heard, so that
/// they arrive on the words that give them. Tells how many joined.
int AddEscortsWhenHeard(Race race, int count);

/// Says `given` and has the escorts join when it has been heard, or says `noRoom` if no escort bay
/// is free. Tells how many joined.
int GiveEscorts(Race race, int count, PhraseId given, PhraseId noRoom);

/// After a battle a race is angry, unless it is hostile for good. Its greeting counters start
/// again when that is news.
void ResentBattle(StoryField<Attitude> attitude, std::initializer_list<StoryField<>> counters);

} // namespace ovn
