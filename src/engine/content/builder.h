#pragma once

#include "engine/content/content.h"
#include "engine/scene/component.h"

namespace Tavrisk {

/// Makes objects from definitions: first all objects and plain fields, then generated parts, then references.
class Builder {
public:
    /// A root that is not yet active, so no hook but `OnBuild` has run. Throws `ContentError`.
    static Object& Build(const Value& definition, const std::string& name, std::string origin);
    static Object& BuildTemplate(const std::string& name);
    /// Places a built root and lets it come to life.
    static void Release(Object& root, const Placement& placement);
    /// Builds a scene and lets its roots come to life together.
    static void BuildScene(const std::string& name);

private:
    explicit Builder(std::string origin);
    void Fill(Object& object, const Value& definition);
    void ReadProperty(Object& object, const std::string& key, const Value& value);
    void AddComponent(Object& object, const std::string& key, const Value& fields);
    void RunDeferred(std::vector<Reader::Deferred>& steps);

    Reader reader;
    std::vector<Reader::Deferred> buildHooks;
    std::vector<Reader::Deferred> attachments;
    std::vector<Reader::Deferred> links;
};

}  // namespace Tavrisk
