// Sockets that call their owners back. There is no thread behind them: the callbacks run inside
// NetManager_process, on the game thread.

#pragma once

#include "libs/platform/host_socket.h"

#include <functional>

namespace ovn {

/// Watched for as long as it exists. A callback may destroy any descriptor, its own included.
class NetDescriptor {
public:
    explicit NetDescriptor(Socket socket);
    ~NetDescriptor();

    NetDescriptor(const NetDescriptor&) = delete;
    NetDescriptor& operator=(const NetDescriptor&) = delete;

    [[nodiscard]] const Socket& socket() const { return socket_; }
    /// Hands the socket on. The descriptor is then only good for destroying.
    Socket release() { return std::move(socket_); }

    std::function<void()> readCallback; ///< Also for a peer that is waiting to be accepted.
    std::function<void()> writeCallback;

private:
    Socket socket_;
};

/// Waits at most `timeoutMs` for an event, then serves every descriptor that has one. With no
/// descriptor at all it returns at once.
void NetManager_process(std::uint32_t timeoutMs);

} // namespace ovn
