/*
 * Opens nonblocking TCP sockets, moves bytes over them and waits for their events with poll.
 * LookUpAddresses yields raw addresses, which connect and listen take one at a time. Both get
 * their handle from open, and accept makes its own, but each handle passes through the constructor
 * that sets the common options. After connect, the caller waits for the socket to become writable
 * and then asks pendingError for the outcome. Failures travel in errno, so logging and the
 * destructor preserve it.
 */
#include "libs/platform/host_socket.h"

#include "libs/log/log.h"

#include <netdb.h>
#include <netinet/in.h>
#include <netinet/tcp.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <cerrno>
#include <climits>
#include <cstring>

namespace ovn {
namespace {

// Linux does not pass these flags from a listening socket to an accepted one, so accept4 needs
// them as well as socket().
constexpr int kSocketFlags = SOCK_NONBLOCK | SOCK_CLOEXEC;

void LogFailure(const char* format)
{
    const int error = errno;
    log_add(LogLevel::Error, format, std::strerror(error));
    errno = error;
}

bool SwitchOn(int handle, int level, int option)
{
    constexpr int kOn = 1;
    return setsockopt(handle, level, option, &kOn, sizeof kOn) == 0;
}

int CallWithAddress(decltype(::connect)* call, int handle, const SocketAddress& address)
{
    return call(handle, reinterpret_cast<const sockaddr*>(address.bytes.data()),
                static_cast<socklen_t>(address.bytes.size()));
}

template <typename Transfer>
std::optional<std::size_t> Uninterrupted(Transfer transfer)
{
    for (;;) {
        if (const ssize_t count = transfer(); count >= 0)
            return count;
        if (errno != EINTR)
            return std::nullopt;
    }
}

int HostFamily(AddressFamily family)
{
    // Indexed by the value of AddressFamily, so both must keep the same order: IPv6 is 2 and picks
    // AF_INET6.
    constexpr std::array kHostFamilies = {AF_UNSPEC, AF_INET, AF_INET6};
    return kHostFamilies[static_cast<std::size_t>(family)];
}

} // namespace

// Any becomes AF_UNSPEC, so an IPv4 or IPv6 address does not match it.
bool IsOfFamily(const SocketAddress& address, AddressFamily family)
{
    return address.family == HostFamily(family);
}

const char* ResolveError::text() const
{
    return gai_strerror(result);
}

AddressLookup LookUpAddresses(const std::optional<std::string>& host, const std::string& service,
                              AddressFamily family)
{
    // AI_PASSIVE with no host gives wildcard addresses to bind to. Naming the socket type keeps an
    // address from being listed once for each type.
    const addrinfo hints{.ai_flags = host ? 0 : AI_PASSIVE,
                         .ai_family = HostFamily(family),
                         .ai_socktype = SOCK_STREAM,
                         .ai_protocol = IPPROTO_TCP};
    addrinfo* list = nullptr;
    // errno is taken along because getaddrinfo puts the real reason there when it returns
    // EAI_SYSTEM.
    if (const int code =
            getaddrinfo(host ? host->c_str() : nullptr, service.c_str(), &hints, &list))
        return {.error = ResolveError{.result = code, .error = errno}};

    AddressLookup lookup;
    for (const addrinfo* entry = list; entry; entry = entry->ai_next) {
        // The bytes are copied, so the addresses outlive the list freed below.
        const auto* bytes = reinterpret_cast<const std::uint8_t*>(entry->ai_addr);
        lookup.addresses.push_back({entry->ai_family, {bytes, bytes + entry->ai_addrlen}});
    }
    freeaddrinfo(list);
    return lookup;
}

// An option that cannot be set is logged, but the socket is used all the same. Address reuse lets
// a listener bind a port that still has old connections in TIME_WAIT.
Socket::Socket(int handle) : handle_(handle)
{
    if (!SwitchOn(handle, SOL_SOCKET, SO_REUSEADDR))
        LogFailure("Setting socket reuse failed: %s.");
    if (!SwitchOn(handle, SOL_SOCKET, SO_OOBINLINE))
        LogFailure("Setting inline OOB on socket failed: %s");
    if (!SwitchOn(handle, SOL_SOCKET, SO_KEEPALIVE))
        LogFailure("Setting keep-alive on socket failed: %s");
}

Socket::~Socket()
{
    // connect and listen drop a failed socket before returning, and their caller still has to see
    // why it failed. A moved-from socket holds -1 and closes nothing.
    const int error = errno;
    if (handle_ >= 0)
        close(handle_);
    errno = error;
}

std::optional<Socket> Socket::open(int family)
{
    if (const int handle = socket(family, SOCK_STREAM | kSocketFlags, IPPROTO_TCP); handle >= 0)
        return Socket(handle);
    LogFailure("socket() failed: %s.");
    return std::nullopt;
}

std::optional<Socket> Socket::connect(const SocketAddress& address)
{
    std::optional<Socket> socket = open(address.family);
    // An interrupted attempt goes on by itself.
    if (socket && CallWithAddress(::connect, socket->handle_, address) != 0 &&
        errno != EINPROGRESS && errno != EINTR)
        socket.reset();
    return socket;
}

std::optional<Socket> Socket::listen(const SocketAddress& address, int backlog)
{
    std::optional<Socket> socket = open(address.family);
    if (!socket)
        return socket;
    // Otherwise it would claim the IPv4 port too, and fail beside the socket that has it.
    if (address.family == AF_INET6)
        SwitchOn(socket->handle_, IPPROTO_IPV6, IPV6_V6ONLY);

    if (CallWithAddress(::bind, socket->handle_, address) != 0) {
        // A port already in use is not logged, but the caller still gets the error.
        if (errno != EADDRINUSE)
            LogFailure("bind() failed: %s.");
        socket.reset();
    } else if (::listen(socket->handle_, backlog) != 0) {
        LogFailure("listen() failed: %s.");
        socket.reset();
    }
    return socket;
}

// With no peer waiting this returns nothing and errno is EAGAIN, as the listening socket does not
// block.
std::optional<Socket> Socket::accept() const
{
    const auto handle =
        Uninterrupted([&] { return accept4(handle_, nullptr, nullptr, kSocketFlags); });
    return handle ? std::optional(Socket(static_cast<int>(*handle))) : std::nullopt;
}

std::optional<std::size_t> Socket::send(ByteSpan bytes) const
{
    // Without MSG_NOSIGNAL, sending to a peer that has gone would raise SIGPIPE, which ends the
    // process by default. The EPIPE that comes instead is reported as ECONNRESET, so a lost peer
    // has one code.
    const auto count =
        Uninterrupted([&] { return ::send(handle_, bytes.data(), bytes.size(), MSG_NOSIGNAL); });
    if (!count && errno == EPIPE)
        errno = ECONNRESET;
    return count;
}

std::optional<std::size_t> Socket::receive(std::span<std::uint8_t> buffer) const
{
    return Uninterrupted([&] { return recv(handle_, buffer.data(), buffer.size(), 0); });
}

int Socket::pendingError() const
{
    int error = 0;
    socklen_t size = sizeof error;
    // Reading SO_ERROR also clears it, so a caller must keep the value.
    return getsockopt(handle_, SOL_SOCKET, SO_ERROR, &error, &size) == 0 ? error : errno;
}

void Socket::setInteractive() const
{
    // Turns off Nagle's algorithm, which holds small packets back to merge them.
    SwitchOn(handle_, IPPROTO_TCP, TCP_NODELAY);
}

bool WaitForSockets(std::span<SocketEvents> sockets, std::uint32_t timeoutMs)
{
    // Each socket gets an entry, even one with nothing wanted, so that index i means the same
    // socket in both lists.
    std::vector<pollfd> polled;
    for (const SocketEvents& each : sockets) {
        const int events = (each.readable ? POLLIN : 0) | (each.writable ? POLLOUT : 0);
        // A negative handle is passed over, where an idle one would still report its hang-up.
        polled.push_back(
            {.fd = events ? each.socket->handle() : -1, .events = static_cast<short>(events)});
    }
    // poll takes a negative timeout as no limit; unclamped, 4294967295 would become -1 and wait
    // forever.
    const bool waited = poll(polled.data(), polled.size(),
                             static_cast<int>(std::min<std::uint32_t>(timeoutMs, INT_MAX))) >= 0;
    for (std::size_t i = 0; i < sockets.size(); ++i) {
        // The wanted flag is masked with what happened: a hang-up sets a wanted read but leaves an
        // unwanted one false. If poll failed, both flags are cleared.
        sockets[i].readable &= waited && (polled[i].revents & (POLLIN | POLLHUP | POLLERR)) != 0;
        sockets[i].writable &= waited && (polled[i].revents & (POLLOUT | POLLHUP | POLLERR)) != 0;
    }
    return waited;
}

} // namespace ovn
