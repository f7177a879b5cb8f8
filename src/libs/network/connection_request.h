// Getting a connection without blocking: by calling a host, or by waiting to be called. A request
// makes progress in NetManager_process, Alarm_process and Callback_process, and never calls back
// from inside the function that makes it.

#pragma once

#include "libs/platform/host_socket.h"

#include <functional>
#include <memory>

namespace ovn {

/// Either may destroy the request.
struct RequestCallbacks {
    std::function<void(Socket)> connected;
    std::function<void()> failed;
};

/// Destroying it gives the request up.
class ConnectionRequest {
public:
    ConnectionRequest() = default;
    ConnectionRequest(const ConnectionRequest&) = delete;
    ConnectionRequest& operator=(const ConnectionRequest&) = delete;
    virtual ~ConnectionRequest() = default;
};

struct ConnectOptions {
    std::uint32_t timeoutMs = 2000;    ///< For each address.
    std::uint32_t retryDelayMs = 2000; ///< Before all of them are tried again.
};

/// Keeps trying the host's addresses in turn. It fails only when the name cannot be looked up.
std::unique_ptr<ConnectionRequest> connectHostByName(const std::string& host,
                                                     const std::string& service,
                                                     RequestCallbacks callbacks,
                                                     ConnectOptions options = {});

/// Listens on every local address, IPv4 and IPv6. It fails when none can be had.
std::unique_ptr<ConnectionRequest> listenPort(const std::string& service,
                                              RequestCallbacks callbacks);

} // namespace ovn
