#include "libs/network/net_descriptor.h"

#include <cerrno>
#include <map>

namespace ovn {
namespace {

// By a serial number, since a new descriptor may get the address of one just destroyed.
struct {
    std::map<std::uint64_t, NetDescriptor*> descriptors;
    std::uint64_t nextSerial = 0;
} manager;

void Dispatch(std::uint64_t serial, std::function<void()> NetDescriptor::*which)
{
    const auto found = manager.descriptors.find(serial);
    if (found == manager.descriptors.end())
        return;
    // A copy, which outlives a descriptor that the callback destroys.
    if (const std::function<void()> callback = found->second->*which)
        callback();
}

} // namespace

NetDescriptor::NetDescriptor(Socket socket) : socket_(std::move(socket))
{
    manager.descriptors[manager.nextSerial++] = this;
}

std::unique_ptr<NetDescriptor> NetDescriptor_new(Socket socket)
{
    // As many as the host's wait for events takes on every platform.
    if (manager.descriptors.size() >= kMaxNetDescriptors) {
        errno = EMFILE;
        return nullptr;
    }
    return std::unique_ptr<NetDescriptor>(new NetDescriptor(std::move(socket)));
}

NetDescriptor::~NetDescriptor()
{
    std::erase_if(manager.descriptors, [&](const auto& entry) { return entry.second == this; });
}

bool NetManager_process(std::uint32_t& timeoutMs)
{
    if (manager.descriptors.empty())
        return true;
    std::vector<std::uint64_t> serials;
    std::vector<SocketEvents> events;
    for (const auto& [serial, descriptor] : manager.descriptors) {
        serials.push_back(serial);
        events.push_back({.socket = &descriptor->socket(),
                          .readable = descriptor->readCallback != nullptr,
                          .writable = descriptor->writeCallback != nullptr});
    }
    if (!WaitForSockets(events, timeoutMs))
        return false;
    timeoutMs = 0;
    for (std::size_t i = 0; i < serials.size(); ++i) {
        if (events[i].readable)
            Dispatch(serials[i], &NetDescriptor::readCallback);
        if (events[i].writable)
            Dispatch(serials[i], &NetDescriptor::writeCallback);
    }
    return true;
}

} // namespace ovn
