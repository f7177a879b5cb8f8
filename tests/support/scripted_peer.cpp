/*
 * Plays the other side of a network game over a local socket, in the same thread as the test.
 * Anything that has to wait goes through await, which lets the game run between looks, so neither
 * side blocks the other. Incoming bytes gather in received_ until poll can cut a whole packet from
 * them.
 */
#include "support/scripted_peer.h"

#include <netdb.h>
#include <netinet/in.h>
#include <netinet/tcp.h>
#include <sys/socket.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <utility>

namespace ovn {
namespace {

constexpr int kPatience = 2000; ///< In turns of the game.
constexpr int kOn = 1;

/// Negative when `call`, bind or connect, fails.
int OpenSocket(const char* host, const std::string& port, decltype(::connect)* call)
{
    const addrinfo hints{.ai_socktype = SOCK_STREAM};
    addrinfo* address = nullptr;
    if (getaddrinfo(host, port.c_str(), &hints, &address) != 0)
        return -1;
    int handle = socket(address->ai_family, SOCK_STREAM, 0);
    setsockopt(handle, SOL_SOCKET, SO_REUSEADDR, &kOn, sizeof kOn);
    // Sends small packets at once instead of gathering them.
    setsockopt(handle, IPPROTO_TCP, TCP_NODELAY, &kOn, sizeof kOn);
    // A failed call closes the socket and leaves -1 as the result.
    if (call(handle, address->ai_addr, address->ai_addrlen) != 0)
        ::close(std::exchange(handle, -1));
    freeaddrinfo(address);
    return handle;
}

} // namespace

std::vector<std::uint8_t> FromHex(std::string_view text)
{
    std::vector<std::uint8_t> bytes;
    // Steps over two digits and a separator, so "0A FF" is read at 0 and 3.
    for (std::size_t i = 0; i < text.size(); i += 3)
        bytes.push_back(
            static_cast<std::uint8_t>(std::stoi(std::string(text.substr(i, 2)), nullptr, 16)));
    return bytes;
}

std::string FreePort()
{
    // Port 0 lets the system choose a free port, which getsockname then tells. It is released
    // again before the caller uses it.
    const int handle = OpenSocket("127.0.0.1", "0", ::bind);
    sockaddr_in address{};
    socklen_t size = sizeof address;
    getsockname(handle, reinterpret_cast<sockaddr*>(&address), &size);
    ::close(handle);
    return std::to_string(ntohs(address.sin_port));
}

bool ScriptedPeer::connect(const std::string& port, const char* host)
{
    // Tries anew after each turn of the game, which may not be listening yet.
    return await([&] { return (socket_ = OpenSocket(host, port, ::connect)) >= 0; });
}

bool ScriptedPeer::listenAndAccept(const std::string& port)
{
    const int listener = OpenSocket("127.0.0.1", port, ::bind);
    // Accept gives up after 5 milliseconds, so the game gets its turns while nobody has connected.
    const timeval moment{.tv_usec = 5000};
    setsockopt(listener, SOL_SOCKET, SO_RCVTIMEO, &moment, sizeof moment);
    const bool accepted = listen(listener, 1) == 0 && await([&] {
                              return (socket_ = accept(listener, nullptr, nullptr)) >= 0;
                          });
    ::close(listener);
    return accepted;
}

void ScriptedPeer::send(std::string_view hex)
{
    send(FromHex(hex));
}

// MSG_NOSIGNAL keeps a connection closed by the game from ending the test program with a signal.
// The game then gets a turn to read.
void ScriptedPeer::send(const std::vector<std::uint8_t>& bytes)
{
    ::send(socket_, bytes.data(), bytes.size(), MSG_NOSIGNAL);
    letGameRun_();
}

std::vector<std::uint8_t> ScriptedPeer::poll()
{
    readSome();
    // The first two bytes, high byte first, give the length of the whole packet, themselves
    // included: 00 0A means 10 bytes. Until both are there, 2 is assumed, which finds too few
    // bytes and returns nothing.
    const std::ptrdiff_t length = received_.size() < 2 ? 2 : received_[0] << 8 | received_[1];
    if (std::ssize(received_) < length)
        return {};
    std::vector packet(received_.begin(), received_.begin() + length);
    received_.erase(received_.begin(), received_.begin() + length);
    return packet;
}

std::string ScriptedPeer::receive()
{
    std::vector<std::uint8_t> packet;
    // Also stops when the stream has ended; the result is then empty, as it is when patience runs
    // out.
    await([&] { return !(packet = poll()).empty() || ended_; });
    std::string hex;
    for (const std::uint8_t byte : packet) {
        char digits[4];
        std::snprintf(digits, sizeof digits, " %02X", byte);
        hex += digits;
    }
    // Removes the leading space, and does nothing to an empty string.
    return hex.erase(0, 1);
}

bool ScriptedPeer::isDropped()
{
    return await([&] {
        readSome();
        return ended_;
    });
}

void ScriptedPeer::close()
{
    if (socket_ >= 0)
        ::close(std::exchange(socket_, -1));
}

void ScriptedPeer::resetStream()
{
    // Lingering for zero seconds makes close reset the connection instead of ending it in order.
    const linger abortive{.l_onoff = 1, .l_linger = 0};
    setsockopt(socket_, SOL_SOCKET, SO_LINGER, &abortive, sizeof abortive);
    close();
}

bool ScriptedPeer::await(const std::function<bool()>& condition)
{
    for (int turn = 0; turn < kPatience; ++turn) {
        if (condition())
            return true;
        letGameRun_();
    }
    return false;
}

void ScriptedPeer::readSome()
{
    std::uint8_t buffer[4096];
    // Does not wait. EAGAIN means that nothing has come yet; a count of 0, or another error, ends
    // the stream.
    const ssize_t count = recv(socket_, buffer, sizeof buffer, MSG_DONTWAIT);
    if (count > 0)
        received_.insert(received_.end(), buffer, buffer + count);
    else if (count == 0 || errno != EAGAIN)
        ended_ = true;
}

} // namespace ovn
