#pragma once

#include <map>
#include <optional>
#include <string>
#include <vector>

#include "engine/scene/scene.h"

namespace Tavrisk {

/// A colour as models write it: a value, or a name that each world fills differently, times a brightness.
struct Pigment {
    Pigment() = default;
    Pigment(Color color) : color(color) {}
    explicit Pigment(std::string name) : name(std::move(name)) {}

    std::string name;
    std::optional<Color> color;
    float brightness = 1;

    bool IsSet() const { return color || !name.empty(); }
    void ReadFrom(const Value& value, Reader& reader);
    Value ToValue() const;
};

using PaintNames = std::map<std::string, Pigment>;

/// The colours of one world, in content/palettes/.
struct Palette {
    PaintNames colors;

    void ReadFrom(const Value& value, Reader& reader);
};

/// Gives paints their colours, from tables that are searched in order and then from the default palette.
class PaintBox {
public:
    PaintBox(const Content& content, std::vector<const PaintNames*> tables);

    /// The same box with one more table, searched just before the palettes.
    PaintBox With(const PaintNames& table) const;
    PaintBox& AddPalette(const Asset<Palette>& palette);

    /// Absent for an unknown name; white for a paint that is not set.
    std::optional<Color> Find(const Pigment& paint) const;
    /// An unknown name is a loud magenta.
    Color Resolve(const Pigment& paint) const;

private:
    const Pigment* Named(const std::string& name, const Pigment* asking) const;

    const Content* content;
    std::vector<const PaintNames*> tables;
    size_t ownTables;
};

}  // namespace Tavrisk
