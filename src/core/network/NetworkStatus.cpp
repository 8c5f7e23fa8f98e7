/*
 * Polls until the awaited state arrives, announces it, then restarts the watch for the opposite
 * state, so an unchanged connection is not announced again; an inactive object starts no watch.
 */
#include "core/network/NetworkStatus.h"

#include "core/support/Utils.h"

namespace velmora {

void NetworkStatus::StartCheckingNetwork(bool isCheckNetworkOkay) {
    if (!GetObject().IsActive()) return;
    checkIsNetworkOkay = isCheckNetworkOkay;
    Restart(networkCheckingRoutine, Watch());
}

engine::Routine NetworkStatus::Watch() {
    co_await engine::NextFrame();
    while (Utils::HasInternet() != checkIsNetworkOkay) co_await engine::Seconds(checkingEverySecond);
    onInternetOkay(checkIsNetworkOkay);
    StartCheckingNetwork(!checkIsNetworkOkay);
}

}  // namespace velmora
