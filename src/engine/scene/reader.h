#pragma once

#include <functional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "engine/scene/value.h"

namespace Tavrisk {

class Content;
class Object;

/// Content or an argument that does not fit its description; the text names the file and the place.
class ContentError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

/// Where a value is being read: gives errors their place and references their scope.
class Reader {
public:
    /// Reads against the current engine's content. References are looked up from `scope`.
    explicit Reader(Object* scope = nullptr);
    Reader(const Content& content, std::string origin);

    /// Adds a step to the place for as long as it lives. `name` must outlive it.
    class Step {
    public:
        Step(Reader& reader, std::string_view name);
        ~Step();
        Step(const Step&) = delete;
        Step& operator=(const Step&) = delete;

    private:
        Reader& reader;
    };

    [[noreturn]] void Fail(const std::string& message) const;
    std::string Place() const;
    const Content& GetContent() const;

    /// Runs `step` once every object of the template or scene being built exists; at once outside a build.
    void Later(std::function<void(Reader&)> step);
    /// The object a reference names (see docs/content.md). Fails on a dangling one, except that references reaching
    /// outside the template ("/Name", "tag:Name") may be absent.
    Object* Resolve(std::string_view reference) const;

    Object* scope = nullptr;

private:
    friend class Builder;
    struct Deferred {
        std::function<void(Reader&)> step;
        Object* scope;
        std::string place;
    };

    const Content* content = nullptr;
    std::string origin;
    std::vector<std::string_view> steps;
    std::vector<Deferred>* deferred = nullptr;
};

}  // namespace Tavrisk
