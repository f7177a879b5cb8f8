/*
 * Runs the functions that conversations are written with against a table of numbered phrases, and
 * checks what is said and which answers are on offer. The fixture is itself the Stage, so text and
 * clips end up in two strings instead of on a screen. Phrase numbers count from 1, and phrase 5
 * reads "[5]", so an expected string names the phrases used and their order.
 */
#include "game/comm/dialogue.h"
#include "game/comm/script.h"
#include "game/state/activity.h"
#include "game/state/glob_data.h"

#include <gtest/gtest.h>

namespace ovn {
namespace {

enum class Phrase {};

/// Each phrase's text and clip are its number in brackets.
std::vector<StringTableEntry> NumberedPhrases()
{
    std::vector<StringTableEntry> entries(40);
    int number = 0;
    for (StringTableEntry& entry : entries)
        entry.data = entry.soundClip = '[' + std::to_string(++number) + ']';
    return entries;
}

// Functions such as SayNumber and Offer are given no dialogue and work on the one that the fixture
// holds. The table is declared before the dialogue, which is built from it. InitGlobData resets
// the story for each case, so counters start at zero.
class ScriptWords : public testing::Test, protected Stage {
protected:
    ScriptWords() { InitGlobData(); }

    void queuePhrase(const StringTableEntry& phrase, PhraseCallback) override
    {
        written += phrase.text();
    }
    void queueText(std::string_view text, std::span<const std::string_view> clips) override
    {
        written += text;
        for (const std::string_view clip : clips)
            spoken += clip;
    }
    void playSpeech(int) override {}
    void fadeToColorMap(int, TimeCount) override {}

