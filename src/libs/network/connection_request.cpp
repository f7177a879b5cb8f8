/*
 * Makes network connections without blocking on them, either by calling out to a host or by
 * listening on a port. Both kinds look up their addresses on construction and queue a callback,
 * which later runs start() or reports that the lookup failed. A connecting request then tries one
 * address at a time, driven by socket events and alarms, while a listening one opens all it can
 * and hands over each connection it accepts. The request object owns its pending work, so
 * destroying it cancels the request.
 */
#include "libs/network/connection_request.h"

#include "libs/callback/alarm.h"
#include "libs/callback/callback.h"
#include "libs/log/log.h"

#include <algorithm>
#include <cerrno>
#include <cstring>

namespace ovn {
namespace {

/// Null, after saying so, when no more descriptors can be had.
std::unique_ptr<NetDescriptor> Watch(Socket socket)
{
    std::unique_ptr<NetDescriptor> descriptor = NetDescriptor_new(std::move(socket));
    if (!descriptor) {
        // Saved because logging may change errno, which the connecting request reads afterwards as
        // its failure code.
        const int error = errno;
        log_add(LogLevel::Error, "NetDescriptor_new() failed: %s.", std::strerror(error));
        errno = error;
    }
    return descriptor;
}

/// What both kinds of request begin with: a lookup whose result is acted on at the next pump.
class ResolveState : public ConnectionRequest {
public:
    ~ResolveState() override { Callback_remove(delivery_); }

protected:
    // Queuing the delivery also puts off the virtual start() until the derived object is fully
    // built.
    ResolveState(const std::optional<std::string>& host, const std::string& service,
                 AddressFamily family, RequestCallbacks callbacks)
        : lookup_(LookUpAddresses(host, service, family)), callbacks_(std::move(callbacks)),
          delivery_(Callback_add([this] { deliver(); }))
    {
    }

    virtual void start() = 0;

    [[nodiscard]] std::vector<SocketAddress>& addresses() { return lookup_.addresses; }

    // These call a copy, and must be the caller's last act: the request may not survive them.
    void succeed(std::unique_ptr<NetDescriptor> descriptor) const
    {
        std::function(callbacks_.connected)(std::move(descriptor));
    }
    void fail(int code) const { report({.stage = RequestStage::Connecting, .code = code}); }

private:
    void deliver()
    {
        if (!lookup_.error)
            return start();
        log_add(LogLevel::Error, "getaddrinfo() failed: %s.", lookup_.error->text());
        report({.stage = RequestStage::Resolving,
                .code = lookup_.error->error,
                .resolve = lookup_.error});
    }

    void report(const RequestError& error) const { std::function(callbacks_.failed)(error); }

    AddressLookup lookup_;
    RequestCallbacks callbacks_;
    CallbackID delivery_;
};

class ConnectState final : public ResolveState {
public:
    ConnectState(const std::string& host, const std::string& service, RequestCallbacks callbacks,
                 ConnectOptions options)
        : ResolveState(host, service, options.family, std::move(callbacks)), options_(options)
    {
    }

    ~ConnectState() override { Alarm_remove(alarm_); }

private:
    void start() override
    {
        // Moves the preferred family to the front and keeps the lookup's order within each group:
        // A1, B1, A2 with B preferred becomes B1, A1, A2.
        if (options_.preferred != AddressFamily::Any)
            std::ranges::stable_partition(addresses(), [this](const SocketAddress& address) {
                return IsOfFamily(address, options_.preferred);
            });
        restart();
    }

    void restart()
    {
        next_ = 0;
        tryNextAddress();
    }

    // Drops the current attempt and begins the next one that can be started. It runs at the start
    // of a round, when an attempt times out and when one fails. With three silent addresses, a
    // round lasts three timeouts.
    void tryNextAddress()
    {
        attempt_.reset();
        while (next_ < addresses().size()) {
            std::optional<Socket> socket = Socket::connect(addresses()[next_++]);
            if (!socket)
                continue;
            attempt_ = Watch(std::move(*socket));
            // Ends the whole request, even when a retry delay is set.
            if (!attempt_)
                return fail(errno);
            // A connecting socket turns writable once the attempt is over, whether it worked or
            // not; its pending error tells which.
            attempt_->writeCallback = [this] { finishAttempt(); };
            alarm_ = Alarm_addRelativeMs(options_.timeoutMs, [this] { tryNextAddress(); });
            return;
        }
        // Reached when the addresses are used up, or when there were none. Without a retry delay
        // the code is ETIMEDOUT, whatever stopped the single attempts.
        if (!options_.retryDelayMs)
            return fail(ETIMEDOUT);
        alarm_ = Alarm_addRelativeMs(*options_.retryDelayMs, [this] { restart(); });
    }

    void finishAttempt()
    {
        // Left running, the alarm would go on to the next address after this attempt had ended.
        Alarm_remove(alarm_);
        if (attempt_->socket().pendingError() != 0)
            return tryNextAddress();
        // The callback refers to this request, which the descriptor may outlive in its new owner's
        // hands.
        attempt_->writeCallback = nullptr;
        succeed(std::move(attempt_));
    }

    ConnectOptions options_;
    std::size_t next_ = 0;
    std::unique_ptr<NetDescriptor> attempt_;
    AlarmID alarm_ = AlarmID::None;
};

class ListenState final : public ResolveState {
public:
    ListenState(const std::string& service, RequestCallbacks callbacks, ListenOptions options)
        : ResolveState(std::nullopt, service, options.family, std::move(callbacks)),
          backlog_(options.backlog)
    {
    }

private:
    void start() override
    {
        for (const SocketAddress& address : addresses()) {
            // One working listener is enough. An address in use is logged only while there is
            // none, since an IPv6 socket may already cover the same port for IPv4.
            if (!listenAt(address) && errno == EADDRINUSE && listeners_.empty()) {
                log_add(LogLevel::Error,
                        "Error while preparing a network socket for incoming connections: %s",
                        std::strerror(errno));
            }
        }
        if (listeners_.empty())
            fail(EIO);
    }

    bool listenAt(const SocketAddress& address)
    {
        std::optional<Socket> socket = Socket::listen(address, backlog_);
        std::unique_ptr<NetDescriptor> listener = socket ? Watch(std::move(*socket)) : nullptr;
        if (!listener)
            return false;
        // The reference stays good when the pointer moves into the vector, because the descriptor
        // itself stays where it is.
        listener->readCallback = [this, &watched = *listener] { accept(watched.socket()); };
        listeners_.push_back(std::move(listener));
        return true;
    }

    void accept(const Socket& listener) const
    {
        // If no descriptor can be had, this connection is dropped and the listener carries on.
        // EAGAIN and ECONNABORTED mean that the caller has gone again, so they are not logged.
        if (std::optional<Socket> socket = listener.accept()) {
            if (std::unique_ptr<NetDescriptor> descriptor = Watch(std::move(*socket)))
                succeed(std::move(descriptor));
        } else if (errno != EAGAIN && errno != ECONNABORTED) {
            log_add(LogLevel::Warning, "accept() reported '%s'", std::strerror(errno));
        }
    }

    int backlog_;
    std::vector<std::unique_ptr<NetDescriptor>> listeners_;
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
                                              RequestCallbacks callbacks, ListenOptions options)
{
    return std::make_unique<ListenState>(service, std::move(callbacks), options);
}

} // namespace ovn
