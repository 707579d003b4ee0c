#pragma once

#include "engine/scene/scene.h"

namespace Tavrisk {

class Text;

/// The full-screen flash of a hit or a special move.
class DamageImage : public Component {
public:
    /// The flash of the scene, or absent.
    static Ref<DamageImage> Find() { return FindWithTag<DamageImage>("DamageImage"); }

    float flashSpeed = 1;
    Color flashColor;

    void Flash() { Flash(flashColor); }
    void Flash(Color color) { colorToUse = color; }

    static void Describe(Type<DamageImage>& type);

private:
    void OnFrame() override;

    /// Set while a flash waits for the next frame.
    std::optional<Color> colorToUse;
};

/// Shows a one-line message from the JSON text table.
class HUDMessager : public Component {
public:
    Ref<Text> textObj;

    void DisplayMessage(const std::string& key);

    static void Describe(Type<HUDMessager>& type);
};

/// Shows the player's gems.
class DiamondText : public Component {
public:
    /// The text beside it when unset.
    Ref<Text> diamondText;

    void UpdateText();

    static void Describe(Type<DiamondText>& type);

private:
    void OnEnable() override { UpdateText(); }
    void OnStart() override { UpdateText(); }
};

/// A loading spinner: the image beside it fills one way round, then empties the other.
class LoadingFillIcon : public Component {
public:
    float speed = 0.2f;
    float from = 0;
    float to = 1;

    static void Describe(Type<LoadingFillIcon>& type);

private:
    void OnFrame() override;

    float t = 0;
};

/// Keeps a HUD element on a point of the world.
class TextAnchor : public Component {
public:
    Vec3 worldPosition = kZero;

    static void Describe(Type<TextAnchor>& type);

private:
    void OnLateFrame() override;
};

}  // namespace Tavrisk
