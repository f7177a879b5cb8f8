// Once the Vuzizi is home the Razur and the Veroz go to war together, and are asked the same things
// about it. Each answers from its own table, in which these phrases have the same names.

#pragma once

#include "game/battle/allies.h"
#include "game/comm/script.h"

namespace ovn {

/// `Ally` names the race's `Phrase` table, its `kRace`, and its story fields `kHomeVisits`,
/// `kSpaceGreetings`, `kCampaignTopic` and `kHomeTopics`.
template <typename Ally>
class CampaignAlly {
public:
    // Opens the talk with a greeting for the place and the stage of the war. The home world comes
    // first, so there the stage only affects the topics, not the greeting.
    static void Greet()
    {
        if (MetAtHome()) {
            SayNext(Ally::kHomeVisits, {Phrase::AllyWelcome, Phrase::AllyWelcomeAgain,
                                        Phrase::AllyWelcomeThird, Phrase::AllyWelcomeLast});
            // The empty phrase is 0, which matches no entry of a table that counts from 1. The
            // call therefore replies to nothing and only makes the first offers.
            AlliedHome({});
        } else if (Story.razurVerozCampaign == kMarching) {
            SayNext(Ally::kSpaceGreetings, {Phrase::Marching, Phrase::MarchingAgain});
            BeforeDudoVi({});
        } else if (WarIsOver()) {
            SayNext(Ally::kSpaceGreetings, {Phrase::Returning, Phrase::ReturningAgain});
            AfterDudoVi({});
        } else {
            // Any step that is neither kMarching nor at least kOver ends up here, such as 2 to 4.
            // Nothing is offered, so the talk ends with the greeting.
            SayNext(Ally::kSpaceGreetings, {Phrase::Fighting, Phrase::FightingAgain});
        }
    }

private:
    using Phrase = typename Ally::Phrase;

    // Steps of Story.razurVerozCampaign.
    static constexpr int kNotBegun = 0;
    static constexpr int kMarching = 1;
    static constexpr int kOver = 5;

    // During the war kHomeTopics counts the reports from the front. Afterwards it holds flags.
    static constexpr int kReports = 2;
    // The flags share their field with the count of reports, and a count of 1 would read as
    // kLossesTold. The field has to be 0 when the flags come into use.
    static constexpr int kLossesTold = 1;
    static constexpr int kAdviceGiven = 2;

    static bool WarIsOver() { return Story.razurVerozCampaign.get() >= kOver; }

    // Keeps the flags already set: 1 with 2 added gives 3.
    static void NoteTopic(int flag) { Ally::kHomeTopics.set(Ally::kHomeTopics.get() | flag); }

    static void ReportFromFront()
    {
        if (Story.razurVerozCampaign == kMarching) {
            Say(Phrase::FleetOnItsWay);
        } else {
            Say(Ally::kHomeTopics == 0 ? Phrase::FleetEngaged : Phrase::FleetWorn);
            // The first report moves the count to 1 and the second to 2, at which AlliedHome stops
            // offering the news. The report made while marching is not counted.
            Ally::kHomeTopics.advance(kReports);
        }
        // Allows one report a talk, so hearing both takes two visits.
        Disable(Phrase::NewsOfFleet);
    }

    static void GiveShips()
    {
        constexpr int kShipsGiven = 4;
        Say(Phrase::ShipsGladly);
        Story.battleFollows.clear();
        // No offer follows, so the gift ends the talk.
        GiveEscorts(Ally::kRace, kShipsGiven, Phrase::HereAreShips, Phrase::NoRoom);
    }

    // Replies to the answer just given, then offers what is left. It is the handler of its own
    // topics, so the talk comes back here until the player parts or asks for ships.
    static void AlliedHome(Phrase answer)
    {
        const bool over = WarIsOver();
        ReplyOnce(answer,
                  {{Phrase::HowAreThings, Phrase::WhatWeLost},
                   {Phrase::WhatNext, over ? Phrase::FindLocksmiths : Phrase::FetchTheBoiler},
                   {Phrase::AboutNeighbours, over ? Phrase::Comrades : Phrase::Forgiveness},
                   {Phrase::OwnSubject, Phrase::OwnSubjectTold}});
        if (answer == Phrase::HowAreThings)
            NoteTopic(kLossesTold);
        else if (answer == Phrase::WhatNext && over)
            NoteTopic(kAdviceGiven);
        else if (answer == Phrase::NewsOfFleet)
            ReportFromFront();

        const bool begun = Story.razurVerozCampaign != kNotBegun;
        // Disabling lasts for one talk only; the flag keeps the question from returning on later
        // visits.
        if (over && !Ally::kHomeTopics.has(kLossesTold))
            Offer(Phrase::HowAreThings, AlliedHome);
        if (begun && !over && Ally::kHomeTopics < kReports)
            Offer(Phrase::NewsOfFleet, AlliedHome);
        OfferEach({Phrase::WhatNext, Phrase::AboutNeighbours, Phrase::OwnSubject}, AlliedHome);
        // Ships are lent only before the campaign begins.
        if (!begun)
            Offer(Phrase::LendShips, GiveShips);
        OfferParting(Phrase::GoodbyeFriends, Phrase::FarewellFriend);
    }

    static void BeforeDudoVi(Phrase answer)
    {
        // The first talk gives the plan, and later ones say that it is unchanged.
        ReplyNextOnce(answer, Phrase::WhatIsThePlan, Ally::kCampaignTopic,
                      {Phrase::ThePlan, Phrase::PlanUnchanged});
        ReplyOnce(answer, {{Phrase::AreYouReady, Phrase::HowWeFight}});
        OfferEach({Phrase::WhatIsThePlan, Phrase::AreYouReady}, BeforeDudoVi);
        OfferParting(Phrase::GoodLuck, Phrase::OffToWar);
    }

    // Works as BeforeDudoVi does, with both topics asked once a talk and the parting always on
    // offer.
    static void AfterDudoVi(Phrase answer)
    {
        ReplyNextOnce(answer, Phrase::HowDidItGo, Ally::kCampaignTopic,
                      {Phrase::BoughtAYear, Phrase::WarRemembered});
        ReplyOnce(answer, {{Phrase::AboutTheEnemy, Phrase::TheVaZuder}});
        OfferEach({Phrase::HowDidItGo, Phrase::AboutTheEnemy}, AfterDudoVi);
        OfferParting(Phrase::GetHomeSafe, Phrase::Homeward);
    }
};

} // namespace ovn
