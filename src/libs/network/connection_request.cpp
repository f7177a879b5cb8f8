#include "libs/network/connection_request.h"

#include "libs/callback/alarm.h"
#include "libs/callback/callback.h"
#include "libs/log/log.h"
#include "libs/network/net_descriptor.h"

#include <cerrno>
#include <cstring>
#include <list>

namespace ovn {
namespace {

/// What both kinds of request begin with: a lookup whose result is acted on at the next pump.
class ResolveState : public ConnectionRequest {
public:
    ~ResolveState() override { Callback_remove(delivery_); }

protected:
    ResolveState(const std::optional<std::string>& host, const std::string& service,
                 RequestCallbacks callbacks)
        : lookup_(LookUpAddresses(host, service)), callbacks_(std::move(callbacks)),
          delivery_(Callback_add([this] { deliver(); }))
    {
    }

    virtual void start() = 0;

    [[nodiscard]] const std::vector<SocketAddress>& addresses() const { return lookup_.addresses; }

    // These call a copy, and must be the caller's last act: the request may not survive them.
    void succeed(Socket socket) const { std::function(callbacks_.connected)(std::move(socket)); }
    void fail() const { std::function(callbacks_.failed)(); }

private:
    void deliver()
    {
        if (!lookup_.error)
            return start();
        log_add(LogLevel::Error, "getaddrinfo() failed: %s.", lookup_.error);
        fail();
    }

    AddressLookup lookup_;
    RequestCallbacks callbacks_;
    CallbackID delivery_;
};

class ConnectState final : public ResolveState {
public:
    ConnectState(const std::string& host, const std::string& service, RequestCallbacks callbacks,
                 ConnectOptions options)
        : ResolveState(host, service, std::move(callbacks)), options_(options)
    {
    }

    ~ConnectState() override { Alarm_remove(alarm_); }

private:
    void start() override
    {
        next_ = 0;
        tryNextAddress();
    }

    void tryNextAddress()
    {
        attempt_.reset();
        while (next_ < addresses().size()) {
            if (std::optional<Socket> socket = Socket::connect(addresses()[next_++])) {
                attempt_.emplace(std::move(*socket)).writeCallback = [this] { finishAttempt(); };
                alarm_ = Alarm_addRelativeMs(options_.timeoutMs, [this] { tryNextAddress(); });
                return;
            }
        }
        alarm_ = Alarm_addRelativeMs(options_.retryDelayMs, [this] { start(); });
    }

    void finishAttempt()
    {
        Alarm_remove(alarm_);
        if (attempt_->socket().pendingError() != 0)
            return tryNextAddress();
        Socket socket = attempt_->release();
        attempt_.reset();
        succeed(std::move(socket));
    }

    ConnectOptions options_;
    std::size_t next_ = 0;
    std::optional<NetDescriptor> attempt_;
    AlarmID alarm_ = AlarmID::None;
};

class ListenState final : public ResolveState {
public:
    ListenState(const std::string& service, RequestCallbacks callbacks)
        : ResolveState(std::nullopt, service, std::move(callbacks))
    {
    }

private:
    void start() override
    {
        constexpr int kBacklog = 2;
        for (const SocketAddress& address : addresses()) {
            if (std::optional<Socket> socket = Socket::listen(address, kBacklog)) {
                NetDescriptor& listener = listeners_.emplace_back(std::move(*socket));
                listener.readCallback = [this, &listener] { accept(listener.socket()); };
            } else if (errno == EADDRINUSE && listeners_.empty()) {
                log_add(LogLevel::Error,
                        "Error while preparing a network socket for incoming connections: %s",
                        std::strerror(errno));
            }
        }
        if (listeners_.empty())
            fail();
    }

    void accept(const Socket& listener) const
    {
        if (std::optional<Socket> socket = listener.accept())
            succeed(std::move(*socket));
        else if (errno != EAGAIN && errno != ECONNABORTED)
            log_add(LogLevel::Warning, "accept() reported '%s'", std::strerror(errno));
    }

    std::list<NetDescriptor> listeners_;
};

} // namespace

std::unique_ptr<ConnectionRequest> connectHostByName(const std::string& host,
                                                     const std::string& service,
                                                     RequestCallbacks callbacks,
                                                     ConnectOptions options)
{
    return std::make_unique<ConnectState>(host, service, std::move(callbacks), options);
}

std::unique_ptr<ConnectionRequest> listenPort(const std::string& service,
                                              RequestCallbacks callbacks)
{
    return std::make_unique<ListenState>(service, std::move(callbacks));
}

} // namespace ovn
