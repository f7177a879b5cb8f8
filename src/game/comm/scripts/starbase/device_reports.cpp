// What Doorstep's workshop makes of the devices that the player brings home.

#include "game/comm/scripts/starbase/business.h"

#include <vector>

namespace ovn::starbase {
namespace {

using enum Phrase;

// A line about one device, with the action that keeps it from being reported again. The action is
// stored because devices record this in different ways.
struct Report {
    Phrase phrase;
    bool isNew;
    std::function<void()> markDiscussed;
};

Report On(Phrase phrase, bool isAboard, StoryFlag discussed)
{
    // The flag is captured by value, as the report is used long after this call has ended.
    return {phrase, isAboard && !discussed, [discussed] { discussed.set(); }};
}

Report On(Phrase phrase, StoryFlag aboard, StoryFlag discussed)
{
    return On(phrase, aboard.get(), discussed);
}

Report OnVuzizi(Phrase phrase, VuziziStage stage)
{
    // The four stages share one flag for having been discussed. The stage has one value at a time,
    // so at most one of these reports is new.
    return On(phrase, Story.vuziziStage == stage, Story.vuziziDiscussed);
}

/// One shell is much like another.
Report OnEggshells()
{
    // All three bits are set whichever shell is aboard. The test above them asks for 0, so shells
    // found later bring no second report.
    constexpr int kAllThree = 0b111;
    const bool isAboard =
        Story.firstEggshellAboard || Story.secondEggshellAboard || Story.thirdEggshellAboard;
    return {AboutEggshell, isAboard && Story.eggshellsDiscussed == 0,
            [] { Story.eggshellsDiscussed.set(kAllThree); }};
}

std::vector<Report> NewReports()
{
    std::vector<Report> reports = {
        On(AboutPocketDoor, Story.pocketDoorAboard, Story.pocketDoorDiscussed),
        On(AboutPolly, Story.pollyAboard, Story.pollyDiscussed),
        On(AboutBoiler, Story.boilerAboard, Story.boilerDiscussed),
        On(AboutPilotLight, Story.pilotLightAboard, Story.pilotLightDiscussed),
        On(AboutInfuser, Story.infuserAboard, Story.infuserDiscussed),
        On(AboutHelix, Story.helixAboard, Story.helixDiscussed),
        On(AboutSpindle, Story.spindleAboard, Story.spindleDiscussed),
        OnVuzizi(AboutBrokenVuzizi, VuziziStage::Broken),
        OnVuzizi(AboutPatchedVuzizi, VuziziStage::Patched),
        OnVuzizi(AboutMendedVuzizi, VuziziStage::Mended),
        OnVuzizi(AboutPerfectVuzizi, VuziziStage::Perfect),
        On(AboutTapers, Story.tapersAboard, Story.tapersDiscussed),
        On(AboutDovedHailer, Story.dovedHailerAboard, Story.dovedHailerDiscussed),
        On(AboutErudavHailer, Story.erudavHailerAboard, Story.erudavHailerDiscussed),
        On(AboutWadding, Story.waddingAboard, Story.waddingDiscussed),
        OnEggshells(),
        On(AboutVaultTicket, Story.vaultTicketAboard, Story.vaultTicketDiscussed),
        On(AboutHearthrug, Story.hearthrugAboard, Story.hearthrugDiscussed),
        On(AboutStopCode, Story.stopCodeKnown, Story.stopCodeDiscussed),
        On(AboutHinge, Story.hingeAboard, Story.hingeDiscussed),
        On(AboutGoldStar, Story.goldStarAboard, Story.goldStarDiscussed),
        On(AboutLoyaltyCard, Story.loyaltyCardAboard, Story.loyaltyCardDiscussed),
    };
    // The order of the list above is the order in which she reports, and it is kept here.
    std::erase_if(reports, [](const Report& report) { return !report.isNew; });
    return reports;
}

/// The workshop's recording is played, so she keeps her own mouth shut.
void PlayWithRecording(int recording)
{
    // Segues count phrases from the start of the queue. With WorkshopReports, AboutHearthrug and
    // the recording queued, the recording is 3: two phrases are spoken with her mouth moving, the
    // third with it still, and the rest as usual.
    AlienTalkSegue(recording - 1);
    EnableTalkingAnim(false);
    AlienTalkSegue(recording);
    EnableTalkingAnim(true);
    AlienTalkSegue();
}

} // namespace

bool HasDevicesToDiscuss()
{
    return !NewReports().empty();
}

void DiscussDevices()
{
    int recording = 0;
    Say(WorkshopReports);
    // The list is made once, before the loop, so marking a report as discussed doesn't disturb
    // those that follow.
    for (const Report& report : NewReports()) {
        // WorkshopReports is the one phrase in the queue before the first device, so the link is
        // said only from the second device on.
        if (PhrasesQueued() > 1)
            Say(NextDevice);
        Say(report.phrase);
        report.markDiscussed();
        if (report.phrase == AboutHearthrug) {
            Say(HearthrugRecording);
            // The length of the queue just after the recording is added is also the recording's
            // place in it.
            recording = PhrasesQueued();
        }
    }
    Say(EndOfReports);
    // The closing phrase is queued before anything is played, so that the last segue covers it
    // too.
    if (recording != 0)
        PlayWithRecording(recording);
}

} // namespace ovn::starbase
