#include "engine/render/texture.h"
#include "platform/ads/native_card.h"
#include "publisher/config/remote_config.h"
#include "publisher/loopback_server.h"
#include "publisher/publisher_test.h"
#include "publisher/rii/components/customizable_ad_button.h"
#include "publisher/rii/components/customizable_image.h"
#include "publisher/rii/components/customizable_reward_icon.h"
#include "publisher/rii/components/rii_reward_texts.h"
#include "publisher/rii/layout/rii_dynamic_layout_builder.h"
#include "publisher/rii/quor_kit_rii_popup.h"
#include "publisher/sdk/ads/internal_ads_manager.h"
#include "publisher/sdk/qk_manager.h"
#include "publisher/sdk/quor_kit.h"

namespace game {
namespace {

class RewardOffer : public PublisherTest {
protected:
    void LaunchWithOffers() {
        // An empty string in the list stands for any place, so every interstitial asked for in
        // these tests is replaced by the offer.
        Launch(R"({"interstitials": true})", R"({"ads_settings": {"orlen_config": {"force_placements": [""]}}})");
    }
    // The full view, built from this layout of it.
    SceneObject& ShowWithLayout(std::string_view popupLayout) {
        Launch();
        // Launch restarts the game, so the settings are changed after it. The doubled braces are
        // format escapes: the layout null gives {"rii_config_ui": {"popup": null}}.
        ChangeGameSettings(fmt::format(R"({{"rii_config_ui": {{"popup": {}}}}})", popupLayout));
        QKManager::Instance().ShowInterstitialOrRewarded("here", 5, {}, {}, false);
        Step(2);
        return *Handle(QuorKitRiiPopup::GetInstance().Owner().Find("Full/Box"));
    }
    static std::vector<QKRiiAction> TakeActions() {
        std::vector<QKRiiAction> actions;
        // The action is the call's last argument, so its digit stands just before the closing
        // parenthesis: a call that ends in "2)" gives 2. This reads one digit only, so it holds
        // for values up to 9.
        for (const std::string& call : TakeNativeCalls("handleReward"))
            actions.push_back(static_cast<QKRiiAction>(call[call.size() - 2] - '0'));
        return actions;
    }

