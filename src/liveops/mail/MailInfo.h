#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace velmora {

struct MailRewardInfo {
    std::string RewardType;  // a reward word ("Coin", "Gem", ...) or a uid
    std::int64_t RewardValue = 0;
    std::string RewardIcon;
};

struct MailRewardType {
    static constexpr std::string_view RewardCoin = "coin";
    static constexpr std::string_view RewardGem = "gem";
};

// One server mail as the mail box sees it. Mails are fetched anew in every run, shared by pointer and never saved.
struct MailInfo {
    int MailId = 0;
    int ServerMailId = 0;
    std::string Title;
    std::string Message;
    std::string MailType;
    std::string DisplayIcon;
    std::string SenderInfo;
    std::vector<MailRewardInfo> RewardList;
};

}  // namespace velmora
