// The protocol against a peer that is scripted in raw bytes, over real sockets.

#include "game/battle/battle.h"
#include "game/fleetmelee/melee_team.h"
#include "game/fleetmelee/netplay/netplay.h"
#include "game/fleetmelee/netplay/rendezvous.h"
#include "game/state/activity.h"
#include "support/scripted_peer.h"

#include <gmock/gmock.h>

#include <sys/socket.h>

namespace ovn {
namespace {

using testing::ElementsAre;
using Kind = NetplayNotice::Kind;

// Every packet opens with its length and its type, two bytes each, high byte first: 00 12 is 18
// bytes, type 0 is Init. The protocol number follows, then the version (00 07 00 is 0.7.0), the
// retreat rule, and at bytes 14 and 15 the retreat wait, which alone has its low byte first: 2C 01
// is 300.
constexpr std::string_view kInit = "00 12 00 00 00 04 00 00 00 07 00 00 01 00 2C 01 00 00";
// Ready and the four packets below it are a bare header: length 4, then the type.
constexpr std::string_view kReady = "00 04 00 03";
constexpr std::string_view kHandshake0 = "00 04 00 06";
constexpr std::string_view kHandshake1 = "00 04 00 07";
constexpr std::string_view kCancel = "00 04 00 08";
constexpr std::string_view kCancelAck = "00 04 00 09";
constexpr std::string_view kResetLeft = "00 08 00 11 00 02 00 00";

class Protocol : public testing::Test, public NetplayObserver {
protected:
    Protocol()
    {
        // These two globals go into our Init and are compared with the peer's. They have to be 1
        // and 300 for kInit to serve in both directions.
        opt_retreat = 1;
        opt_retreat_wait = 300;
        options.port = FreePort();
        options.host = "127.0.0.1";
    }

    ~Protocol() override
    {
        // The connections were opened with this fixture as their observer, so they are closed
        // while it still exists.
        closeAllConnections();
        // GameActivity is global and a reset during battle leaves ACTF_ABORT in it, which the next
        // test must not inherit.
        GameActivity.set(ACT_MELEE);
    }

    /// Up to the point where the peer's Init is due.
    void accept(const char* address = "127.0.0.1")
    {
        shown.clear();
        options.isServer = true;
        connection = &openPlayerNetworkConnection(1, *this);
        // Both ends live in this process. The callback lets the scripted peer run our network
        // input, without which our end would do nothing while the peer waits.
        ASSERT_TRUE(peer.emplace([] { netInput(1); }).connect(options.port, address));
        ASSERT_EQ(peer->receive(), kInit);
    }

    // Brings up a fresh connection and puts it straight into the given state, without the
    // confirmations and meetings that lead there in play. For NetState::init the peer's Init is
    // held back, so that whatever the test sends next is the first packet heard.
    void reach(NetState state)
    {
        accept();
        if (state != NetState::init)
            peer->send(kInit);
        connection->state = state;
        // Drops the notice of the connection itself, so that a test sees only what its own packets
        // cause.
        shown.clear();
    }

    // This runs once the peer's Init is accepted, so a packet with the name "Crew" is the first
    // thing waiting for the peer after reach(). Tests that look at later answers call receive()
    // once to take it away.
    void synchronizeTeams(NetConnection& to) override { Netplay_Notify_setTeamName(to, 1, "Crew"); }
    void changeShip(NetConnection& from, int team, FleetEntry entry) override
    {
        // Each entry is recorded and sent back in a packet of its own. The flood test depends on
        // this to turn one incoming packet into a thousand outgoing ones.
        changes.push_back(entry.slot);
        Netplay_Notify_setShips(from, team, {&entry, 1});
    }
    // Unlike a ship, a name is only recorded and gets no answer.
    void changeTeamName(NetConnection&, int team, std::string_view name) override
    {
        names[team] = name;
    }
    // Ships 0 to 13 are accepted, so 14 (00 0E) is the first that has to cost the peer its
    // connection.
    bool selectShip(int, std::uint16_t ship) override { return ship < 14; }
    void show(const NetplayNotice& notice) override
    {
        shown.push_back(notice.kind);
        if (notice.requestError)
            failedRequests.push_back(notice.requestError->stage);
    }