    int closes = 0;
    const Action countClose = [this] { ++closes; };
};

TEST_F(RewardOffer, ReplacesTheInterstitialsOfTheListedPlaces) {
    // The whole list is searched, not just its first entry; an empty string matches "here" too,
    // and "disable" overrides the list.
    const std::pair<const char*, bool> cases[] = {
        {"null", false},
        {R"({"force_placements": ["there"]})", false},
        {R"({"force_placements": ["there", "here"]})", true},
        {R"({"force_placements": [""]})", true},
        {R"({"force_placements": [""], "disable": 1})", false},
    };
    for (const auto& [config, isForced] : cases) {
        Launch("{}", fmt::format(R"({{"ads_settings": {{"orlen_config": {}}}}})", config));
        EXPECT_EQ(QKManager::Instance().IsRiiForcedForPlacement("here"), isForced) << config;
    }
}

TEST_F(RewardOffer, WatchingEarnsTheRewardWhichThenSkipsAnInterstitial) {
    LaunchWithOffers();
    EXPECT_TRUE(QuorKit::showInterstitial("here", countClose));
    Step(2);
    EXPECT_EQ(Time::Scale(), 0.f);
    EXPECT_THAT(VisibleTexts(), Contains("2 ad skips"));
    // Refused, because the offer for the first place is still up.
    EXPECT_FALSE(QuorKit::showInterstitial("there"));

    Tap("Watch/Button");
    // Time runs again as soon as the ad starts, but the close is reported only after the ad has
    // ended, about three seconds later.
    EXPECT_EQ(Time::Scale(), 1.f);
    StepSeconds(3.1f);
    EXPECT_EQ(closes, 1);
    EXPECT_THAT(VisibleTexts(), ElementsAre("You got", "2 ad skips"));
    StepSeconds(2.f);
    EXPECT_THAT(VisibleTexts(), IsEmpty());

    QuorKit::showInterstitial("here", countClose);
    Step(2);
    EXPECT_THAT(VisibleTexts(), ElementsAre("Ad skipped!"));
    // The skipped interstitial still calls its close callback, taking the count from 1 to 2; a
    // game that waits for it would otherwise be stuck.
    EXPECT_EQ(closes, 2);
}

TEST_F(RewardOffer, DecliningItShowsTheInterstitialOnce) {
    LaunchWithOffers();
    QuorKit::showInterstitial("here", countClose);
    Step();
    // A point away from the offer's buttons: tapping there declines it as well.
    Tap("10 10");
    EXPECT_THAT(TakeActions(), ElementsAre(QKRiiAction::Interstitial, QKRiiAction::Timeout));
    EXPECT_TRUE(NativeCard::IsUp());
    StepSeconds(3.1f);
    EXPECT_FALSE(NativeCard::IsUp());
    // One close for the offer and the interstitial together, reported after the latter has gone.
    EXPECT_EQ(closes, 1);
}

TEST_F(RewardOffer, AnOfferOfItsOwnShrinksToAnIconAndRunsOutWhileTheGameIsPaused) {
    Launch(R"({"offer": {"startsAs": "Icon"}})");
    Spawn(R"({"EventSystem": {}})");
    std::vector<QKRiiPopupState> states;
    const auto noteState = [&](QKRiiPopupState state) { states.push_back(state); };
    // The offer lasts 5 seconds, counted through all its changes between icon and full view.
    QKManager::Instance().ShowInterstitialOrRewarded("here", 5, noteState, countClose, false);
    Step();
    Tap("Minified");
    Tap("Decline/Button");
    Tap("Minified");
    // At 4.5 seconds the offer is still up and the time scale is 0; the next half second closes
    // it. Its countdown therefore cannot depend on scaled time.
    StepSeconds(4.5f);
    EXPECT_EQ(Time::Scale(), 0.f);
    StepSeconds(0.5f);

    using enum QKRiiPopupState;
    EXPECT_THAT(states, ElementsAre(Minified, Full, Minified, Full, Closed));
    EXPECT_THAT(TakeActions(),
                ElementsAre(QKRiiAction::Expand, QKRiiAction::Interstitial, QKRiiAction::Expand, QKRiiAction::Timeout));
    EXPECT_EQ(Time::Scale(), 1.f);
    EXPECT_EQ(closes, 1);
}

TEST_F(RewardOffer, FollowsARemoteLayoutRowByRow) {
    // Rows are applied in the order listed, and an id is a name with its current index. Title[0]
    // is handled first; then Reward[2] moves to 0, which shifts Title to 1 and Picture to 2. The
    // entry Picture[1] now matches nothing, so the picture stays active, while Timer[3] and the
    // rows below keep their indexes and are found.
    SceneObject& box =
        ShowWithLayout(R"({"spacing": {"vertical": 3}, "common": {"text": {"font_color": "#f00"}}, "rows": [
        {"id": "Title[0]", "blocks": [{"id": "Heading[0]", "text": {"text": "Hello", "align": "upperLEFT"}},
                                      {"id": "Text[1]", "position": 1, "text": {"localization_code": "sign_in", "font_color": "lime"}}]},
        {"id": "Reward[2]", "position": 0, "height": 77, "padding": {"left": 5}, "blocks": [{"id": "Text[0]", "text": {"text_pattern": "{amount} x {$promo_ad}"}}]},
        {"id": "Picture[1]", "is_enabled": false},
        {"id": "Timer[3]", "blocks": [{"id": "Bar[0]", "transform": {"size": {"x": 400, "y": 60}}, "timer": {"text_pattern": "{0}: {1}%s"}}]},
        {"id": "Watch[4]", "blocks": [{"id": "Button[0]", "button": {"title": {"text": "Inert"}}}]},
        {"id": "Decline[5]", "is_enabled": false}]})");
    // Reward comes first after its move. In the timer's pattern {0} is the label and {1} the
    // seconds, and "%s" passes through as plain text.
    EXPECT_THAT(VisibleTexts(), ElementsAre("2 x Ad", "Hello", "Sign in", "Ends in: 5%s", "Inert"));
    EXPECT_TRUE(box.Find("Picture")->IsActiveSelf()) << "its id no longer matched after the move";
    EXPECT_EQ(box.Find("Reward")->GetComponent<UiRect>()->Height(), 77.f);
    EXPECT_EQ(box.Find("Timer/Bar")->GetComponent<UiRect>()->Size(), Vector2(400, 60));
    EXPECT_EQ(box.Find("Title/Heading")->GetComponent<Label>()->GetAlignment(), Alignment::TopLeft);
    // The heading has no colour of its own and takes the common "#f00"; the text beside it
    // overrides that with lime, which is pure green.
    EXPECT_EQ(box.Find("Title/Heading")->GetComponent<Label>()->GetColor(), (Color{1, 0, 0, 1}));
    EXPECT_EQ(box.Find("Title/Text")->GetComponent<Label>()->GetColor(), (Color{0, 1, 0, 1}));

