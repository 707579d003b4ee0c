/*
 * Turns textual references into objects and builds the place text that errors carry. Step objects
 * push and pop names on the reader, so Fail can prefix its message with the origin and the path at
 * that moment. Later queues work when a deferred list is set and otherwise runs it at once.
 * Resolve picks a lookup by the form of the reference.
 */
#include "engine/scene/reader.h"

#include "engine/scene/object.h"

namespace Tavrisk {
namespace {

/// Looks below `scope` first, then outwards through its ancestors.
Object* FindNearest(Object& scope, std::string_view path) {
    const std::size_t slash = path.find('/');
    for (Object* around = &scope; around; around = around->Parent().Pointer()) {
        if (Object* found = around->Find(path).Pointer()) return found;
        // The scope or an ancestor can match the first name itself: from inside "Ship", the path
        // "Ship/Gun" finds "Gun" below it, and plain "Ship" gives that object unless something
        // below it matched first.
        if (around->Name() != path.substr(0, slash)) continue;
        Object* found = slash == std::string_view::npos ? around : around->Find(path.substr(slash + 1)).Pointer();
        if (found) return found;
    }
    return nullptr;
}

Object* FindRelative(Object& scope, std::string_view path) {
    Object* base = &scope;
    while (base && (path == ".." || path.starts_with("../"))) {
        base = base->Parent().Pointer();
        // A bare ".." has only two characters, so the minimum keeps the removal within the path;
        // the path is then empty and the parent itself is returned.
        path.remove_prefix(std::min<std::size_t>(path.size(), 3));
    }
    if (!base || path.empty() || path == ".") return base;
    return FindNearest(*base, path);
}

}  // namespace

Reader::Reader(Object* scope) : scope(scope) {}
Reader::Reader(const Content& content, std::string origin) : content(&content), origin(std::move(origin)) {}

Reader::Step::Step(Reader& reader, std::string_view name) : reader(reader) { reader.steps.push_back(name); }
Reader::Step::~Step() { reader.steps.pop_back(); }

void Reader::Fail(const std::string& message) const {
    const std::string place = Place();
    throw ContentError(place.empty() ? message : place + ": " + message);
}

std::string Reader::Place() const {
    std::string place = origin;
    for (const std::string_view step : steps) place.append(place.empty() ? "" : "/").append(step);
    return place;
}

const Content& Reader::GetContent() const { return content ? *content : Engine::Current().GetContent(); }

void Reader::Later(std::function<void(Reader&)> step) {
    if (deferred) {
        // The place is stored as finished text, since the steps that form it may be popped by the
        // time this runs.
        deferred->push_back({std::move(step), scope, Place()});
    } else {
        step(*this);
    }
}

Object* Reader::Resolve(std::string_view reference) const {
    // Null from this form or the next goes back to the caller, who has to check it; only the last
    // form fails.
    if (reference.starts_with("tag:")) return FindWithTag(reference.substr(4)).Pointer();
    if (reference.starts_with('/')) {
        Object* near = scope ? FindNearest(*scope, reference.substr(1)) : nullptr;
        return near ? near : FindObject(reference.substr(1), true).Pointer();
    }
    Object* found = scope ? FindRelative(*scope, reference) : nullptr;
    // Outside a build the roots of the scene no longer share a parent.
    if (!found && !content) found = FindObject(reference, true).Pointer();
    if (!found) Fail(fmt::format("no object is named \"{}\"", reference));
    return found;
}

}  // namespace Tavrisk
