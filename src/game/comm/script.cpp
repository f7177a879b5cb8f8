/*
 * Turns the calls of a dialogue script into work for the current Dialogue: speech is queued on its
 * stage, and offers pile up in its answers, each with the handler to run when it is chosen. A
 * handler can queue a reply and make new offers, which is how a talk goes on. Disabled answers are
 * kept in the Dialogue, while counters passed in as story fields decide which phrase or question
 * is due. An empty PhraseId stands for nothing: helpers that find no match return it, and saying
 * or offering it has no effect.
 */
#include "game/comm/script.h"

#include "game/battle/allies.h"
#include "game/comm/dialogue.h"
#include "game/state/activity.h"
#include "game/state/glob_data.h"
#include "libs/sound/audio.h"

#include <algorithm>

namespace ovn {
namespace {

using Clips = std::vector<std::string_view>;

const StringTableEntry& EntryOf(PhraseId phrase)
{
    Dialogue& dialogue = Dialogue::current();
    if (phrase.number > dialogue.phrases.count()) {
        log_add(LogLevel::Warning, "The dialogue has no phrase %d.", phrase.number);
        ++dialogue.faults;
    }
    // Phrases count from 1 and entries from 0. The empty PhraseId would ask for entry -1, so the
    // functions that say or offer a phrase drop it first.
    return dialogue.phrases.entry(phrase.number - 1);
}

/// For a number above 0.
void AddNumberClips(Clips& clips, const NUMBER_SPEECH& words, std::size_t number)
{
    const auto add = [&](PhraseId word) { clips.emplace_back(EntryOf(word).soundClip); };
    // Each place recurses for its multiplier and leaves the remainder to the next: 12345 gives
    // units[12], thousand, units[3], hundred, and 45 is left. Thousands must come first, or the
    // hundreds would be counted as 123.
    for (const auto& [place, word] : {std::pair{1000U, words.thousand}, {100U, words.hundred}}) {
        if (number >= place) {
            AddNumberClips(clips, words, number / place);
            add(word);
            number %= place;
        }
    }
    // At most 99 is left here, so the index stays within the eight tens: 45 adds tens[2] and
    // leaves 5.
    if (number >= words.units.size()) {
        add(words.tens[number / 10 - 2]);
        number %= 10;
    }
    // A remainder of 0 is silent, so 300 ends on the word for hundred.
    if (number != 0)
        add(words.units[number]);
}

void SetFlag(int& flags, int flag, bool value)
{
    flags = value ? flags | flag : flags & ~flag;
}

} // namespace

std::string_view PhraseText(PhraseId phrase)
{
    return EntryOf(phrase).text();
}

const std::string& CaptainName()
{
    return GlobData.sis.captain_name;
}

const std::string& FlagshipName()
{
    return GlobData.sis.ship_name;
}

std::string GetAllianceName(PhraseId first)
{
    // The stored choice is the offset from the first phrase. For the captain's name it leads to
    // the words before the name, and the next phrase has those after it.
    first.number += Story.allianceName.get();
    std::string name(PhraseText(first));
    if (Story.allianceName == kAllianceNamedForCaptain) {
        ++first.number;
        name.append(CaptainName()).append(PhraseText(first));
    }
    return name;
}

bool SpeechIsMuted()
{
    return speechVolumeScale == 0.0F;
}

void NPCPhrase_cb(PhraseId phrase, PhraseCallback callback)
{
    if (phrase == PhraseId{})
        return;
    Dialogue& dialogue = Dialogue::current();
    // Only phrases that come through here are counted; names, numbers and SayOnSamePage leave the
    // count alone.
    ++dialogue.phrasesQueued;
    dialogue.stage.queuePhrase(EntryOf(phrase), callback);
}

void Say(PhraseId phrase)
{
    NPCPhrase_cb(phrase, nullptr);
}

void Say(std::string_view name)
{
    Dialogue::current().stage.queueText(name, {});
}

void SayNext(StoryField<> counter, std::initializer_list<PhraseId> phrases)
{
    // The counter's limit is the last index: three phrases give steps 0, 1 and 2, and then 2
    // again. The list must not be empty, as the limit would be -1.
    Say(std::data(phrases)[counter.advance(static_cast<int>(phrases.size()) - 1)]);
}

bool ReplyNextOnce(PhraseId answer, PhraseId topic, StoryField<> counter,
                   std::initializer_list<PhraseId> replies)
{
    if (answer != topic)
        return false;
    SayNext(counter, replies);
    // Offer now passes over the topic, so the counter moves one step a talk and not one with each
    // asking.
    Disable(topic);
    return true;
}

void SayOnSamePage(PhraseId phrase)
{
    if (phrase == PhraseId{})
        return;
    const StringTableEntry& entry = EntryOf(phrase);
    Dialogue::current().stage.queueText(entry.text(),
                                        entry.soundClip.empty() ? Clips{} : Clips{entry.soundClip});
}

void SayNumber(int number, int digits)
{
    std::string text = std::to_string(number);
    // The length test also keeps the unsigned subtraction from wrapping round. 7 with three digits
    // becomes 007; a negative number is not padded, as the zeros would land before its minus sign.
    if (number >= 0 && std::ssize(text) < digits)
        text.insert(0, static_cast<std::size_t>(digits) - text.size(), '0');

    Clips clips;
    // The voice is built from the value, not the padded text, so 007 is spoken as seven. Zero is
    // handled apart because AddNumberClips adds nothing for it.
    if (const NUMBER_SPEECH* words = CommData.number_speech) {
        if (number > 0)
            AddNumberClips(clips, *words, static_cast<std::size_t>(number));
        else
            clips.emplace_back(EntryOf(words->units.front()).soundClip);
    }
    Dialogue::current().stage.queueText(text, clips);
}

void AlienTalkSegue(int lastPhrase)
{
    Dialogue::current().stage.playSpeech(lastPhrase);
}

int PhrasesQueued()
{
    return Dialogue::current().phrasesQueued;
}

void EnableTalkingAnim(bool enabled)
{
    SetFlag(CommData.talk.anim_flags, TALK_SUPPRESSED, !enabled);
}

void EnableAmbientAnim(int index, bool enabled)
{
    SetFlag(CommData.ambient.at(static_cast<std::size_t>(index)).anim_flags, ANIM_OFF, !enabled);
}

void FadeToColorMap(int entry, TimeCount duration)
{
    Dialogue::current().stage.fadeToColorMap(entry, duration);
}

bool Offer(const Answer& answer, const Handler& handler)
{
    // During an abort nothing is offered, so the talk runs out of answers and ends.
    if (!IsEnabled(answer.phrase) || GameActivity.has(ACTF_ABORT))
        return false;
    std::vector<RESPONSE_ENTRY>& answers = Dialogue::current().answers;
    if (std::ssize(answers) == kMaxAnswers) {
        log_add(LogLevel::Warning, "There is no room for answer %d.", answer.phrase.number);
        ++Dialogue::current().faults;
        return false;
    }
    const std::string_view text = answer.text.empty() ? PhraseText(answer.phrase) : answer.text;
    answers.push_back({answer.phrase, std::string(text), handler});
    return true;
}

bool OfferEach(std::initializer_list<Answer> answers, const Handler& handler)
{
    bool offeredAny = false;
    // A short-circuiting || would stop offering after the first success.
    for (const Answer& answer : answers)
        offeredAny |= Offer(answer, handler);
    return offeredAny;
}

bool OfferFirst(std::initializer_list<Answer> answers, const Handler& handler)
{
    return Offer(FirstEnabled(answers), handler);
}

bool OfferFirst(std::initializer_list<Choice> choices)
{
    const auto* found = std::ranges::find_if(
        choices, [](const Choice& choice) { return IsEnabled(choice.answer.phrase); });
    return found != choices.end() && Offer(found->answer, found->handler);
}

void OfferTopics(std::initializer_list<Answer> topics, int leading, const Handler& handler)
{
    // With topic 2 of four leading, the order is 2, 0, 1, 3. An index outside the list leads with
    // nothing, and the loop then offers them all in their own order.
    Offer(AtStep(leading, topics), handler);
    for (int topic = 0; topic < std::ssize(topics); ++topic) {
        if (topic != leading)
            Offer(AtStep(topic, topics), handler);
    }
}

Answer AtStep(int step, std::initializer_list<Answer> chain)
{
    return step >= 0 && step < std::ssize(chain) ? std::data(chain)[step] : Answer{};
}

Answer AtStepOrLast(int step, std::initializer_list<Answer> chain)
{
    // Step 7 in a chain of three becomes 2. An empty chain gives -1, for which AtStep returns
    // none.
    return AtStep(std::min(step, static_cast<int>(chain.size()) - 1), chain);
}

Answer FirstEnabled(std::initializer_list<Answer> chain)
{
    const auto* found =
        std::ranges::find_if(chain, [](const Answer& answer) { return IsEnabled(answer.phrase); });
    return found != chain.end() ? *found : Answer{};
}

void Disable(PhraseId answer)
{
    Dialogue::current().disabled.insert(answer.number);
}

void Enable(PhraseId answer)
{
    Dialogue::current().disabled.erase(answer.number);
}

bool IsEnabled(PhraseId answer)
{
    return answer != PhraseId{} && !Dialogue::current().disabled.contains(answer.number);
}

bool Reply(PhraseId answer, std::initializer_list<Exchange> table)
{
    const auto* found = std::ranges::find(table, answer, &Exchange::answer);
    if (found == table.end())
        return false;
    Say(found->reply);
    return true;
}

bool ReplyOnce(PhraseId answer, std::initializer_list<Exchange> table)
{
    const bool replied = Reply(answer, table);
    if (replied)
        Disable(answer);
    return replied;
}

void SayReplyTo(PhraseId answer)
{
    // Without this test the empty answer would count up to 1, and the table's first phrase would
    // be said.
    if (answer == PhraseId{})
        return;
    PhraseId reply = answer;
    ++reply.number;
    Say(reply);
}

void SayReplyOnce(PhraseId answer)
{
    if (answer == PhraseId{})
        return;
    SayReplyTo(answer);
    Disable(answer);
}

Answer QuestionChain::next() const
{
    const int step = asked.get();
    return step < std::ssize(questions) ? Answer(std::data(questions)[step]) : Answer();
}

bool QuestionChain::follow(PhraseId answer) const
{
    const auto* found = std::ranges::find(questions, answer);
    if (found == questions.end())
        return false;
    // The count comes from the question's place: the third question sets it to 3, whatever it was
    // before.
    asked.set(static_cast<int>(found - questions.begin()) + 1);
    return true;
}

bool QuestionChain::reply(PhraseId answer) const
{
    if (!follow(answer))
        return false;
    SayReplyTo(answer);
    return true;
}

bool FollowChain(StoryField<> asked, PhraseId answer, std::initializer_list<Exchange> chain)
{
    if (!Reply(answer, chain))
        return false;
    // Unlike QuestionChain::follow, this adds one wherever the answer stands in the chain, so the
    // questions have to be offered in order.
    asked.add(1);
    return true;
}

bool InOuttakes()
{
    return GameActivity.is(ACT_VICTORY);
}

bool MetAtHome()
{
    return EncounterFlags.has(kMetAtHome);
}

bool MetAtSite()
{
    return EncounterFlags.has(kMetAtSite);
}

void PartInPeace(PhraseId farewell)
{
    Say(farewell);
    Story.battleFollows.clear();
}

void PartForBattle(PhraseId farewell)
{
    Say(farewell);
    Story.battleFollows.set();
}

void OfferParting(const Answer& answer, PhraseId farewell)
{
    // PartInPeace makes no new offer, which ends the talk. The farewell is captured by value
    // because the handler runs after this call has returned.
    Offer(answer, [farewell] { PartInPeace(farewell); });
}

void OfferFight(const Answer& answer, PhraseId lastWords)
{
    Offer(answer, [lastWords] { PartForBattle(lastWords); });
}

void ResetCounters(std::initializer_list<StoryField<>> counters)
{
    for (const StoryField<>& counter : counters)
        counter.clear();
}

int AddEscortsWhenHeard(Race race, int count)
{
    // Must come before the escorts are added, or they would join ahead of the words that give
    // them.
    AlienTalkSegue();
    return AddEscorts(race, count);
}

int GiveEscorts(Race race, int count, PhraseId given, PhraseId noRoom)
{
    if (FreeEscortBays() == 0) {
        Say(noRoom);
        return 0;
    }
    Say(given);
    return AddEscortsWhenHeard(race, count);
}

void ResentBattle(StoryField<Attitude> attitude, std::initializer_list<StoryField<>> counters)
{
    // A race that is already angry keeps its counters, so its greetings move on from visit to
    // visit instead of starting over.
    if (!Story.battleFollows || attitude == Attitude::Hostile || attitude == Attitude::Angry)
        return;
    attitude.set(Attitude::Angry);
    ResetCounters(counters);
}

} // namespace ovn
