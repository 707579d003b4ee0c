#pragma once

#include <memory>
#include <string>

#include "engine/ui/canvas.h"

namespace Tavrisk {

class UiBrush;
struct TextLayout;

/// A picture by name: a definition in content/sprites/ or an icon of the icon font. "" is none.
class Sprite {
public:
    Sprite() = default;
    Sprite(std::string name) : name(std::move(name)) {}
    Sprite(const char* name) : name(name) {}

    const std::string& Name() const { return name; }
    explicit operator bool() const { return !name.empty(); }
    bool operator==(const Sprite& other) const = default;

    void ReadFrom(const Value& value, Reader& reader);
    Value ToValue() const { return name; }
    static constexpr Value::Kind kKind = Value::Kind::String;

private:
    std::string name;
};

/// Something drawn in the rectangle of an interface object.
class Graphic : public Component {
public:
    Color color = kWhite;
    /// The width of the line around it, in canvas units.
    float outline = 0;
    Color outlineColor{0.16f, 0.12f, 0.27f, 1};
    /// How far its dark underside shows below it.
    float depth = 0;

    void SetAlpha(float alpha) { color.a = alpha; }
    float Alpha() const { return color.a; }
    /// `area` is its rectangle, measured from its pivot.
    virtual void Draw(UiBrush& brush, const Area& area) const = 0;

    static void Describe(Type<Graphic>& type);
};

enum class FillKind { Horizontal, Vertical, Radial };

/// A sprite, tinted and kept in proportion, or without one a rounded box.
class Image : public Graphic {
public:
    Sprite sprite;
    /// The box's corner radius; half its height or more makes a pill or a disc.
    float radius = 0;
    /// 0 to 1: a highlight on the box's upper half.
    float gloss = 0;
    /// The colour that the box fades to at its foot.
    std::optional<Color> bottomColor;
    /// How far the box's edge is blurred: glows and soft shadows.
    float blur = 0;
    /// Only the outline is drawn: rings and frames.
    bool hollow = false;

    /// The part that shows, 0 to 1: from the left, from the bottom, or clockwise from the top.
    float fillAmount = 1;
    FillKind fill = FillKind::Horizontal;
    /// Fills from the other side, or anticlockwise.
    bool fillReversed = false;

    void Draw(UiBrush& brush, const Area& area) const override;
    static void Describe(Type<Image>& type);
};

enum class FontFace { Title, Body, Icons };

/// Text with the tags `<color=#rrggbb>`, `<color=red>`, `</color>` and `<sprite name="..." color=#rrggbb>`.
class Text : public Graphic {
public:
    std::string text;
    FontFace font = FontFace::Body;
    /// The height of a line's letters, in canvas units.
    float size = 28;
    Anchor align;
    bool wrap = true;
    /// Makes the letters smaller, down to 40%, when the text would not fit.
    bool shrink = true;
    /// False shows tags as they are written: for what players type.
    bool rich = true;

    void SetText(std::string value) { text = std::move(value); }
    /// The lines as they are laid out in a rectangle of that size.
    const TextLayout& LayoutIn(Vec2 room) const;

    void Draw(UiBrush& brush, const Area& area) const override;
    static void Describe(Type<Text>& type);

private:
    struct Cache;
    mutable std::shared_ptr<Cache> cache;
};

/// How a 3D subject is framed in a picture.
struct PictureView {
    /// Euler degrees by which the subject is turned; at zero it faces the viewer.
    Vec3 turn{0, 0, 0};
    /// 1 fits the whole subject.
    float zoom = 1;
    /// The point in the middle of the picture, as fractions of the subject's bounds.
    Vec3 focus{0.5f, 0.5f, 0.5f};

    static void Describe(Type<PictureView>& type);
};

/// A live 3D picture of the models on and below `subject`, on a clear background.
class Preview : public Graphic {
public:
    Ref<Object> subject;
    PictureView view;

    void Draw(UiBrush& brush, const Area& area) const override;
    static void Describe(Type<Preview>& type);
};

}  // namespace Tavrisk
