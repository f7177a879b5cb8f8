/*
 * Keeps track of the one conversation in progress and carries the script's replies and cues. The
 * constructor registers the object that `current` hands out, so just one may exist at a time. A
 * posted cue waits in an atomic slot until the screen's loop runs it.
 */
#include "game/comm/dialogue.h"

#include "game/state/activity.h"
#include "libs/log/log.h"

#include <atomic>
#include <utility>

namespace ovn {
namespace {

Dialogue* running = nullptr;
std::atomic<PhraseCallback> postedCue = nullptr;

} // namespace

Dialogue::Dialogue(const StringTable& table, Stage& output) : phrases(table), stage(output)
{
    running = this;
    postedCue = nullptr;
}

Dialogue::~Dialogue()
{
    running = nullptr;
}

bool Dialogue::isRunning()
{
    return running != nullptr;
}

Dialogue& Dialogue::current()
{
    if (!running)
        log_fatal("A script spoke outside a conversation.");
    return *running;
}

void Dialogue::choose(int answer)
{
    // Taken out before the list is emptied, and the handler runs last, so answers that it adds are
    // kept.
    const RESPONSE_ENTRY chosen = std::move(answers[static_cast<std::size_t>(answer)]);
    answers.clear();
    phrasesQueued = 0;
    chosen.handler(chosen.phrase);
}

std::string CommKey(std::string_view part, std::string_view own)
{
    if (!own.empty())
        return std::string(own);
    return std::string("comm.").append(CommData.stem).append(".").append(part);
}

void PostCue(PhraseCallback cue)
{
    postedCue = cue;
}

bool RunPostedCue()
{
    const PhraseCallback cue = postedCue.exchange(nullptr);
    if (cue)
        cue();
    return cue != nullptr;
}

void EndScript()
{
    // An aborted or loading game skips this hook but not the second.
    if (CommData.post_enc_func && !GameActivity.has(ACTF_ABORT | ACTF_LOAD))
        CommData.post_enc_func();
    if (CommData.uninit_comm_func)
        CommData.uninit_comm_func();
}

} // namespace ovn
