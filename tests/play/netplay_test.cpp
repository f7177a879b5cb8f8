// Network games by their keys: against a second process, and against a peer that misbehaves.
//
// ORVANTA_GUEST names another build of this program to play against, and ORVANTA_NET_FRAMES how
// long to keep playing.

#include "game/battle/battle.h"
#include "game/battle/starship.h"
#include "game/fleetmelee/netplay/battle_link.h"
#include "game/fleetmelee/netplay/netplay.h"
#include "support/pilot/melee_moves.h"
#include "support/scripted_peer.h"

#include <gmock/gmock.h>

#include <future>
#include <random>
#include <thread>

namespace ovn {
namespace {

using testing::HasSubstr;
using testing::Not;

constexpr const char* kOutOfSync = "Network connections have gone out of sync.";

// The fallback is used only when the variable is unset; one that is set but empty gives an empty
// string.
std::string Setting(const char* name, const std::string& fallback)
{
    const char* value = std::getenv(name);
    return value ? value : fallback;
}

/// One machine's player, who has set `remote` to be played over the network.
class NetPlayer {
public:
    // The configuration has to be on disk before the program starts, so prepare() writes it while
    // the arguments for pilot_ are being built. The keys then go to the menu entry of the remote
    // side: up for player 1, down for player 0.
    NetPlayer(int remote, const std::string& port, const std::string& team,
              std::vector<std::string> arguments = {})
        : remote_(remote), pilot_({.arguments = prepare(remote, port, team, std::move(arguments)),
                                   .configDir = &config_})
    {
        pilot_.choose(MainMenuItem::FleetMelee);
        pilot_.tap(remote == 1 ? kUp : kDown, 4);
        pilot_.tap(kSelect);
    }

    Pilot* operator->() { return &pilot_; }
    Pilot& pilot() { return pilot_; }

    // Having no connection at all is reported as unconnected, so callers need not check for null.
    [[nodiscard]] NetState state() const
    {
        return FindConnection(remote_) ? FindConnection(remote_)->state : NetState::unconnected;
    }

    /// The other process has a clock of its own, so patience is counted in real time.
    [[nodiscard]] bool await(const std::function<bool()>& condition,
                             const std::function<void()>& meanwhile = {})
    {
        const auto deadline = std::chrono::steady_clock::now() + 200s;
        // Waiting also stops when the program has exited. The condition is asked once more after
        // the loop, so the result tells how things stand at the end.
        while (!condition() && std::chrono::steady_clock::now() < deadline && !pilot_.exitStatus())
            meanwhile ? meanwhile() : pilot_.wait(20ms);
        return condition();
    }

    /// From the menu back to the menu. Returns how many frames were fought.
    std::uint32_t playMatch()
    {
        // The peer's changes may withdraw a confirmation.
        EXPECT_TRUE(await(IsNetBattleRunning, [&] {
            // Select is tapped only while our own confirmation is missing. It is therefore given
            // again after being withdrawn, but a standing one is left alone.
            if (state() == NetState::inSetup && !FindConnection(remote_)->handshake.localOK)
                pilot_.tap(kSelect);
            pilot_.wait(20ms);
        }));
        EXPECT_TRUE(await([] { return !IsNetBattleRunning(); }, [&] { playOn(); }));
        pilot_.wait(2s);
        return battleFrameCount;
    }

private:
    std::vector<std::string> prepare(int remote, const std::string& port, const std::string& team,
                                     std::vector<std::string> arguments)
    {
        // Both sides get the same team, so it does not matter which of them this machine plays.
        config_.write("melee.cfg", "\x11" + team + "\x11" + team);
        // The option counts players from one: remote 1 becomes --netport2.
        arguments.push_back("--netport" + std::to_string(remote + 1) + "=" + port);
        return arguments;
    }

