/*
 * Turns paints as content writes them, such as "leaf*0.8" or "#ff0000*0.5", into final colours.
 * Reading splits the text into a name or colour and a brightness; PaintBox later follows names
 * through its tables and multiplies the brightness on the way. The box keeps bare pointers to the
 * tables, so they must outlive it and its copies.
 */
#include "engine/render/palette.h"

#include <cstdlib>

#include "engine/content/content.h"

namespace Tavrisk {
namespace {

const RegisterAsset<Palette> palettes("palettes");

/// Names may stand for other names; a longer chain than this is a loop.
constexpr int kMostAliases = 8;
constexpr Color kUnknownColor{1, 0, 1, 1};

}  // namespace

void Pigment::ReadFrom(const Value& value, Reader& reader) {
    *this = {};
    if (!value.If<std::string>()) {
        if (!value.IsNull()) Read(value, color.emplace(), reader);
        return;
    }
    const std::string& text = value.Text();
    const size_t star = text.find('*');
    // Factors multiply: "leaf*0.5*0.5" gives 0.25. Each number must end at the next star or at the
    // end of the text.
    for (size_t at = star; at != std::string::npos; at = text.find('*', at + 1)) {
        char* end = nullptr;
        brightness *= std::strtof(text.c_str() + at + 1, &end);
        if (end == text.c_str() + at + 1 || (*end != '\0' && *end != '*')) reader.Fail("expected a number after \"*\"");
    }
    if (text.starts_with('#')) {
        Read(Value(text.substr(0, star)), color.emplace(), reader);
    } else {
        name = text.substr(0, star);
    }
}

Value Pigment::ToValue() const {
    if (color) return (*color * brightness).WithAlpha(color->a);
    return brightness == 1 ? name : fmt::format("{}*{}", name, brightness);
}

void Palette::ReadFrom(const Value& value, Reader& reader) { Read(value, colors, reader); }

// `ownTables` marks where the palettes begin, so it is counted before the default palette goes in
// at the back.
PaintBox::PaintBox(const Content& content, std::vector<const PaintNames*> own)
    : content(&content), tables(std::move(own)), ownTables(tables.size()) {
    if (content.Has("palettes", "default")) tables.push_back(&content.Load<Palette>("palettes", "default").colors);
}

PaintBox PaintBox::With(const PaintNames& table) const {
    PaintBox wider = *this;
    wider.tables.insert(wider.tables.begin() + static_cast<std::ptrdiff_t>(wider.ownTables++), &table);
    return wider;
}

PaintBox& PaintBox::AddPalette(const Asset<Palette>& palette) {
    // Goes in at the border without moving it, so the palette added last is searched first among
    // the palettes.
    if (palette) tables.insert(tables.begin() + static_cast<std::ptrdiff_t>(ownTables), &palette->colors);
    return *this;
}

// The asking entry is recognised by its address, so `asking` must be the stored entry itself, not
// a copy. For an asker that no table holds under this name, the search starts at the first table.
const Pigment* PaintBox::Named(const std::string& name, const Pigment* asking) const {
    // "leaf": "leaf*0.8" means the leaf of a later table.
    const auto holdsAsker = [&](const PaintNames* table) {
        return table->contains(name) && &table->at(name) == asking;
    };
    const auto own = std::ranges::find_if(tables, holdsAsker);
    for (auto table = own == tables.end() ? tables.begin() : own + 1; table != tables.end(); ++table) {
        if (const auto found = (*table)->find(name); found != (*table)->end()) return &found->second;
    }
    return nullptr;
}

std::optional<Color> PaintBox::Find(const Pigment& paint) const {
    float brightness = 1;
    const auto lit = [&](Color color) { return (color * brightness).WithAlpha(color.a); };
    const Pigment* current = &paint;
    for (int step = 0; step < kMostAliases; ++step) {
        // If "leaf*0.5" is asked for and "leaf" is stored as "moss*0.8", moss is lit at 0.4.
        // Running out of steps counts as an unknown name.
        brightness *= current->brightness;
        if (current->name.empty()) return lit(current->color.value_or(kWhite));
        const std::string& name = current->name;
        current = Named(name, current);
        if (current) continue;
        if (!content->Has("colors", name)) break;
        return lit(content->Load<Color>("colors", name));
    }
    return std::nullopt;
}

Color PaintBox::Resolve(const Pigment& paint) const { return Find(paint).value_or(kUnknownColor); }

}  // namespace Tavrisk