    Tap("Watch/Button");
    EXPECT_THAT(TakeActions(), IsEmpty()) << "a button that is configured without a type does nothing";
}

TEST_F(RewardOffer, TintsAndReplacesItsPictureAndClearsOneThatCannotBeLoaded) {
    SceneObject& rays = *ShowWithLayout("null").Find("Picture/Rays");
    // Applies a picture block with this source, gives it two frames to load and returns the sprite
    // then shown.
    const auto apply = [&rays, this](std::string_view source) -> Sprite* {
        rays.GetComponent<CustomizableImage>()->Apply(*FromJson<RCRiiBlockConfigDTO>(fmt::format(
            R"({{"image": {{"image_url": "{}", "tint_color": "#00f", "preserve_aspect": true}}}})", source)));
        Step(2);
        return rays.GetComponent<UiImage>()->GetSprite();
    };
    Sprite* gem = apply("res:icons/gem");
    ASSERT_NE(gem, nullptr);
    EXPECT_EQ(gem->Name(), "gem");
    EXPECT_EQ(rays.GetComponent<UiImage>()->GetColor(), (Color{0, 0, 1, 1}));
    // A source that fails must clear the picture, not leave the gem from the call before.
    EXPECT_EQ(apply("res:icons/no_such_picture"), nullptr);
    TakeErrors();
}

TEST_F(RewardOffer, KeepsItsOwnLookWhenTheLayoutIsBad) {
    // No layout at all, rows of the wrong type, and a block id that matches nothing: none of them
    // may disturb the built-in texts.
    for (const char* layout :
         {"null", R"({"rows": 7})",
          R"({"rows": [{"id": "Timer[3]", "blocks": [{"id": "Nothing[0]", "is_enabled": false}]}]})"}) {
        ShowWithLayout(layout);
        EXPECT_THAT(VisibleTexts(), testing::IsSupersetOf({"Bonus offer", "5", "Watch"})) << layout;
    }
    // The timer fills only {0} and {1}, so a pattern that asks for {2} is given up for the
    // built-in wording.
    ShowWithLayout(R"({"rows": [{"id": "Timer[3]", "blocks": [{"id": "Bar[0]", "timer": {"text_pattern": "{2}"}}]}]})");
    EXPECT_THAT(VisibleTexts(), Contains("Ends in 5"));
}

TEST_F(RewardOffer, AnExportedLookRestoresAButton) {
    SceneObject& box = ShowWithLayout("null");
    auto* button = box.Find("Watch/Button")->GetComponent<CustomizableAdButton>();
    // Taken before any change, as the state to come back to.
    const std::string exported = ToJson(button->ExportConfig());
    button->Apply(*FromJson<RCRiiBlockConfigDTO>(
        R"({"background": {"image": "", "color": "#1234"}, "button": {"title": {"text": "x"},
                                                    "iconTop": "res:icons/gem", "interactable": false}})"));
    // The short colour "#1234" has each digit doubled, the last pair being alpha: #11223344.
    EXPECT_THAT(ToJson(button->ExportConfig()), testing::AllOf(HasSubstr("#11223344"), HasSubstr("icons/gem")));
    button->Apply(*FromJson<RCRiiBlockConfigDTO>(exported));
    EXPECT_EQ(ToJson(button->ExportConfig()), exported);
}

TEST_F(RewardOffer, ALateDownloadDoesNotReplaceANewerIcon) {
    Launch();
    // An unusual size, 6 by 4, lets the checks below tell the downloaded picture from a built-in
    // one.
    ASSERT_TRUE(Image(6, 4).SavePng(TemporaryFolder() / "icon.png"));
    LoopbackServer server;
    server.Serve("/icon", *ReadWholeFile(TemporaryFolder() / "icon.png"));
    server.Start();
    auto& icon = Spawn<CustomizableRewardIcon>(R"({"extends": "publisher/rii/reward_icon"})");
    const UiImage& image = *icon.Owner().GetComponent<UiImage>();
    // Nothing is served at "/missing", so the custom icon's download fails.
    icon.SetSources({.soft_icon = server.Url("/icon"), .skip_icon = "", .custom_icon = server.Url("/missing")});

    icon.SetRewardType(QKRiiRewardType::Soft);
    AwaitNetwork();
    EXPECT_EQ(image.NativeSize(), Vector2(6, 4));

    icon.SetRewardType(QKRiiRewardType::Soft);
    // Chosen while the soft icon may still be on its way. Whichever answer comes last, the soft
    // picture must not appear; the custom one fails and falls back to the built-in gift.
    icon.SetRewardType(QKRiiRewardType::Custom);
    AwaitNetwork();
    EXPECT_EQ(image.GetTexture(), nullptr);
    EXPECT_EQ(image.GetSprite()->Path(), "icons/gift");

    // An empty source hides the image at once, with no request to wait for.
    icon.SetRewardType(QKRiiRewardType::Skip);
    EXPECT_FALSE(image.IsEnabled());
}

TEST_F(RewardOffer, PutsRewardsIntoWords) {
    Launch();
    // Each duration placeholder gives the whole span in its unit, not a remainder: 86400 seconds
    // are 24 hours or 1440 minutes. An empty pattern gives the bare amount or the localised text,
    // and a missing duration gives nothing. An unknown code after "{$" is replaced by its own
    // name, and an unclosed brace stays as it is.
    const std::tuple<RCRiiRewardItemDTO, const char*, const char*> cases[] = {
        {{.amount = 50}, "+{amount}", "+50"},
        {{.amount = 50}, "", "50"},
        {{.duration = 86400}, "{duration_h} h, {duration_m}, {duration}", "24 h, 1440, 86400"},
        {{}, "[{duration_s}]", "[]"},
        {{.localization_code = "sign_in"}, "", "Sign in"},
        {{.localization_code = "rii_watch"}, "{localization} {$promo_ad} {$nothing} {$", "Watch Ad nothing {$"},
    };
    for (const auto& [reward, pattern, expected] : cases) EXPECT_EQ(FormatRewardText(reward, pattern), expected);
}

TEST_F(RewardOffer, ConfirmsARewardOfAnUnknownTypeButNotOneThatCannotBeRead) {
    Launch();
    auto& ads = QuorKitInternal::AdsManager::Instance();
    // An amount that is not a number makes the data unreadable: one error event goes out and no
    // confirmation appears.
    ads.OnRewardInsteadInterstitialReceived(R"({"type": 0, "amount": "many"})");
    Step();
    EXPECT_THAT(TakeEvents("qk_rii_error"), ElementsAre("qk_rii_error Failed to parse RII reward data."));
    EXPECT_THAT(VisibleTexts(), IsEmpty());

    // Type 12 is not a known one, but the data can be read, so the player still sees the
    // confirmation and no error is sent.
    ads.OnRewardInsteadInterstitialReceived(R"({"type": 12, "amount": 3})");
    Step();
    EXPECT_THAT(TakeEvents("qk_rii_error"), IsEmpty());
    EXPECT_THAT(VisibleTexts(), Contains("You got"));
}

}  // namespace
}  // namespace game
