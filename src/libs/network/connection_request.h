// Getting a connection without blocking: by calling a host, or by waiting to be called. A request
// makes progress in NetManager_process, Alarm_process and Callback_process, and never calls back
// from inside the function that makes it.

#pragma once

#include "libs/network/net_descriptor.h"

#include <functional>
#include <memory>

namespace ovn {

/// How far a request got.
enum class RequestStage {
    Resolving = 1,
    Connecting, ///< Or listening.
};

/// Why a request has failed.
struct RequestError {
    RequestStage stage = RequestStage::Resolving;
    int code = 0;                        ///< An errno value.
    std::optional<ResolveError> resolve; ///< Of a failure while resolving.
};

/// Either may destroy the request.
struct RequestCallbacks {
    /// The descriptor is the owner's, with no callbacks set.
    std::function<void(std::unique_ptr<NetDescriptor>)> connected;
    std::function<void(const RequestError&)> failed;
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
    AddressFamily family = AddressFamily::Any;
    AddressFamily preferred = AddressFamily::Any; ///< Tried first, each family in the order found.
    std::uint32_t timeoutMs = 2000;               ///< For each address.
    /// Before all of them are tried again. Without one, the request fails with ETIMEDOUT instead.
    std::optional<std::uint32_t> retryDelayMs = 2000;
};

struct ListenOptions {
    AddressFamily family = AddressFamily::Any;
    int backlog = 2;
};

/// Tries the host's addresses in turn, for as long as the options say.
std::unique_ptr<ConnectionRequest> connectHostByName(const std::string& host,
                                                     const std::string& service,
                                                     RequestCallbacks callbacks,
                                                     ConnectOptions options = {});

/// Listens on every local address of the family. It fails when none can be had.
std::unique_ptr<ConnectionRequest>
listenPort(const std::string& service, RequestCallbacks callbacks, ListenOptions options = {});

} // namespace ovn
