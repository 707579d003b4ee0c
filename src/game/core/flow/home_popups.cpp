/*
 * Decides on start whether each home panel appears, and opens web pages from buttons. The panels
 * read their conditions from `DataManager`'s shared fields, which must be loaded first, and
 * closing one records the answer there so that the next visit can tell. The link components share
 * `PageSetting`, so the page that a button opens is the same one whose address decides whether the
 * link is visible.
 */
#include "game/core/flow/home_popups.h"

#include "engine/ui/controls.h"
#include "game/core/data_manager.h"
#include "game/levels/level_manager.h"
#include "services/browser.h"

namespace Tavrisk {
namespace {

const Register<RatePopup, NewsEnabler, NewsLevelSplitEnabler, UrlManager, PageLink> types;

constexpr int kQuietLaunches = 2;

const char* SettingOf(UrlManager::UrlType url) {
    // The order must follow `UrlType`, whose value is the index: `DISCORD` is 1 and gives
    // "communityPage". A new enumerator needs an entry here, or the index runs past the end.
    constexpr const char* kSettings[] = {"storePage", "communityPage", "instagramPage", "facebookPage", "twitterPage"};
    return kSettings[static_cast<int>(url)];
}

}  // namespace

void RatePopup::Describe(Type<RatePopup>& type) {
    using T = RatePopup;
    type.Fields<&T::popup>().Operations<&T::CancelRating, &T::AcceptOrDeclineRating>();
}

void RatePopup::OnStart() {
    DataManager::LoadRatingState();
    DataManager::Shared& data = DataManager::Statics();
    // With the count starting at 0, visits one to three find 0, 1 and 2 and only add to it; the
    // fourth finds 3 and shows the popup. Showing it does not change the count, so a player who
    // leaves without answering sees it again next time.
    if (!data.ratingPopupShowed && data.homeLaunchCount > kQuietLaunches) return popup->SetActive(true);
    ++data.homeLaunchCount;
    SaveAndHide();
}

void RatePopup::CancelRating() {
    // Back at 0, three quiet visits pass before the popup returns.
    DataManager::Statics().homeLaunchCount = 0;
    SaveAndHide();
}

void RatePopup::AcceptOrDeclineRating() {
    DataManager::Statics().ratingPopupShowed = true;
    SaveAndHide();
}

void RatePopup::SaveAndHide() {
    DataManager::SaveRatingState();
    popup->SetActive(false);
}

void NewsEnabler::Describe(Type<NewsEnabler>& type) {
    using T = NewsEnabler;
    type.Fields<&T::newsObj, &T::version>().Operations<&T::CloseNews>();
}

void NewsEnabler::OnStart() {
    DataManager::Initialize();
    const DataManager::Shared& data = DataManager::Statics();
    // `displayNews` is decided while the save loads, hence the call above. Closing the panel
    // stamps the save with the current version, which makes the second test fail for any `version`
    // up to that one.
    newsObj->SetActive(data.displayNews && data.currentVersion < version);
}

void NewsEnabler::CloseNews() {
    newsObj->SetActive(false);
    DataManager::SetGameVersion();
}

void NewsLevelSplitEnabler::Describe(Type<NewsLevelSplitEnabler>& type) {
    using T = NewsLevelSplitEnabler;
    type.Fields<&T::newsObj>().Operations<&T::CloseNews, &T::ResetAndClose>();
}

void NewsLevelSplitEnabler::OnStart() {
    DataManager::Initialize();
    const DataManager::Shared& data = DataManager::Statics();
    newsObj->SetActive(data.levelConverted && !data.levelConvertedAknowledged);
}

void NewsLevelSplitEnabler::Acknowledge(bool reset) {
    newsObj->SetActive(false);
    DataManager::SetLevelConvertedAknowledgement(reset);
    if (reset) {
        // The stars are gone from the store by now, but levels already in memory may still show
        // them. Clearing the flag first lets `InitLevels` set them up again.
        LevelManager::Statics().initializedLevels = false;
        LevelManager::InitLevels();
    }
    Engine::Current().LoadScene("RewardBox");
}

void UrlManager::Describe(Type<UrlManager>& type) {
    using T = UrlManager;
    type.Fields<&T::url, &T::button>().Operations<&T::OpenPage>();
}

void UrlManager::OnStart() {
    if (!button) button = Get<Button>();
    button->onClick.Add(this, &UrlManager::OpenPage);
}

// A page that the settings leave without an address is refused by the browser, so the button does nothing.
void UrlManager::OpenPage() { PerEngine<Browser>().Open(PageSetting()); }

const char* UrlManager::PageSetting() const { return SettingOf(url); }

void PageLink::Describe(Type<PageLink>& /*type*/) {}

void PageLink::OnCreate() {
    const Ref<UrlManager> link = Get<UrlManager>();
    // An object without a `UrlManager` is left as it is.
    if (link && !PerEngine<Browser>().CanOpen(link->PageSetting())) Self().SetActive(false);
}

}  // namespace Tavrisk