    // Makes one short move that suits the present state, and is called again and again until the
    // battle is over. A notice comes first, then the choice of a ship, then flying; in other
    // states it holds Select in the melee menu or just waits.
    void playOn()
    {
        using enum FlightControl;
        const int side = 1 - remote_;
        // Flying pauses as soon as some element belongs to a ship without crew, that is, once a
        // ship has been lost.
        const bool isFlying =
            state() == NetState::inBattle && !FindElement([](const ELEMENT& element) {
                return element.parent && !element.parent->hasCrew();
            });
        if (FindConnection(remote_) && FindConnection(remote_)->reset.local)
            return pilot_.tap(kSelect); // the notice
        if (state() == NetState::selectShip)
            return pilot_.tap(FlightKey{Weapon, side});
        if (!isFlying)
            return state() <= NetState::inSetup && GameActivity.word() == ACT_MELEE
                       ? pilot_.hold(kSelect, 40ms)
                       : pilot_.wait(40ms);

        std::vector<Key> keys;
        for (const FlightControl control : {Up, Left, Weapon, Special}) {
            // Up, Left and Weapon are each pressed one time in two, Special one time in five. The
            // chosen keys are held together and all released before returning, so none carries
            // over into the next state.
            if (dice_() % (control == Special ? 5 : 2) == 0)
                pilot_.press(keys.emplace_back(FlightKey{control, side}));
        }
        pilot_.wait(300ms);
        for (const Key& key : keys)
            pilot_.release(key);
    }