    // A reference into the global options, not a copy: what a test assigns here is what opening
    // the connection of player 1 reads.
    NetplayPeerOptions& options = netplayOptions.peers[1];
    // Not owned. The record outlives a lost connection and goes away in
    // closeDisconnectedConnections().
    NetConnection* connection = nullptr;
    std::optional<ScriptedPeer> peer;
    std::vector<Kind> shown;
    std::vector<RequestStage> failedRequests; ///< Where each failed.
    std::array<std::string, 2> names;
    std::vector<int> changes; ///< The slots, in the order of their arrival.
};

TEST_F(Protocol, AListenerGreetsAndAnswersAPeerThatSendsByteByByte)
{
    accept();
    // After the Init come a fleet packet that empties slot 3 (03 FF), the team name "AB" (41 42)
    // and a Ping that carries DE AD BE EF.
    const std::string script = std::string(kInit) + " 00 0C 00 04 01 00 00 01 03 FF 00 00 00 0A 00 "
                                                    "05 01 00 41 42 00 00 00 08 00 01 DE AD BE EF";
    // With one byte per send, even the length field arrives in pieces, so a packet has to be
    // gathered over many reads before it is acted on.
    for (const std::uint8_t byte : FromHex(script))
        peer->send(std::vector{byte});

    EXPECT_EQ(peer->receive(), "00 0E 00 05 01 00 43 72 65 77 00 00 00 00");
    // The side byte is seen from the sender: 01 is the sender's own team, 00 the receiver's. The
    // peer's 01 therefore reached us as team 0, and the same ship goes back marked 00.
    EXPECT_EQ(peer->receive(), "00 0C 00 04 00 00 00 01 03 FF 00 00");
    // A Ping (type 1) comes back as an Ack (type 2) with the same four bytes.
    EXPECT_EQ(peer->receive(), "00 08 00 02 DE AD BE EF");
    EXPECT_THAT(names, ElementsAre("AB", ""));
    EXPECT_THAT(shown, ElementsAre(Kind::Connected));
}

TEST_F(Protocol, ACallerKeepsTryingUntilThePeerListens)
{
    options.isServer = false;
    connection = &openPlayerNetworkConnection(1, *this);
    // Nobody listens on the port yet, so each attempt is refused. That must neither end the
    // connection nor report an error.
    for (int pass = 0; pass < 5; ++pass)
        netInput(1);
    EXPECT_EQ(connection->state, NetState::connecting);

    ASSERT_TRUE(peer.emplace([] { netInput(2); }).listenAndAccept(options.port));
    EXPECT_EQ(peer->receive(), kInit);
    // The ends need one difference that both know of. It is false for the caller and true for the
    // listener, and decides among other things who sends the random seed.
    EXPECT_FALSE(connection->discriminant);
}

TEST_F(Protocol, AListenerTakesCallsOverIPv6Too)
{
    // A machine that cannot listen on ::1 says nothing about our listener, so the test is skipped
    // there and not failed.
    if (!Socket::listen(LookUpAddresses("::1", FreePort()).addresses.at(0), 1))
        GTEST_SKIP() << "this machine has no IPv6";
    accept("::1");
}

TEST_F(Protocol, AnUnusablePortIsReported)
{
    options = {.port = "no-such-service"};
    openPlayerNetworkConnection(1, *this);
    // The lookup's failure is reported from the network input, not from the call that opens the
    // connection.
    netInput();
    EXPECT_THAT(shown, ElementsAre(Kind::Error));
    EXPECT_THAT(failedRequests, ElementsAre(RequestStage::Resolving));
    // The failed connection keeps its record until this sweep, so a pointer to it stays good up to
    // here.
    closeDisconnectedConnections();
    EXPECT_EQ(FindConnection(1), nullptr);
}

TEST_F(Protocol, ABadPacketCostsOnlyTheConnection)
{
    // Each row breaks one rule in a state where the rest would pass. The short fleet promises two
    // entries, which takes 8 + 2 * 2 = 12 bytes, but is 11 long. Slot 14 is one past the last, 13.
    // The other retreat wait has the bytes of 300 swapped, and 01 2C reads as 11265. Version 0.6.8
    // is one step below the oldest that is heard, 0.6.9.
    const struct {
        const char* fault;
        NetState state;
        std::string_view bytes;
    } cases[] = {
        {"Ready for Init", NetState::init, kReady},
        {"other protocol", NetState::init, "00 12 00 00 00 05 00 00 00 07 00 00 01 00 2C 01 00 00"},
        {"too old", NetState::init, "00 12 00 00 00 04 00 00 00 06 08 00 01 00 2C 01 00 00"},
        {"other retreat wait", NetState::init,
         "00 12 00 00 00 04 00 00 00 07 00 00 01 00 01 2C 00 00"},
        {"unknown type", NetState::inSetup, "00 04 00 12"},
        {"length 0", NetState::inSetup, "00 00 00 06"},
        {"short fleet", NetState::inSetup, "00 0B 00 04 01 00 00 02 00 00 01"},
        {"slot 14", NetState::inSetup, "00 0C 00 04 01 00 00 01 0E 00 00 00"},
        {"ship 25", NetState::inSetup, "00 0C 00 04 01 00 00 01 00 19 00 00"},
        {"side 2", NetState::inSetup, "00 06 00 05 02 00"},
        {"unasked agreement", NetState::inSetup, kHandshake1},
        {"input before the battle", NetState::inSetup, "00 08 00 0D 00 00 00 00"},
        {"abort", NetState::inSetup, "00 08 00 10 00 01 00 00"},
        {"seed from the caller", NetState::preBattle, "00 08 00 0A 00 00 00 01"},
        {"delay 36", NetState::preBattle, "00 08 00 0B 00 00 00 24"},
        {"ready twice", NetState::interBattle, "00 04 00 03 00 04 00 03"},
        {"no such ship", NetState::selectShip, "00 08 00 0C 00 0E 00 00"},
        {"running ahead", NetState::inBattle,
         "00 08 00 0D 00 00 00 00 00 08 00 0D 00 00 00 00 00 08 00 0D 00 00 00 00"},
    };
    // The delay for inputs is part of this global, and another test sets it to 2. The case that
    // runs ahead starts from the default.
    lockstep = {};
    for (const auto& [fault, state, bytes] : cases) {
        SCOPED_TRACE(fault);
        reach(state);
        peer->send(bytes);
        EXPECT_TRUE(peer->isDropped());
        // A superset, because a state may add notices of its own to these two.
        EXPECT_THAT(shown, testing::IsSupersetOf({Kind::Error, Kind::Closed}));
    }
}

TEST(Packets, AreLaidOutAsPeersReadThem)
{
    const int retreat = std::exchange(opt_retreat, 2);
    // 0x0102 has two different bytes, so the expected 02 01 shows their order, which a wait such
    // as 0 would hide.
    const int retreatWait = std::exchange(opt_retreat_wait, 0x0102);
    const Packet init = Packet_Init_create();
    // Put back before the first assertion, so that no failure can leave the other tests with these
    // options.
    opt_retreat = retreat;
    opt_retreat_wait = retreatWait;

    std::array<FleetEntry, TEAM_SLOTS> team;
    for (std::uint8_t slot = 0; slot < TEAM_SLOTS; ++slot)
        team[slot] = {slot, slot};
    const FleetEntry oneShip{3, kNoShipOnWire};
    // The lengths follow from the contents: a whole team is 8 bytes and 14 entries of slot and
    // ship, 8 + 28 = 36 = 0x24. A slot without a ship has FF for its ship.
    const struct {
        const char* packet;
        Packet bytes;
        std::string_view hex;
    } cases[] = {
        {"Init", init, "00 12 00 00 00 04 00 00 00 07 00 00 02 00 02 01 00 00"},
        {"one ship", Packet_Fleet_create(TeamOwner::Sender, {&oneShip, 1}),
         "00 0C 00 04 01 00 00 01 03 FF 00 00"},
        {"whole team", Packet_Fleet_create(TeamOwner::Receiver, team),
         "00 24 00 04 00 00 00 0E 00 00 01 01 02 02 03 03 04 04 05 05 06 06 07 07 08 08 09 09 "
         "0A 0A 0B 0B 0C 0C 0D 0D"},
        {"no name", Packet_TeamName_create(TeamOwner::Receiver, ""),
         "00 0A 00 05 00 00 00 00 00 00"},
        {"name of 5", Packet_TeamName_create(TeamOwner::Sender, "Alpha"),
         "00 0E 00 05 01 00 41 6C 70 68 61 00 00 00"},
        {"input", Packet_create8(PacketType::Input, 0x4B), "00 08 00 0D 4B 00 00 00"},
        {"random ship", Packet_create16(PacketType::SelectShip, 0xFFFF), "00 08 00 0C FF FF 00 00"},
        {"abort", Packet_create16(PacketType::Abort, 4), "00 08 00 10 00 04 00 00"},
        {"checksum", Packet_Checksum_create(0x01020304, 0xCBF43926),
         "00 0C 00 0F 01 02 03 04 CB F4 39 26"},
    };
    for (const auto& [packet, bytes, hex] : cases) {
        SCOPED_TRACE(packet);
        EXPECT_EQ(bytes, FromHex(hex));
    }
    // A name is always followed by 1 to 4 zero bytes.
    for (const auto& [length, packetLength] : {std::pair{30, 38}, {32, 42}}) {
        const Packet name = Packet_TeamName_create(TeamOwner::Sender, std::string(length, 'x'));
        // Six bytes of header and side, then the text filled up to the next multiple of 4: 30
        // letters become 32, in all 38. 32 letters are a multiple already and still get four
        // zeros, 36 + 6 = 42.
        ASSERT_EQ(name.size(), packetLength);
        EXPECT_EQ(name[0] << 8 | name[1], packetLength);
        EXPECT_TRUE(
            std::all_of(name.begin() + 6 + length, name.end(), [](auto b) { return b == 0; }));
    }
}

TEST_F(Protocol, APeerAtTheEdgeOfWhatIsAllowedIsHeard)
{
    // Each row differs from kInit in something that must not matter. In the last, neither side
    // allows retreat, so waits of 255 and 300 need not agree.
    const struct {
        const char* peer;
        int localRetreat;
        std::string_view init;
    } peers[] = {
        {"oldest version", 1, "00 12 00 00 00 04 00 00 00 06 09 00 01 00 2C 01 00 00"},
        {"next major version", 1, "00 12 00 00 00 04 00 00 01 00 00 00 01 00 2C 01 00 00"},
        {"other wait, no retreat", kRetreatNever,
         "00 12 00 00 00 04 00 00 00 07 00 00 00 00 FF 00 00 00"},
    };
    for (const auto& [who, localRetreat, init] : peers) {
        SCOPED_TRACE(who);
        accept();
        // Only after accept(), which checks that our own Init still says 1. The new value is what
        // the peer's Init is measured against.
        opt_retreat = localRetreat;
        peer->send(init);
        netInput();
        EXPECT_EQ(connection->state, NetState::inSetup);
        opt_retreat = 1;
    }

    reach(NetState::inSetup);
    std::string team = "00 24 00 04 01 00 00 0E";
    for (int slot = 0; slot < TEAM_SLOTS; ++slot)
        team += " 0" + std::string(1, "0123456789ABCD"[slot]) + " FF";
    peer->send(team);
    // A name packet that ends right after its side byte, without text or zeros, counts as an empty
    // name.
    peer->send("00 06 00 05 01 00");
    const std::string longName = " 41 42 43 44 45 46 47 48 49 4A";
    // Forty letters and four zeros make 6 + 44 = 50 = 0x32 bytes. Side 00 is the receiver's team,
    // which is team 1 here, and its name is cut to 30 letters.
    peer->send("00 32 00 05 00 00" + longName + longName + longName + longName + " 00 00 00 00");
    peer->send(kReady);
    EXPECT_TRUE(peer->isDropped()); // Ready has no place on the menu; it marks the end.
    EXPECT_EQ(std::ssize(changes), TEAM_SLOTS);
    EXPECT_EQ(names[0], "");
    EXPECT_EQ(names[1], "ABCDEFGHIJABCDEFGHIJABCDEFGHIJ");
}

TEST_F(Protocol, APacketLongerThanTheBufferOrAPeerThatNeverReadsIsDropped)
{
    reach(NetState::inSetup);
    // A well-formed Ping but for its length, 0x1000 = 4096 bytes, all of which are sent. The
    // connection ends over the size, not over a packet that stays incomplete.
    std::vector<std::uint8_t> endless = FromHex("10 00 00 01");
    endless.resize(4096);
    peer->send(endless);
    EXPECT_TRUE(peer->isDropped());

    // Each entry of these is answered with a packet of its own.
    reach(NetState::inSetup);
    // 0x03E8 = 1000 entries make 8 + 2000 = 0x7D8 bytes. The peer reads none of the answers, 12000
    // bytes for each packet, so they pile up on our side until the connection is given up. The
    // bound of 5000 only keeps a failing test from running on.
    std::vector<std::uint8_t> flood = FromHex("07 D8 00 04 01 00 03 E8");
    flood.resize(0x7D8);
    for (int packet = 0; packet < 5000 && connection->isConnected(); ++packet)
        peer->send(flood);
    EXPECT_FALSE(connection->isConnected());
}

TEST_F(Protocol, AChangeOfTeamWithdrawsAConfirmation)
{
    reach(NetState::inSetup);
    peer->receive();
    confirmConnections();
    EXPECT_EQ(peer->receive(), kHandshake0);

    // The peer's agreement crosses our withdrawal, and so must not start a battle.
    peer->send("00 08 00 04 01 00 00 00");
    // The fleet packet before this names no ship at all, yet it counts as a change and withdraws
    // our confirmation.
    peer->send(kHandshake1);
    EXPECT_EQ(peer->receive(), kCancel);
    EXPECT_THAT(shown, ElementsAre(Kind::ConfirmationCancelled));
    // Confirming again while the Cancel is unanswered must not get ahead of it: the state stays,
    // and the confirmation goes out only after the CancelAck.
    confirmConnections();
    EXPECT_EQ(connection->state, NetState::inSetup);

    peer->send(kCancelAck);
    // It is Handshake1 and not Handshake0 this time, since the peer has already agreed. The battle
    // still waits for a Handshake1 that the peer sends after the withdrawal.
    EXPECT_EQ(peer->receive(), kHandshake1);
    peer->send(kHandshake1);
    EXPECT_EQ(connection->state, NetState::preBattle);
}

TEST_F(Protocol, AResetOnTheMenuIsAnsweredAndForgotten)
{
    reach(NetState::inSetup);
    peer->receive();
    peer->send(kResetLeft);
    EXPECT_EQ(peer->receive(), kResetLeft);
    // If the answered reset were still pending, this confirmation would be ignored.
    peer->send(kHandshake0);
    EXPECT_TRUE(connection->handshake.remoteOK);
    EXPECT_THAT(shown, ElementsAre());
}

TEST_F(Protocol, AResetEndsAMeetingAndWhatFollowsItWaitsForTheMenu)
{
    reach(NetState::inBattle);
    bool met = false;
    // Leaves a meeting open whose callback would set met. The reset has to discard the callback,
    // not just end the wait.
    Netplay_localReady(
        *connection, [&](NetConnection&) { met = true; }, NotifyRemote::Yes);
    // Sent in one piece, so the confirmation is already there when the reset is handled. It
    // belongs to the menu and has to be kept until we are back on it.
    peer->send(std::string(kResetLeft) + " " + std::string(kHandshake0));
    EXPECT_FALSE(waitReady(*connection));
    EXPECT_TRUE(GameActivity.has(ACTF_ABORT));
    EXPECT_FALSE(connection->handshake.remoteOK);

    // Completes the reset and moves the connection to the menu. Only then does the next network
    // input take up the packet that was held back.
    waitResetConnections(NetState::inSetup);
    netInput();
    EXPECT_TRUE(connection->handshake.remoteOK);
    // In this state a Ready is in order, so a callback left over from the broken meeting would be
    // called here.
    connection->state = NetState::preBattle;
    peer->send(kReady);
    EXPECT_FALSE(met);
}

TEST_F(Protocol, APingDuringAPendingResetIsAnswered)
{
    reach(NetState::inBattle);
    peer->receive();
    resetConnections(ResetReason::OutOfSync);
    EXPECT_EQ(peer->receive(), "00 08 00 11 00 01 00 00");

    // The rest of the frame must not follow our Reset; the answer to a Ping must.
    Netplay_NotifyAll(Packet_create8(PacketType::Input, 1));
    peer->send("00 08 00 01 00 00 00 2A");
    // The Ack is the very next packet, which shows that the Input queued before it was never sent.
    EXPECT_EQ(peer->receive(), "00 08 00 02 00 00 00 2A");
    // Our reset stays pending until the peer answers with a Reset of its own; a Ping does not
    // stand in for that.
    EXPECT_TRUE(connection->reset.local);
}

TEST_F(Protocol, PacketsAreCountedByTypeOnceWhole)
{
    const auto countOf = [](const PacketCounts& counts, PacketType type) {
        return counts.byType[static_cast<std::size_t>(type)];
    };
    reach(NetState::inSetup);
    peer->receive();
    // Ignored while our reset is pending, yet counted.
    connection->reset.local = true;
    peer->send(std::string(kHandshake0) + " 00 08 00 01 00 00 00 01");
    EXPECT_EQ(peer->receive(), "00 08 00 02 00 00 00 01");
    connection->reset.local = false;

    const NetStatistics& counted = connection->statistics;
    // Init, Handshake0 and Ping. The three sent are our Init, the name from synchronizeTeams() and
    // the Ack.
    EXPECT_EQ(counted.received.total, 3u);
    for (const PacketType type : {PacketType::Init, PacketType::Handshake0, PacketType::Ping})
        EXPECT_EQ(countOf(counted.received, type), 1u);
    EXPECT_EQ(counted.sent.total, 3u);
    for (const PacketType type : {PacketType::Init, PacketType::TeamName, PacketType::Ack})
        EXPECT_EQ(countOf(counted.sent, type), 1u);

    // More than the socket takes at once, and of a length that the pieces cut.
    constexpr int kSendBuffer = 4096;
    // The small buffer makes sure that 80000 packets of 12 bytes, 960000 in all, cannot leave in
    // one flush.
    setsockopt(connection->nd->socket().handle(), SOL_SOCKET, SO_SNDBUF, &kSendBuffer,
               sizeof kSendBuffer);
    constexpr std::uint32_t kChecksums = 80000;
    for (std::uint32_t frame = 0; frame < kChecksums; ++frame)
        queuePacket(*connection, Packet_Checksum_create(frame, frame));
    flushPacketQueue(*connection);
    // A packet counts as sent when its last byte has gone to the socket, not when it is queued, so
    // the count trails the queue here.
    EXPECT_LT(countOf(counted.sent, PacketType::Checksum), kChecksums);
    // Reading makes room, and the rest of the queue follows. Comparing every packet shows that
    // none is lost, doubled or torn where a write stopped halfway.
    for (std::uint32_t frame = 0; frame < kChecksums; ++frame)
        ASSERT_EQ(FromHex(peer->receive()), Packet_Checksum_create(frame, frame));
    EXPECT_EQ(countOf(counted.sent, PacketType::Checksum), kChecksums);
    EXPECT_EQ(counted.sent.total, kChecksums + 3);
}

TEST_F(Protocol, TheSeedIsAgreedByTheSideThatSendsItAndTheSideThatTakesIt)
{
    reach(NetState::preBattle);
    Netplay_Notify_seedRandom(*connection, 7);
    // The sender needs no answer: sending the seed is enough for it to count as agreed.
    EXPECT_TRUE(connection->agreement.randomSeed);

    reach(NetState::preBattle);
    // Turns the listener into the side that takes the seed. With the flag left true, the same kind
    // of packet ends the connection, as the table of bad packets shows.
    connection->discriminant = false;
    EXPECT_FALSE(connection->agreement.randomSeed);
    peer->send("00 08 00 0A 00 00 00 07");
    EXPECT_TRUE(connection->agreement.randomSeed);
    EXPECT_TRUE(connection->isConnected());
}

TEST_F(Protocol, AStreamResetFailsTheWaitAndLeavesTheRecord)
{
    reach(NetState::interBattle);
    peer->resetStream();
    // The wait has to end with false when the peer is gone, not go on for a Ready that cannot
    // come.
    EXPECT_FALSE(negotiateReadyConnections(NetState::selectShip));
    // The record must survive the loss, because callers still hold references to it.
    EXPECT_EQ(FindConnection(1), connection);
    EXPECT_EQ(connection->state, NetState::unconnected);
}

TEST_F(Protocol, OnlyChecksumsNearTheCurrentFrameAreKept)
{
    reach(NetState::inBattle);
    lockstep.inputDelay = 2;
    connection->checksums = ChecksumBuffer(2);
    battleFrameCount = 10;
    // At frame 10 with a delay of 2, frames 8 to 13 are kept. 7 and 14 are ignored without harm to
    // the connection; they come last, so the values read back show that they displaced neither 8
    // nor 13.
    for (const std::uint32_t frame : {8, 13, 7, 14})
        peer->send(Packet_Checksum_create(frame, frame));
    EXPECT_EQ(connection->checksums[8], 8u);
    EXPECT_EQ(connection->checksums[13], 13u);
    EXPECT_TRUE(connection->isConnected());
}

} // namespace
} // namespace ovn
