// Sockets that call their owners back. There is no thread behind them: the callbacks run inside
// NetManager_process, on the game thread.

#pragma once

#include "libs/platform/host_socket.h"

#include <functional>
#include <memory>

namespace ovn {

/// How many descriptors can be watched at once.
inline constexpr std::size_t kMaxNetDescriptors = 64;

/// Watched for as long as it exists. A callback may destroy any descriptor, its own included.
class NetDescriptor {
public:
    ~NetDescriptor();

    NetDescriptor(const NetDescriptor&) = delete;
    NetDescriptor& operator=(const NetDescriptor&) = delete;

    [[nodiscard]] const Socket& socket() const { return socket_; }

    std::function<void()> readCallback; ///< Also for a peer that is waiting to be accepted.
    std::function<void()> writeCallback;

private:
    explicit NetDescriptor(Socket socket);
    friend std::unique_ptr<NetDescriptor> NetDescriptor_new(Socket socket);

    Socket socket_;
};

/// Null, with errno EMFILE, when kMaxNetDescriptors are watched already; the socket is then closed.
std::unique_ptr<NetDescriptor> NetDescriptor_new(Socket socket);

/// Waits at most `timeoutMs` for an event, then serves every descriptor that has one. With no
/// descriptor at all it returns at once and leaves `timeoutMs` as it was; otherwise `timeoutMs` is
/// 0 afterwards, unless the wait failed. False, with errno, when it did.
bool NetManager_process(std::uint32_t& timeoutMs);

} // namespace ovn
