#pragma once

#include "engine/scene/scene.h"

// The panels that appear by themselves on the home screen, and its links to web pages.
namespace Tavrisk {

class Button;

/// Asks for a rating every fourth visit, until the player answers for good.
class RatePopup : public Component {
public:
    Ref<Object> popup;

    /// Asks again later.
    void CancelRating();
    void AcceptOrDeclineRating();

    static void Describe(Type<RatePopup>& type);

private:
    void OnStart() override;
    void SaveAndHide();
};

/// Shows what is new to a player whose save is older than `version`.
class NewsEnabler : public Component {
public:
    Ref<Object> newsObj;
    int version = 2;

    void CloseNews();

    static void Describe(Type<NewsEnabler>& type);

private:
    void OnStart() override;
};

/// Tells a player whose saved levels were split in two, and makes up for it with a reward box.
class NewsLevelSplitEnabler : public Component {
public:
    Ref<Object> newsObj;

    /// Keeps the stars.
    void CloseNews() { Acknowledge(false); }
    /// Takes the stars back, to be won again.
    void ResetAndClose() { Acknowledge(true); }

    static void Describe(Type<NewsLevelSplitEnabler>& type);

private:
    void OnStart() override;
    void Acknowledge(bool reset);
};

/// A button that opens one of the game's pages, whose addresses are in the settings.
class UrlManager : public Component {
public:
    enum class UrlType { STORE, DISCORD, INSTAGRAM, FACEBOOK, TWITTER };

    UrlType url = UrlType::STORE;
    /// The one on its own object when unset.
    Ref<Button> button;

    void OpenPage();
    /// The name of the setting that holds the page's address.
    const char* PageSetting() const;

    static void Describe(Type<UrlManager>& type);

private:
    void OnStart() override;
};

/// Hides the link beside it while the settings give its page no address: a button that opens nothing looks broken.
class PageLink : public Component {
public:
    static void Describe(Type<PageLink>& type);

private:
    void OnCreate() override;
};

}  // namespace Tavrisk
