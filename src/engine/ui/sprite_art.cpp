/*
 * Reads sprites from content and finds the art for a sprite's name. While a layer is read, its
 * path is turned into contours of points and its icon into a glyph, so mistakes surface at
 * loading. SpriteArt::Of looks in content first and otherwise makes a one-layer sprite from the
 * icon font, which it keeps for the engine.
 */
#include "engine/ui/sprite_art.h"

#include <cctype>
#include <cmath>
#include <sstream>

#include "engine/content/content.h"

namespace Tavrisk {
namespace {

constexpr int kCurveSteps = 10;
constexpr int kEllipseSteps = 48;

const RegisterAsset<SpriteArt> sprites("sprites");

/// Reads the path language of docs/content/interface.md.
class PathReader {
public:
    PathReader(const std::string& path, Reader& reader) : stream(path), reader(reader) {}

    std::vector<Contour> ReadAll() {
        char command = 0;
        while (stream >> std::ws, !stream.eof()) {
            if (std::isalpha(stream.peek()) != 0) stream >> command;
            Run(command);
            // Numbers without a letter repeat the last command, and after a start that means
            // lines: M 2 2 20 2 starts at (2, 2) and draws to (20, 2).
            if (command == 'M' || command == 'H') command = 'L';
        }
        for (Contour& contour : contours) {
            // Turns y upwards and scales the box to 1, so (6, 6) becomes (0.25, 0.75). It waits
            // until the end because curves start from earlier points in box units.
            for (Vec2& point : contour.points) point = Vec2(point.x, SpriteArt::kBox - point.y) / SpriteArt::kBox;
        }
        return std::move(contours);
    }

private:
    void Run(char command) {
        if (command == 'M' || command == 'H') return contours.push_back({{NextPoint()}, command == 'H'});
        if (command == 'E' || command == 'O') return AddEllipse(command == 'O');
        // A path that begins with a number also fails here, as its command is still 0.
        if (contours.empty() || (command != 'L' && command != 'Q'))
            reader.Fail("a path is made of M, H, L, Q, E and O");
        if (command == 'Q') return AddCurve();
        contours.back().points.push_back(NextPoint());
    }

    Vec2 NextPoint() {
        Vec2 point(0);
        if (!(stream >> point.x >> point.y)) reader.Fail("the path lacks a number");
        return point;
    }

    void AddCurve() {
        const Vec2 start = contours.back().points.back();
        const Vec2 control = NextPoint();
        const Vec2 end = NextPoint();
        // Step 0 is left out, as the contour already ends in the start point. From (0, 0) by (12,
        // 24) to (24, 0), t = 0.5 gives (6, 12) and (18, 12), then (12, 12).
        for (int step = 1; step <= kCurveSteps; ++step) {
            const float t = static_cast<float>(step) / kCurveSteps;
            contours.back().points.push_back(Lerp(Lerp(start, control, t), Lerp(control, end, t), t));
        }
    }

    void AddEllipse(bool hole) {
        const Vec2 centre = NextPoint();
        const Vec2 radii = NextPoint();
        Contour& contour = contours.emplace_back(Contour{{}, hole});
        // Steps of 7.5 degrees that stop short of the full turn, which would repeat the first
        // point.
        for (int step = 0; step < kEllipseSteps; ++step) {
            const float angle = 2 * kPi * static_cast<float>(step) / kEllipseSteps;
            contour.points.push_back(centre + radii * Vec2(std::cos(angle), std::sin(angle)));
        }
    }

    std::istringstream stream;
    Reader& reader;
    std::vector<Contour> contours;
};

/// The sprites made for plain icon names.
struct IconSprites {
    std::map<std::string, SpriteArt> byName;
};

}  // namespace

void Sprite::ReadFrom(const Value& value, Reader& reader) {
    Read(value, name, reader);
    if (name.empty() || reader.GetContent().Has("sprites", name) || Fonts::OfThread().IconNamed(name) != 0) return;
    reader.Fail("no sprite or icon is named '" + name + "'");
}

void SpriteLayer::OnRead(Reader& reader) {
    // Fails when both are given as well as when neither is.
    if (icon.empty() == path.empty()) reader.Fail("a layer has either an icon or a path");
    contours = PathReader(path, reader).ReadAll();
    pathHash = std::hash<std::string>()(path);
    if (icon.empty()) return;
    glyph = Fonts::OfThread().IconNamed(icon);
    if (glyph == 0) reader.Fail("no icon is named '" + icon + "'");
}

void SpriteLayer::Describe(Type<SpriteLayer>& type) {
    using T = SpriteLayer;
    type.Fields<&T::icon, &T::path, &T::color, &T::at, &T::scale, &T::turn>();
}

const SpriteArt& SpriteArt::Of(const Sprite& sprite) {
    const Content& content = Engine::Current().GetContent();
    if (content.Has("sprites", sprite.Name())) return content.Load<SpriteArt>("sprites", sprite.Name());

    SpriteArt& art = PerEngine<IconSprites>().byName[sprite.Name()];
    // No layers means that the lookup has just created the entry. Map entries stay in place as
    // others are added, so the returned reference holds.
    if (art.layers.empty()) {
        const unsigned glyph = Fonts::OfThread().IconNamed(sprite.Name());
        art.layers.emplace_back().glyph = glyph != 0 ? glyph : Fonts::OfThread().IconNamed("help");
    }
    return art;
}

void SpriteArt::ReadFrom(const Value& value, Reader& reader) {
    // With neither key the whole value is one layer, so a sprite can be written as just an icon or
    // a path.
    if (!value.Find("layers") && !value.Find("model")) return Read(value, layers.emplace_back(), reader);
    ReadFields(value, *this, reader);
    if (!model.empty() && !reader.GetContent().Has("models", model)) reader.Fail("no model is named '" + model + "'");
}

void SpriteArt::Describe(Type<SpriteArt>& type) {
    type.Fields<&SpriteArt::layers, &SpriteArt::model, &SpriteArt::colors, &SpriteArt::view>();
}

}  // namespace Tavrisk
