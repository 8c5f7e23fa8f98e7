#pragma once

namespace velmora {

// Answer the event and mail requests in process, from standins/ in the assets: one event that recurs on the calendar,
// and mails that stay removed once claimed. With the setting "standIns.liveOps" off they answer that there is neither.
void InstallLiveOpsStandIns();

}  // namespace velmora
