/*
 * Keeps the battle in step on machines that each compute it for themselves. In a frame,
 * BeginNetFrame() sends a checksum of the state, ShareLocalInput() and networkBattleInput() supply
 * the two sides' inputs through the lockstep buffers, and EndNetFrame() compares checksums from
 * some frames back. BeginNetBattle() must come first, as it makes those buffers. At the end
 * battleEndReadyNetwork() holds both machines to one common last frame.
 */
#include "game/fleetmelee/netplay/battle_link.h"

#include "game/battle/battle.h"
#include "game/battle/checksum.h"
#include "game/battle/counters.h"
#include "game/battle/frame_interruption.h"
#include "game/fleetmelee/netplay/netplay.h"
#include "game/fleetmelee/netplay/rendezvous.h"
#include "game/state/activity.h"
#include "libs/log/log.h"

namespace ovn {
namespace {

bool isBattleRunning = false;

bool verifyChecksums(std::uint32_t frame)
{
    for (NetConnection* peer : ConnectedPeers()) {
        if (peer->checksums[frame] != lockstep.localChecksums[frame]) {
            log_add(LogLevel::Error, "Network connections have gone out of sync.\n");
            return false;
        }
    }
    return true;
}

/// Each machine names the first frame in which it could stop; the later of the two holds.
void readyToEndCallback(NetConnection& connection)
{
    // If we name frame 101 and the peer 104, the maximum makes both stop at 104.
    const std::uint32_t frameCount = battleFrameCount + 1;
    connection.state = NetState::endingBattle;
    connection.endFrameCount = std::max(connection.endFrameCount, frameCount);
    queuePacket(connection, Packet_create32(PacketType::FrameCount, frameCount));
    // The peer's FrameCount stands for its Ready.
    Netplay_localReady(
        connection, [](NetConnection& met) { met.state = NetState::endingBattle2; },
        NotifyRemote::No);
}

} // namespace

void BeginNetBattle()
{
    const std::vector<NetConnection*> peers = ConnectedPeers();
    // With no peer to wait for, local input need not be delayed.
    const std::uint32_t delay = peers.empty() ? 0 : lockstep.inputDelay;
    lockstep = {.inputDelay = delay,
                .inputs = {BattleInputBuffer(delay), BattleInputBuffer(delay)},
                .localChecksums = ChecksumBuffer(delay)};
    for (NetConnection* peer : peers) {
        peer->checksums = ChecksumBuffer(delay);
        peer->endFrameCount = 0;
    }
    isBattleRunning = true;
}

void EndNetBattle()
{
    isBattleRunning = false;
}

bool IsNetBattleRunning()
{
    return isBattleRunning;
}

bool AwaitPeerInBattle()
{
    return negotiateReadyConnections(NetState::inBattle);
}

bool AwaitPeerBetweenShips()
{
    // Cleared before negotiating, because readyToEndCallback() takes a maximum and an old, higher
    // number would win.
    for (NetConnection* peer : ConnectedPeers())
        peer->endFrameCount = 0;
    if (negotiateReadyConnections(NetState::interBattle))
        return true;
    GameActivity.raise(ACTF_ABORT);
    return false;
}

void AwaitPeerReset()
{
    waitResetConnections(NetState::inSetup);
}

void BeginNetFrame()
{
    if (ConnectedPeers().empty())
        return;
    const std::uint32_t checksum = BattleChecksum();
    lockstep.localChecksums[battleFrameCount] = checksum;
    Netplay_NotifyAll(Packet_Checksum_create(battleFrameCount, checksum));
    netInput();
}

BattleInput ShareLocalInput(int side, BattleInput input)
{
    Netplay_NotifyAll(Packet_create8(PacketType::Input, ToByte(input.bits())));
    // Sent at once, since the peer may be standing still in networkBattleInput() until it has
    // this.
    flushPacketQueues();
    // Pushing first ensures that there is something to pop, even with a delay of 0.
    lockstep.inputs[side].push(input);
    return *lockstep.inputs[side].pop();
}

void EndNetFrame()
{
    flushPacketQueues();
    const std::uint32_t delay = lockstep.inputDelay;
    // With a delay of 3, frame 10 compares the checksums of frame 7. Before frame 3 there is none
    // to compare, and the unsigned subtraction would wrap around.
    if (battleFrameCount >= delay && !GameActivity.has(ACTF_ABORT) &&
        !verifyChecksums(battleFrameCount - delay))
        resetConnections(ResetReason::OutOfSync);
}

bool ConnectionDiscriminant(int side)
{
    const NetConnection* connection = FindConnection(side);
    return connection && connection->discriminant;
}

BattleInput networkBattleInput(const InputContext& context, STARSHIP&)
{
    const NetConnection* connection = FindConnection(context.side);
    std::optional<BattleInput> input;
    PumpUntil([&] {
        // An input that has been popped is kept, so that a further call of the condition does not
        // take the next frame's as well.
        input = input ? input : lockstep.inputs[context.side].pop();
        return input || !connection || !connection->isConnected() || GameActivity.has(ACTF_ABORT);
    });
    // The wait ended through a lost connection or an abort. The caller still gets an input, an
    // empty one.
    if (!input)
        GameActivity.raise(ACTF_ABORT);
    return input.value_or(BattleInput());
}

// Asked again until it returns true; each call takes the ending as far as it can go. A side whose
// connection is gone, or is no longer in battle, holds nothing up.
bool battleEndReadyNetwork(const InputContext& context)
{
    NetConnection* connection = FindConnection(context.side);
    if (!connection || connection->state < NetState::inBattle)
        return true;
    // ready.local keeps later calls from announcing it a second time.
    if (connection->state == NetState::inBattle && !connection->ready.local)
        Netplay_localReady(*connection, readyToEndCallback, NotifyRemote::Yes);
    // The battle goes on until the agreed frame: with 104 agreed, frame 103 still returns false.
    if (connection->state == NetState::inBattle || connection->endFrameCount > battleFrameCount)
        return false;

    const FrameInterruption interruption;
    // In endingBattle the peer's frame number is still to come; its arrival moves the state to
    // endingBattle2.
    if (connection->state == NetState::endingBattle && !waitReady(*connection))
        return false;
    // Tested again because the wait may have brought a later frame from the peer, and then the
    // fight has to go on until that one.
    return connection->endFrameCount <= battleFrameCount &&
           negotiateReady(*connection, NetState::interBattle);
}

} // namespace ovn
