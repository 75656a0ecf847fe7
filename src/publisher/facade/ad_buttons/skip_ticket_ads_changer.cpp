/*
 * Switches between the ticket and ad groups as the ticket count changes.
 */
#include "publisher/facade/ad_buttons/skip_ticket_ads_changer.h"

#include "core/config/ab_test_controller.h"
#include "core/progress/progress_manager.h"

namespace game {

REGISTER(SkipTicketAdsChanger);

void SkipTicketAdsChanger::OnCreate() {
    // With tickets switched off, the ad look stays for good: the count is neither read nor
    // listened to.
    if (!AbTestController::IsSkipTicketsAvailable()) return ShowCount(0);
    ShowCount(ProgressManager::GetSkipTicketsCount());
    ProgressManager::OnSkipTicketsCountChanged.Add(this, &SkipTicketAdsChanger::ShowCount);
}

void SkipTicketAdsChanger::ShowCount(int tickets) {
    skipTicketGroup->SetActive(tickets > 0);
    adsGroup->SetActive(tickets == 0);
}

}  // namespace game
