/*
 * Small menu behaviours, mostly driven by button clicks or by calls from content. The carousel and
 * the quality menu each funnel their changes through one setter, which also updates which buttons
 * can be pressed.
 */
#include "game/core/behaviours/menu_widgets.h"

#include "engine/animation/animator.h"
#include "engine/ui/controls.h"
#include "game/core/data_manager.h"
#include "game/core/utils.h"

namespace Tavrisk {
namespace {

const Register<Carousel, GraphicsPauseMenu, Dot, ButtonEventHandler, IgnoreUiRaycastWhenInactive, AutoScale> types;

}  // namespace

void Carousel::Describe(Type<Carousel>& type) {
    using T = Carousel;
    type.Fields<&T::prevBtn, &T::nextBtn, &T::pageTxt, &T::pages, &T::curPage>()
        .Operations<&T::SetPage, &T::GoPrev, &T::GoNext>();
}

void Carousel::OnStart() {
    if (prevBtn) prevBtn->onClick.Add(this, &Carousel::GoPrev);
    if (nextBtn) nextBtn->onClick.Add(this, &Carousel::GoNext);
    // Opens on the first page, whatever curPage was set to.
    SetPage(0);
}

void Carousel::SetPage(int pageId) {
    const int count = static_cast<int>(pages.size());
    // Stepping past either end lands here, and so does every call when there are no pages.
    if (pageId < 0 || pageId >= count) return;
    for (int i = 0; i < count; ++i) Utils::SetActive(pages[i], i == pageId);
    // Page ids start at 0 but are shown from 1: the last of three pages reads "3/3" and has its
    // next button off.
    if (pageTxt) pageTxt->text = fmt::format("{}/{}", pageId + 1, count);
    if (prevBtn) prevBtn->interactable = pageId > 0;
    if (nextBtn) nextBtn->interactable = pageId < count - 1;
    curPage = pageId;
}

void GraphicsPauseMenu::Describe(Type<GraphicsPauseMenu>& type) {
    type.Fields<&GraphicsPauseMenu::modeButtons>().Operations<&GraphicsPauseMenu::SetCurrentMode>();
}

// Passes the level already stored, so this only updates the buttons and saves nothing.
void GraphicsPauseMenu::OnStart() { SetCurrentMode(DataManager::Statics().qualityLevel); }

void GraphicsPauseMenu::SetCurrentMode(int qualityLevel) {
    for (int i = 0; i < std::ssize(modeButtons); ++i)
        if (modeButtons[i]) modeButtons[i]->interactable = i != qualityLevel;
    if (qualityLevel == DataManager::Statics().qualityLevel) return;
    // Stored first, because the two calls below are not handed the level.
    DataManager::Statics().qualityLevel = qualityLevel;
    DataManager::SaveQualityLevel();
    DataManager::ApplyQualityLevel();
}

void Dot::Describe(Type<Dot>& type) { type.Fields<&Dot::visited>().Operations<&Dot::Shine>(); }

void Dot::Shine() {
    if (const Ref<Animator> animator = Get<Animator>()) animator->Replay("Highlight");
}

void ButtonEventHandler::Describe(Type<ButtonEventHandler>& type) { type.Fields<&ButtonEventHandler::isPressed>(); }

void AutoScale::Describe(Type<AutoScale>& type) { type.Fields<&AutoScale::refWidth>(); }

void AutoScale::OnCreate() {
    // Without a Rect the designed size stays zero.
    if (const Ref<Rect> rect = Get<Rect>()) designedSize = rect->size;
    designedPosition = Self().LocalPosition();
}

}  // namespace Tavrisk
