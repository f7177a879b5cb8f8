#include "game/fleetmelee/melee_setup.h"
#include "game/fleetmelee/team_files.h"

#include <gtest/gtest.h>

#include <deque>

namespace ovn {
namespace {

/// Two machines that number the teams alike, with the packets still on their way to each.
class Pair {
public:
    Pair()
    {
        for (int machine = 0; machine < 2; ++machine)
            setups_[machine].bootstrapSyncTeam(machine);
        settle();
    }

    void edit(int machine, MeleeShip value)
    {
        setups_[machine].setShip(0, 0, value);
        setups_[machine].setTeamName(0, std::to_string(value));
    }

    /// A slot's packet and a name's. False when nothing is on its way.
    bool deliver(int machine)
    {
        const bool any = !inboxes_[machine].empty();
        for (int packet = 0; packet < 2 && !inboxes_[machine].empty(); ++packet) {
            inboxes_[machine].front()();
            inboxes_[machine].pop_front();
        }
        return any;
    }

    void settle()
    {
        for (int round = 0; deliver(0) || deliver(1); ++round)
            ASSERT_LT(round, 100) << "the answers never end";
    }

    [[nodiscard]] const MeleeTeam& team(int machine) const { return setups_[machine].team(0); }

private:
    MeleeSetup::Outbox outboxTo(int machine)
    {
        return {.sendShips =
                    [this, machine](int team, std::span<const FleetEntry> ships) {
                        for (const FleetEntry entry : ships)
                            inboxes_[machine].push_back(
                                [=, this] { setups_[machine].receiveShip(team, entry); });
                    },
                .sendName =
                    [this, machine](int team, std::string_view name) {
                        inboxes_[machine].push_back([=, this, text = std::string(name)] {
                            setups_[machine].receiveTeamName(team, text);
                        });
                    }};
    }

    std::array<std::deque<std::function<void()>>, 2> inboxes_;
    std::array<MeleeSetup, 2> setups_{MeleeSetup(outboxTo(1)), MeleeSetup(outboxTo(0))};
};

TEST(MeleeSetup, EveryInterleavingOfEditsAndDeliveriesEndsWithEqualTeams)
{
    // Each of six steps is one of: either machine sets one of two values, or takes a delivery.
    constexpr int kScripts = 6 * 6 * 6 * 6 * 6 * 6;
    for (int script = 0; script < kScripts; ++script) {
        Pair pair;
        for (int rest = script + kScripts; rest > 1; rest /= 6) {
            const int machine = rest % 2;
            if (const int action = rest % 6 / 2; action == 2)
                pair.deliver(machine);
            else
                pair.edit(machine, static_cast<MeleeShip>(action));
        }
        pair.settle();
        ASSERT_EQ(pair.team(0), pair.team(1)) << script;

        // An answer that was still expected would hold one of these back.
        for (int machine = 0; machine < 2; ++machine) {
            pair.edit(machine, static_cast<MeleeShip>(7 + machine));
            pair.settle();
            ASSERT_EQ(pair.team(1 - machine).ships[0], 7 + machine) << script;
        }
    }
}

TEST(MeleeSetup, WhenEditsCrossThePersonWhoDoesNotPlayTheTeamWins)
{
    Pair pair;
    pair.edit(0, 3);
    pair.edit(1, 4);
    pair.settle();
    EXPECT_EQ(pair.team(0), MeleeTeam("4", {4}));
}

TEST(TeamFiles, AStoredTeamIsReadWithinItsSixtyNineBytes)
{
    const std::string name(40, 'n');
    std::vector<std::uint8_t> bytes = {0, 24, 25, 254, 255};
    bytes.resize(TEAM_SLOTS, TEAM_SLOT_EMPTY);
    bytes.insert(bytes.end(), name.begin(), name.end());
    bytes.resize(69, 0);
    bytes.push_back(7); // The next team's first byte.

    ByteReader whole(bytes);
    const std::optional<MeleeTeam> team = MeleeTeam_deserialize(whole);
    ASSERT_TRUE(team);
    EXPECT_EQ(*team, MeleeTeam(std::string(30, 'n'), {0, 24}));
    EXPECT_EQ(whole.remaining(), 1u);

    ByteReader cut(ByteSpan(bytes).first(68));
    EXPECT_FALSE(MeleeTeam_deserialize(cut));

    // What is written reads back, a name too long for the record cut to what it holds.
    ByteWriter out;
    MeleeTeam_serialize(MeleeTeam(std::string(60, 'x'), {3, 255, 24}), out);
    ASSERT_EQ(out.size(), 69u);
    EXPECT_EQ(out.data()[14 + 54], 0);
    ByteReader back(out.data());
    EXPECT_EQ(MeleeTeam_deserialize(back), MeleeTeam(std::string(30, 'x'), {3, 255, 24}));
}

TEST(TeamFiles, ANameCannotLeadOutOfTheTeamsDirectory)
{
    EXPECT_EQ(TeamFileName("../x"), "_._x.mle");
    EXPECT_EQ(TeamFileName("a\\b\n\xC3"), "a_b__.mle");
    EXPECT_EQ(TeamFileName("Zoë's 1.5"), "Zoë's 1.5.mle");
}

} // namespace
} // namespace ovn
