/*
 * Tells whether the network can be reached, from an override if one is set and otherwise from
 * mapped hosts or the system's interfaces. The override and the stalled flag are atomic, so
 * threads can share them without a lock.
 */
#include "platform/network.h"

#include <ifaddrs.h>
#include <net/if.h>

#include <atomic>

#include "platform/http.h"

namespace nuvora {
namespace {

enum class Answer { AskHost, Yes, No };

std::atomic<Answer> answer = Answer::AskHost;
std::atomic<bool> isStalled = false;

bool HasConnection() {
    ifaddrs* interfaces = nullptr;
    // If the interfaces cannot be listed, a connection is assumed.
    if (getifaddrs(&interfaces) != 0) return true;
    bool found = false;
    for (const ifaddrs* it = interfaces; it && !found; it = it->ifa_next) {
        // Loopback does not count, since it usually runs without any network.
        found = (it->ifa_flags & IFF_RUNNING) && !(it->ifa_flags & IFF_LOOPBACK);
    }
    freeifaddrs(interfaces);
    return found;
}

}  // namespace

bool Network::IsReachable() {
    if (answer != Answer::AskHost) return answer == Answer::Yes;
    return Http::HasMappedHosts() || HasConnection();
}

void Network::OverrideReachable(std::optional<bool> reachable) {
    answer = !reachable ? Answer::AskHost : *reachable ? Answer::Yes : Answer::No;
}

bool Network::IsSwitchedOff() { return answer == Answer::No; }

void Network::SetStalled(bool stalled) { isStalled = stalled; }

bool Network::IsStalled() { return isStalled; }

}  // namespace nuvora
