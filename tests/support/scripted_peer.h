// The other end of a network game, played byte by byte over a loopback socket. It shares no code
// with the game's own sockets and packets.

#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace ovn {

/// "00 04 00 03" gives those four bytes.
std::vector<std::uint8_t> FromHex(std::string_view text);

/// A loopback port that nothing is using.
std::string FreePort();

class ScriptedPeer {
public:
    /// `letGameRun` is called whenever the peer waits.
    explicit ScriptedPeer(std::function<void()> letGameRun) : letGameRun_(std::move(letGameRun)) {}
    ~ScriptedPeer() { close(); }

    ScriptedPeer(const ScriptedPeer&) = delete;
    ScriptedPeer& operator=(const ScriptedPeer&) = delete;

    [[nodiscard]] bool connect(const std::string& port, const char* host = "127.0.0.1");
    [[nodiscard]] bool listenAndAccept(const std::string& port);

    void send(std::string_view hex);
    void send(const std::vector<std::uint8_t>& bytes);

    /// The next packet in the form of FromHex; empty when none comes.
    std::string receive();

    /// Without waiting: the next packet, if all of it has come.
    std::vector<std::uint8_t> poll();

    [[nodiscard]] bool hasEnded() const { return ended_; }

    /// Skips whatever is still on its way.
    [[nodiscard]] bool isDropped();

    void close();
    /// Closes so that the other end's next write fails.
    void resetStream();

private:
    bool await(const std::function<bool()>& condition);
    void readSome();

    std::function<void()> letGameRun_;
    int socket_ = -1;
    bool ended_ = false;
    std::vector<std::uint8_t> received_;
};

} // namespace ovn
