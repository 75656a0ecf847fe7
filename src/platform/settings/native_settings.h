#pragma once

#include "publisher/rii/rii_reward.h"
#include "publisher/rii/rii_states.h"
#include "publisher/sdk/device/platform.h"

namespace game {

enum class SignInOutcome { Silent, Interactive, Cancelled, Error, NoAnswer, NoActivity, NoPlugin };

// The defaults make a complete offer by themselves: a full start, 8 seconds and a reward of 2
// skips.
struct OfferSettings {
    QKRiiUiState startsAs = QKRiiUiState::Full;
    int seconds = 8;
    RCRiiRewardItemDTO reward{.type = QKRiiRewardType::Skip, .amount = 2};

    RECORD(startsAs, seconds, reward);
};

// How the stand-ins behave. content/config/native.json describes each key.
struct NativeSettings {
    // The shipped file, with the one that the program was given over it.
    static NativeSettings Load();

    float startUpSeconds = 0.f;
    std::map<int, std::string> segments;
    std::vector<std::string> languages{"en"};
    std::vector<std::string> localizationFiles;
    bool network = true;

    bool rewarded = true;
    bool interstitials = false;
    bool banner = false;
    bool adsDisabled = false;
    float adSeconds = 3.f;
    OfferSettings offer;
    bool inPlay = false;
    // Empty differs from 0 here: no revenue was configured, as against a revenue of nothing.
    std::optional<double> inPlayRevenue;
    bool inPlayForce = false;

    bool gdpr = false;
    bool reviewToken = false;
    SignInOutcome signIn = SignInOutcome::Silent;
    ServiceAddresses services;
    std::vector<std::string> failingCalls;

    // A new setting needs its member above and its name in this list.
    RECORD(startUpSeconds, segments, languages, localizationFiles, network, rewarded, interstitials, banner,
           adsDisabled, adSeconds, offer, inPlay, inPlayRevenue, inPlayForce, gdpr, reviewToken, signIn,
           Inlined(services), failingCalls);
};

}  // namespace game
