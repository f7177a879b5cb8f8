// The host's TCP sockets. Nothing here blocks but a name lookup and WaitForSockets; a call that
// fails leaves its reason in errno.

#pragma once

#include "libs/bytes/byte_order.h"

#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace ovn {

/// An IPv4 or IPv6 address with its port, as the host lays it out.
struct SocketAddress {
    int family = 0;
    std::vector<std::uint8_t> bytes;
};

enum class AddressFamily { Any, IPv4, IPv6 };

[[nodiscard]] bool IsOfFamily(const SocketAddress& address, AddressFamily family);

/// Why a name or a service could not be looked up.
struct ResolveError {
    int result = 0; ///< What getaddrinfo returned.
    int error = 0;  ///< errno, right after it.

    [[nodiscard]] const char* text() const;
};

struct AddressLookup {
    std::vector<SocketAddress> addresses;
    std::optional<ResolveError> error;
};

/// Without a host, the addresses on which this machine can listen.
AddressLookup LookUpAddresses(const std::optional<std::string>& host, const std::string& service,
                              AddressFamily family = AddressFamily::Any);

/// Never blocking, with keep-alive on. Failures to make one are logged.
class Socket {
public:
    Socket(Socket&& other) noexcept : handle_(std::exchange(other.handle_, -1)) {}
    Socket& operator=(Socket&&) = delete;
    ~Socket();

    /// Starts to connect. The socket becomes writable once the outcome is in pendingError().
    static std::optional<Socket> connect(const SocketAddress& address);
    static std::optional<Socket> listen(const SocketAddress& address, int backlog);

    [[nodiscard]] std::optional<Socket> accept() const;

    /// How many bytes went out.
    [[nodiscard]] std::optional<std::size_t> send(ByteSpan bytes) const;
    /// How many bytes came in; 0 at the end of the stream.
    [[nodiscard]] std::optional<std::size_t> receive(std::span<std::uint8_t> buffer) const;

    /// An errno value, or 0.
    [[nodiscard]] int pendingError() const;

    /// Sends small packets at once.
    void setInteractive() const;

    [[nodiscard]] int handle() const { return handle_; }

private:
    explicit Socket(int handle);
    static std::optional<Socket> open(int family);

    int handle_;
};

/// Which events are wanted of a socket and, after a wait, which have happened.
struct SocketEvents {
    const Socket* socket = nullptr;
    bool readable = false;
    bool writable = false;
};

/// A hang-up or an error counts as every event that was wanted. False, with errno, when the wait
/// itself failed.
bool WaitForSockets(std::span<SocketEvents> sockets, std::uint32_t timeoutMs);

} // namespace ovn