    int remote_;
    // Must stay declared before pilot_: members are built in this order, and pilot_ needs the
    // directory and the file that prepare() puts there.
    TemporaryDirectory config_;
    Pilot pilot_;
    std::minstd_rand dice_{static_cast<unsigned>(remote_ + 1)};
};

/// Passes packets on late, in batches and in pieces. It can spoil one of the guest's checksums.
void Relay(const std::string& guestPort, const std::string& hostPort, bool spoilsAChecksum)
{
    ScriptedPeer guest([] { std::this_thread::sleep_for(20us); });
    ScriptedPeer host([] { std::this_thread::sleep_for(20us); });
    // Listening may fail and is tried again; the eleventh failure ends the relay. The host is
    // connected to only after the guest has arrived.
    for (int tries = 0; !guest.listenAndAccept(guestPort); ++tries)
        ASSERT_LT(tries, 10);
    ASSERT_TRUE(host.connect(hostPort));

    std::minstd_rand dice;
    std::array<std::vector<std::uint8_t>, 2> held;
    int checksums = 0;
    while (!guest.hasEnded() && !host.hasEnded()) {
        for (const int way : {0, 1}) {
            std::vector<std::uint8_t> packet = (way == 0 ? guest : host).poll();
            // Counts the guest's checksum packets, known by their length of 12 and the 15 in their
            // fourth byte, and flips the lowest bit of the fiftieth. The length stays right, so
            // the stream can still be read and only the checksum disagrees.
            if (spoilsAChecksum && way == 0 && packet.size() == 12 && packet[3] == 15 &&
                ++checksums == 50)
                packet.back() ^= 1;
            held[way].insert(held[way].end(), packet.begin(), packet.end());
            // Sends between 0 and 39 bytes, but no more than are held. With 12 held, a draw of 25
            // sends all of them, while a draw of 5 leaves 7 for a later round. Bytes are cut from
            // the front, so their order is kept.
            const auto cut = held[way].begin() +
                             static_cast<int>(std::min<std::size_t>(dice() % 40, held[way].size()));
            (way == 0 ? host : guest).send(std::vector(held[way].begin(), cut));
            held[way].erase(held[way].begin(), cut);
        }
    }
}

// Run by host and guest alike. When a checksum is spoiled, the first match must break off within
// 100 frames and leave both connected in the setup, ready for the matches that follow.
void PlayMatches(NetPlayer& player, bool isSpoiled)
{
    ASSERT_TRUE(player.await([&] { return player.state() == NetState::inSetup; }));
    if (isSpoiled) {
        EXPECT_LT(player.playMatch(), 100u);
        ASSERT_EQ(player.state(), NetState::inSetup);
    }
    // Only what is logged from here on is searched, because a spoiled first match is expected to
    // have logged the message already.
    const std::size_t earlier = player->log().size();
    std::uint32_t frames = 0;
    // At least one match is played. With ORVANTA_NET_FRAMES at 5000 and matches of 2000 frames, it
    // would be three.
    do {
        frames += player.playMatch();
        ASSERT_FALSE(BothSidesHaveShips());
    } while (frames < std::stoul(Setting("ORVANTA_NET_FRAMES", "1")));
    EXPECT_THAT(player->log().substr(earlier), Not(HasSubstr(kOutOfSync)));
    std::printf("%u frames in step\n", frames);
}

// Not a test to run by itself: Host() starts it in a second process, with the filter and the flag
// that admit a disabled test.
TEST(Netplay, DISABLED_Guest)
{
    // Holds the remote player, then 1 for a spoiled run or 0, then the port. "015001" means remote
    // player 0, spoiled, port 5001.
    const std::string part = Setting("ORVANTA_GUEST_PART", "");
    NetPlayer guest(part[0] - '0', part.substr(2), TeamBytes({2, 6, 4}, "Guests"),
                    {"--netdelay=5", "--meleezoom=step"});
    guest->tap({kDown, kDown, kSelect});
    PlayMatches(guest, part[1] == '1');
}

// The host always plays side 0 against remote player 1. A guest whose remote player is 0 sits on
// side 1, while one whose remote player is 1 also plays as side 0, so that each machine sees
// itself there.
void Host(int guestsRemotePlayer, bool isSpoiled)
{
    const std::string port = FreePort();
    NetPlayer host(1, port, TeamBytes({0, 7, 5}, "Hosts"), {"--netdelay=1", "--meleezoom=smooth"});
    host->screenshot("net-dialog");
    host->tap(kSelect);
    host->screenshot("net-waiting");

    // The guest is given the relay's port instead of the host's, so all traffic passes through
    // Relay.
    const std::string relayPort = FreePort();
    const std::string command =
        "ORVANTA_GUEST_PART=" + std::to_string(guestsRemotePlayer) + (isSpoiled ? "1" : "0") +
        relayPort + " '" + Setting("ORVANTA_GUEST", OVN_BUILD_DIR "/orvanta-play-tests") +
        "' --gtest_also_run_disabled_tests --gtest_filter=Netplay.DISABLED_Guest";
    const std::jthread relay(Relay, relayPort, port, isSpoiled);
    // The guest runs in the background because std::system blocks until its process ends, and the
    // host has to play meanwhile.
    auto guest = std::async(std::launch::async, [&] { return std::system(command.c_str()); });
    PlayMatches(host, isSpoiled);
    if (isSpoiled) {
        EXPECT_THAT(host->log(), HasSubstr(kOutOfSync));
    }
    EXPECT_TRUE(host.await([&] { return host.state() == NetState::unconnected; }));
    // Relay runs until one side has ended, and its thread is joined when Host() returns, so the
    // connections are closed first.
    closeAllConnections();
    EXPECT_EQ(guest.get(), 0);
}

TEST(Netplay, TwoMachinesFightAMatchInStep)
{
    Host(0, false);
}

TEST(NetplaySlow, MirroredPlayersRecoverFromASpoiledChecksum)
{
    Host(1, true);
}

TEST(Netplay, TheConnectDialogTakesOneKeyAPass)
{
    Pilot pilot({.arguments = {"--netport2=" + FreePort()}});
    pilot.choose(MainMenuItem::FleetMelee);
    pilot.tap(kUp, 4);
    pilot.tap(kSelect);
    // The select that comes with the move is not taken as well, or it would edit the host.
    pilot.press(kDown);
    pilot.press(kSelect);
    pilot.wait(100ms);
    pilot.release(kDown);
    pilot.release(kSelect);
    pilot.wait(100ms);
    pilot.tap({kDown, kSelect});
    // Peers are indexed from 0, so this is player two, the one that --netport2 configures.
    EXPECT_FALSE(netplayOptions.peers[1].isServer);
    pilot.tap(kCancel);
    LeaveMelee(pilot);
}

enum class Stage { BeforeTheChoice, AfterTheChoice, InBattle };
enum class Mischief { Closes, ResetsTheStream, SendsReset, FallsSilent };

class UnreliablePeer : public testing::TestWithParam<std::tuple<Stage, Mischief>> {};

TEST_P(UnreliablePeer, LeavesThePlayerWithAWorkingMenu)
{
    const auto [stage, mischief] = GetParam();
    const std::string port = FreePort();
    NetPlayer host(1, port, TeamBytes({2}, "Hosts"), {"--retreat=0"});
    host->tap(kSelect);
    // Whenever the peer waits, the host runs on for 2 ms, so one thread can play both sides.
    ScriptedPeer peer([&] { host->wait(2ms); });
    ASSERT_TRUE(peer.connect(port));
    // Packets begin with their full length in two bytes, high byte first: 00 12 stands for the 18
    // bytes here, and 00 04 for the short ones below.
    peer.send("00 12 00 00 00 04 00 00 00 07 00 00 00 00 00 00 00 00");
    host->wait(200ms);
    host->tap(kSelect);

    const auto waitsForUs = [] { return FindConnection(1)->ready.local; };
    // Waits until the host is ready, then sends the peer's own readiness. The host moves to the
    // next state only when both are, so sending in this order leaves it no other reason to
    // advance.
    const auto meet = [&](NetState next) {
        ASSERT_TRUE(host->waitUntil(waitsForUs, 5s));
        peer.send("00 04 00 03");
        ASSERT_TRUE(host->waitUntil([&] { return host.state() == next; }, 1s));
    };
    peer.send("00 04 00 07");
    meet(NetState::interBattle);
    ASSERT_TRUE(host->waitUntil(waitsForUs, 5s));
    // The stages build on each other: a battle is reached through the choice of ships, so InBattle
    // passes through this block as well.
    if (stage >= Stage::AfterTheChoice) {
        meet(NetState::selectShip);
        peer.send("00 08 00 0C FF FF 00 00");
        host->hold(FlightKey{FlightControl::Weapon, 0}, 20ms);
        ASSERT_TRUE(host->waitUntil(waitsForUs, 5s));
    }
    if (stage >= Stage::InBattle) {
        meet(NetState::interBattle);
        meet(NetState::inBattle);
    }

    if (mischief == Mischief::Closes)
        peer.close();
    else if (mischief == Mischief::ResetsTheStream)
        peer.resetStream();
    else if (mischief == Mischief::SendsReset)
        peer.send("00 08 00 11 00 02 00 00");
    else
        for (const SDLKey key : {kExit, kLeft, kSelect}) {
            // Here the peer simply sends nothing more, and it is the host's player who asks to
            // leave and confirms it.
            host->hold(key, 10ms);
            host->wait(key == kSelect ? 10ms : 100ms);
        }

    // Cancel takes a notice down, and gives up on a peer that does not answer.
    for (int press = 0; press < 5 && IsNetBattleRunning(); ++press) {
        host->hold(kCancel, 10ms);
        (void)host->waitUntil([] { return !IsNetBattleRunning(); }, 50ms);
    }
    ASSERT_FALSE(IsNetBattleRunning());
    host->wait(2s);
    // Checked both ways: a reset leads back to the setup with the peer still connected, while the
    // other three must not end there.
    EXPECT_EQ(host.state() == NetState::inSetup, mischief == Mischief::SendsReset);
    LeaveMelee(host.pilot());
}

// Three stages with four kinds of mischief make twelve tests.
INSTANTIATE_TEST_SUITE_P(
    NetplaySlow, UnreliablePeer,
    testing::Combine(testing::Values(Stage::BeforeTheChoice, Stage::AfterTheChoice,
                                     Stage::InBattle),
                     testing::Values(Mischief::Closes, Mischief::ResetsTheStream,
                                     Mischief::SendsReset, Mischief::FallsSilent)));

} // namespace
} // namespace ovn
