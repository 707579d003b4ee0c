#pragma once

#include <GLES3/gl3.h>

#include <span>
#include <string>
#include <unordered_map>

#include "engine/render/mesh/mesh.h"
#include "engine/render/texture.h"

// Owners of OpenGL objects. Each needs a current context for as long as it lives.
namespace Tavrisk {

class SpriteBatch;

/// A base for owners that can be neither copied nor moved.
struct GlOwner {
    GlOwner() = default;
    GlOwner(const GlOwner&) = delete;
    GlOwner& operator=(const GlOwner&) = delete;
};

/// A linked pair of shaders. Uniforms are named by string literals, and set while the program is in use.
class GlProgram : GlOwner {
public:
    /// Throws `std::runtime_error` with the driver's message.
    GlProgram(const std::string& vertexSource, const std::string& fragmentSource);
    ~GlProgram();

    void Use() const { glUseProgram(id); }
    void Set(const char* name, int value) { glUniform1i(Location(name), value); }
    void Set(const char* name, float value) { glUniform1f(Location(name), value); }
    void Set(const char* name, Vec3 value) { glUniform3fv(Location(name), 1, &value.x); }
    void Set(const char* name, Vec4 value) { glUniform4fv(Location(name), 1, &value.x); }
    void Set(const char* name, const Mat4& value) { glUniformMatrix4fv(Location(name), 1, GL_FALSE, &value[0].x); }
    void Set(const char* name, std::span<const Vec4> values);

private:
    GLint Location(const char* name);

    GLuint id;
    std::unordered_map<const char*, GLint> locations;
};

/// A mesh on the graphics card.
class GlMesh : GlOwner {
public:
    explicit GlMesh(const Mesh& mesh);
    ~GlMesh();

    /// Replaces the triangles by others over the same vertices, for a picture or so.
    void SetTriangles(const MeshSections& sections);
    /// Triangles in the sections from `first` to `last`.
    int Triangles(MeshSection first, MeshSection last) const;
    void Draw(MeshSection first, MeshSection last) const;

private:
    void FillIndices(const MeshSections& sections, GLenum usage);

    GLuint layout = 0;
    std::array<GLuint, 2> buffers{};
    /// Where each section starts among the indices, and where the last ends.
    std::array<int, 4> starts{};
};

/// The vertices of a sprite batch, sent anew each frame.
class GlSpriteStream : GlOwner {
public:
    GlSpriteStream();
    ~GlSpriteStream();

    /// Leaves them bound for drawing.
    void Upload(const SpriteBatch& batch) const;

private:
    GLuint layout = 0;
    GLuint buffer = 0;
};

/// An image on the graphics card.
class GlTexture : GlOwner {
public:
    GlTexture(const PixelImage& image, bool repeat, bool smooth);
    ~GlTexture();

    void Bind(int unit) const;

private:
    GLuint id = 0;
};

/// Somewhere other than the window to draw into.
class GlTarget : GlOwner {
public:
    enum class Kind { Picture, Multisampled, ShadowMap };

    GlTarget(Kind kind, glm::ivec2 size);
    ~GlTarget();

    GLuint Framebuffer() const { return framebuffer; }
    /// The colours of a picture, or the depths of a shadow map.
    GLuint TextureId() const { return texture; }
    glm::ivec2 Size() const { return size; }

private:
    void AttachTexture(GLenum attachment, GLenum format);
    void AttachBuffer(GLenum attachment, GLenum format, int samples);

    glm::ivec2 size;
    GLuint framebuffer = 0;
    GLuint texture = 0;
    std::vector<GLuint> renderbuffers;
};

/// Copies the bottom-left `fromSize` of one framebuffer over the bottom-left `toSize` of another.
void CopyPicture(GLuint from, glm::ivec2 fromSize, GLuint to, glm::ivec2 toSize);

}  // namespace Tavrisk
