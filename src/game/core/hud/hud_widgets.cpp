/*
 * Drives small HUD elements, each of which works on its own object or an assigned text. The flash,
 * the spinner and the world anchor advance by frame, while the message and the gem count change
 * only when called or, for the count, when the component is enabled or started. A missing image,
 * text or rect is tolerated, and that part is skipped.
 */
#include "game/core/hud/hud_widgets.h"

#include "engine/animation/animator.h"
#include "engine/ui/graphics.h"
#include "game/core/data_manager.h"
#include "game/core/localization_manager.h"

namespace Tavrisk {
namespace {

const Register<DamageImage, HUDMessager, DiamondText, LoadingFillIcon, TextAnchor> types;

}  // namespace

void DamageImage::Describe(Type<DamageImage>& type) {
    using T = DamageImage;
    // `Flash` is overloaded, so the casts pick which version each entry registers.
    type.Fields<&T::flashSpeed, &T::flashColor>()
        .Operation<static_cast<void (T::*)()>(&T::Flash)>("Flash")
        .Operation<static_cast<void (T::*)(Color)>(&T::Flash)>("Flash");
}

void DamageImage::OnFrame() {
    const Ref<Image> image = Get<Image>();
    if (!image) return;
    // A waiting flash is drawn at full strength for one frame and the fade starts on the next. Two
    // requests before that frame leave only the later colour.
    if (colorToUse) {
        image->color = *colorToUse;
        colorToUse.reset();
        return;
    }
    // Takes off a share of what is left each frame, so the fade slows towards the end: with a
    // share of 0.1, alpha goes 1, 0.9, 0.81.
    image->color = Lerp(image->color, kClear, flashSpeed * Clock::PhysicsStep());
}

void HUDMessager::Describe(Type<HUDMessager>& type) {
    type.Fields<&HUDMessager::textObj>().Operations<&HUDMessager::DisplayMessage>();
}

void HUDMessager::DisplayMessage(const std::string& key) {
    const std::string message = LocalizationManager::Lookup(key);
    // A key without a translation is shown as it stands, so plain text can be passed too.
    if (textObj) textObj->text = message.empty() ? key : message;
    if (const Ref<Animator> animator = Get<Animator>()) animator->Replay("showMessage");
}

void DiamondText::Describe(Type<DiamondText>& type) {
    type.Fields<&DiamondText::diamondText>().Operations<&DiamondText::UpdateText>();
}

void DiamondText::UpdateText() {
    // Looked up once and kept; an assigned text wins over the one beside it.
    if (!diamondText) diamondText = Get<Text>();
    if (diamondText) diamondText->text = std::to_string(DataManager::Statics().money);
}

void LoadingFillIcon::Describe(Type<LoadingFillIcon>& type) {
    type.Fields<&LoadingFillIcon::speed, &LoadingFillIcon::from, &LoadingFillIcon::to>();
}

// `t` runs from 0 to 1 over one pass, 5 s at a speed of 0.2. Then the ends swap and the fill
// direction flips, so the next pass goes from 1 down to 0 and empties the image from the other
// side.
void LoadingFillIcon::OnFrame() {
    const Ref<Image> image = Get<Image>();
    if (!image) return;
    t += speed * Clock::Delta();
    image->fillAmount = Clamp01(from + (to - from) * t);
    if (t < 1) return;
    std::swap(from, to);
    t = 0;
    image->fillReversed = !image->fillReversed;
}

void TextAnchor::Describe(Type<TextAnchor>& type) { type.Fields<&TextAnchor::worldPosition>(); }

void TextAnchor::OnLateFrame() {
    // Repeated each late frame, because the point's place on the screen shifts as the view moves.
    if (const Ref<Rect> rect = Get<Rect>()) rect->AnchorToWorld(worldPosition);
}

}  // namespace Tavrisk
