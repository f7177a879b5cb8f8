// The socket library alone, over loopback.

#include "libs/callback/alarm.h"
#include "libs/callback/callback.h"
#include "libs/network/connection_request.h"
#include "support/scripted_peer.h"

#include <gtest/gtest.h>

#include <cerrno>

namespace ovn {
namespace {

// Port "0" lets the system pick a free port, so many listeners can exist at once.
SocketAddress Loopback(const std::string& port = "0")
{
    return LookUpAddresses("127.0.0.1", port).addresses.at(0);
}

// Gives null both when listening fails and when no place is left for the descriptor; otherwise the
// caller owns it, and destroying it frees the place.
std::unique_ptr<NetDescriptor> WatchListener(const SocketAddress& address = Loopback())
{
    std::optional<Socket> socket = Socket::listen(address, 1);
    return socket ? NetDescriptor_new(std::move(*socket)) : nullptr;
}

TEST(NetDescriptors, TheSixtyFifthIsRefused)
{
    std::vector<std::unique_ptr<NetDescriptor>> watched;
    for (int count = 0; count < 64; ++count) {
        watched.push_back(WatchListener());
        ASSERT_NE(watched.back(), nullptr);
    }
    // Cleared first, so that EMFILE can only have been set by the refused attempt.
    errno = 0;
    EXPECT_EQ(WatchListener(), nullptr);
    EXPECT_EQ(errno, EMFILE);

    watched.pop_back();
    EXPECT_NE(WatchListener(), nullptr);
}

TEST(NetDescriptors, TheTimeOutComesBackAsZeroOnceWaitedOn)
{
    std::uint32_t timeout = 50;
    EXPECT_TRUE(NetManager_process(timeout));
    EXPECT_EQ(timeout, 50u); // with nothing to wait on

    // The port must be known beforehand here, because the caller below has to connect to it.
    const std::string port = FreePort();
    const std::unique_ptr<NetDescriptor> listener = WatchListener(Loopback(port));
    bool isServed = false;
    listener->readCallback = [&] { isServed = true; };
    timeout = 10;
    EXPECT_TRUE(NetManager_process(timeout));
    EXPECT_EQ(timeout, 0u);
    EXPECT_FALSE(isServed);

    // The pending connection makes the listener readable. The optional keeps the calling end open
    // while the descriptors are processed.
    const std::optional<Socket> caller = Socket::connect(Loopback(port));
    timeout = 10000;
    EXPECT_TRUE(NetManager_process(timeout));
    EXPECT_EQ(timeout, 0u);
    EXPECT_TRUE(isServed);
}

/// Pumps until the request has failed, and says how.
std::optional<RequestError> FailureOf(auto makeRequest)
{
    // Declared before the request, so it outlives the callbacks that write to it by reference.
    std::optional<RequestError> failure;
    std::unique_ptr<ConnectionRequest> request = makeRequest(RequestCallbacks{
        .connected = [&](std::unique_ptr<NetDescriptor>) { ADD_FAILURE() << "connected"; },
        .failed = [&](const RequestError& error) { failure = error; }});
    // Bounds the wait to 500 passes of at most 10 ms, about five seconds; an empty result then
    // fails the caller's assertion.
    for (int pass = 0; pass < 500 && !failure; ++pass) {
        // Shortened to the next alarm, so that a retry or time-out driven by one is not held up.
        // It is set anew in each pass because processing overwrites it.
        std::uint32_t timeout = std::min<std::uint32_t>(10, Alarm_timeBeforeNextMs());
        NetManager_process(timeout);
        Alarm_process();
        Callback_process();
    }
    return failure;
}

TEST(ConnectionRequests, AFailureHandsItsOwnerWhereAndWhy)
{
    const std::string port = FreePort();
    // Keeps the port occupied until the test ends, which is what makes the "port in use" case
    // fail.
    const std::optional<Socket> holder =
        Socket::listen(LookUpAddresses(std::nullopt, port, AddressFamily::IPv4).addresses.at(0), 1);
    std::vector<std::unique_ptr<NetDescriptor>> all;

    const auto listen = [](const std::string& at, ListenOptions options) {
        // Captures copies, since the returned function runs after the arguments of the outer one
        // are gone.
        return [=](RequestCallbacks callbacks) {
            return listenPort(at, std::move(callbacks), options);
        };
    };
    const auto call = [](const char* host, ConnectOptions options) {
        return [=](RequestCallbacks callbacks) {
            // The port is picked when the request is made, and nothing in this test listens on it.
            return connectHostByName(host, FreePort(), std::move(callbacks), options);
        };
    };
    // Without a retry delay the first refusal is final, and it is reported as ETIMEDOUT.
    const ConnectOptions once{.retryDelayMs = std::nullopt};
    const struct {
        const char* request;
        std::function<std::unique_ptr<ConnectionRequest>(RequestCallbacks)> make;
        RequestStage stage;
        std::optional<int> code; ///< None while resolving, where errno means little.
        bool usesUpTheDescriptors = false;
    } cases[] = {
        {"unknown service",
         [](RequestCallbacks callbacks) { return listenPort("no-such-service", callbacks); },
         RequestStage::Resolving, std::nullopt},
        {"IPv6 to an IPv4 address", call("127.0.0.1", {.family = AddressFamily::IPv6}),
         RequestStage::Resolving, std::nullopt},
        {"port in use", listen(port, {.family = AddressFamily::IPv4}), RequestStage::Connecting,
         EIO},
        {"refused, and no retry", call("127.0.0.1", once), RequestStage::Connecting, ETIMEDOUT},
        {"no descriptor left to call with", call("127.0.0.1", {}), RequestStage::Connecting, EMFILE,
         true},
        {"no descriptor left to listen with", listen(FreePort(), {}), RequestStage::Connecting, EIO,
         true},
    };
    for (const auto& [request, make, stage, code, usesUpTheDescriptors] : cases) {
        SCOPED_TRACE(request);
        // Takes all 64 places, so the request has none for its own socket.
        while (usesUpTheDescriptors && all.size() < 64)
            all.push_back(WatchListener());
        const std::optional<RequestError> failure = FailureOf(make);
        ASSERT_TRUE(failure);
        EXPECT_EQ(failure->stage, stage);
        EXPECT_EQ(failure->resolve.has_value(), stage == RequestStage::Resolving);
        // When no code is expected, the actual one is compared with itself and the check passes.
        EXPECT_EQ(failure->code, code.value_or(failure->code));
        // Gives the places back, or the next case would fail for want of a descriptor.
        all.clear();
    }
}

} // namespace
} // namespace ovn