    std::string written;
    std::string spoken;
    StringTable table{NumberedPhrases()};
    Dialogue dialogue{table, *this};
};

TEST_F(ScriptWords, NumbersArePutTogetherFromWords)
{
    // 1 to 19 are their own phrases, 20 is zero, and 22 to 29 are the tens.
    NUMBER_SPEECH words{
        .units = {Phrase{20}}, .tens = {}, .hundred = Phrase{30}, .thousand = Phrase{31}};
    for (int i = 1; i < 20; ++i)
        words.units[i] = Phrase{i};
    // The tens begin at twenty, so 65000 uses entry 6 - 2 = 4, phrase 26, then 5 and the word for
    // thousand. Empty places are skipped: 1205 has no word for its tens.
    for (int i = 0; i < 8; ++i)
        words.tens[i] = Phrase{22 + i};
    CommData.number_speech = &words;

    for (const auto& [number, clips] : {std::pair{0, "[20]"},
                                        {19, "[19]"},
                                        {40, "[24]"},
                                        {1205, "[1][31][2][30][5]"},
                                        {65000, "[26][5][31]"}}) {
        spoken.clear();
        SayNumber(number);
        EXPECT_EQ(spoken, clips) << number;
    }

    // Without number words the digits themselves are used, padded with zeros to the width asked
    // for. The reset also keeps CommData from pointing at a local that is about to go.
    CommData.number_speech = nullptr;
    written = spoken = "";
    SayNumber(43, 3);
    EXPECT_EQ(written + spoken, "043");
}

// The stored number is added to the phrase given, 10 + 2 = 12. The variant named for the captain
// is put together from phrases 13 and 14 with the name between them, here one of 5000 characters.
TEST_F(ScriptWords, AllianceNamesOfAnyLengthAreBuilt)
{
    Story.allianceName.set(2);
    EXPECT_EQ(GetAllianceName(Phrase{10}), "[12]");
    Story.allianceName.set(kAllianceNamedForCaptain);
    GlobData.sis.captain_name.assign(5000, 'x');
    EXPECT_EQ(Compose(Phrase{1}, GetAllianceName(Phrase{10})).text,
              "[1][13]" + CaptainName() + "[14]");
}

TEST_F(ScriptWords, NoAnswerIsTakenBeyondTheEighthOrDuringAnAbort)
{
    GameActivity.raise(ACTF_ABORT);
    EXPECT_FALSE(Offer(Phrase{1}, [] {}));
    GameActivity.clear(ACTF_ABORT);
    // Eight answers still fit, so the one refused during the abort took up no place.
    for (int i = 1; i <= kMaxAnswers + 1; ++i)
        EXPECT_EQ(Offer(Phrase{i}, [] {}), i <= kMaxAnswers);
}

// A reply is the phrase after its question, so 7 is answered by 8. Asking 7 moves the counter to
// 2, past 5 as well, and after the last question the counter is 3 and there is no next phrase.
TEST_F(ScriptWords, AChainOffersItsNextQuestionAndEachReplyFollowsItsQuestion)
{
    const QuestionChain chain{Story.videziPortalTopic, {Phrase{5}, Phrase{7}, Phrase{9}}};
    EXPECT_EQ(chain.next().phrase, PhraseId(Phrase{5}));
    EXPECT_FALSE(chain.reply(Phrase{6})) << "A reply is not one of the questions.";
    EXPECT_TRUE(chain.reply(Phrase{7}));
    EXPECT_EQ(written, "[8]");
    EXPECT_EQ(chain.next().phrase, PhraseId(Phrase{9})) << "It moves past the one asked.";
    EXPECT_TRUE(chain.follow(Phrase{9}));
    EXPECT_EQ(written, "[8]") << "Following says nothing.";
    EXPECT_EQ(chain.next().phrase, PhraseId{});
    EXPECT_EQ(Story.videziPortalTopic.get(), 3);

    written.clear();
    SayReplyOnce(PhraseId{});
    SayReplyOnce(Phrase{3});
    EXPECT_EQ(written, "[4]");
    EXPECT_FALSE(IsEnabled(Phrase{3}));
}

TEST_F(ScriptWords, ATopicRepliesFromItsCounterOnceATalkAndAChainCanStayAtItsLast)
{
    // A handle on the stored counter, not a copy of its value: the replies below move it and it
    // reads the change.
    const auto counter = Story.zuzFirstTopic;
    EXPECT_FALSE(ReplyNextOnce(Phrase{2}, Phrase{3}, counter, {Phrase{10}, Phrase{11}}));
    EXPECT_EQ(written, "");
    EXPECT_TRUE(IsEnabled(Phrase{3}));
    // The counter stops at the last reply, index 1, so the third talk repeats "[11]". The question
    // is disabled after each reply, which is why it has to be enabled again here.
    for (const char* reply : {"[10]", "[11]", "[11]"}) {
        written.clear();
        Enable(Phrase{3}); // A talk of its own.
        EXPECT_TRUE(ReplyNextOnce(Phrase{3}, Phrase{3}, counter, {Phrase{10}, Phrase{11}}));
        EXPECT_EQ(written, reply);
        EXPECT_FALSE(IsEnabled(Phrase{3}));
    }
    EXPECT_EQ(counter.get(), 1);

    const auto at = [](int step) { return AtStepOrLast(step, {Phrase{5}, Phrase{7}}).phrase; };
    EXPECT_EQ(at(0), PhraseId(Phrase{5}));
    EXPECT_EQ(at(1), PhraseId(Phrase{7}));
    EXPECT_EQ(at(4), PhraseId(Phrase{7}));
    // Past the end AtStep gives no phrase, where AtStepOrLast stays on the last one.
    EXPECT_EQ(AtStep(4, {Phrase{5}, Phrase{7}}).phrase, PhraseId{});
}

// Only one choice is added, even when several are enabled. Running the handler shows that it
// belongs to the phrase offered, not to the first in the list.
TEST_F(ScriptWords, TheFirstEnabledChoiceIsOfferedWithItsOwnHandler)
{
    int taken = 0;
    const auto offer = [&] {
        return OfferFirst({{Phrase{1}, [&] { taken = 1; }}, {Phrase{2}, [&] { taken = 2; }}});
    };
    Disable(Phrase{1});
    EXPECT_TRUE(offer());
    ASSERT_EQ(dialogue.answers.size(), 1U);
    EXPECT_EQ(dialogue.answers[0].phrase, PhraseId(Phrase{2}));
    dialogue.answers[0].handler(Phrase{2});
    EXPECT_EQ(taken, 2);

    // The earlier answer has to go first, or the list could not show that nothing was added.
    dialogue.answers.clear();
    Disable(Phrase{2});
    EXPECT_FALSE(offer());
    EXPECT_TRUE(dialogue.answers.empty());
}

} // namespace
} // namespace ovn
