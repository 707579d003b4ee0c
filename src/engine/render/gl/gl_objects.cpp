/*
 * Ties OpenGL objects to C++ lifetimes: constructors create them and destructors delete them, so a
 * context must be current at both times. Programs are built from source, meshes keep their
 * vertices while their triangles can be replaced, sprite streams are refilled as needed, and
 * targets are framebuffers that CopyPicture can copy between. Bindings are state shared by all of
 * them. Several methods leave their layout, texture or framebuffer bound, so code that draws must
 * bind what it needs first.
 */
#include "engine/render/gl/gl_objects.h"

#include "engine/render/sprite_batch.h"

namespace Tavrisk {
namespace {

/// Every OpenGL ES 3.0 device has at least this many.
constexpr int kSamples = 4;
/// Smaller copies of a sheet would mix neighbouring stamps.
constexpr int kSmallestMipLevel = 4;

// Deleting an attached shader only marks it, and GL frees it along with the program. The message
// buffer starts as zeros, so it reads as empty text if the driver writes nothing.
void Attach(GLuint program, GLenum kind, const std::string& source) {
    const GLuint shader = glCreateShader(kind);
    const char* text = source.c_str();
    glShaderSource(shader, 1, &text, nullptr);
    glCompileShader(shader);
    GLint compiled = GL_FALSE;
    glGetShaderiv(shader, GL_COMPILE_STATUS, &compiled);
    std::array<char, 1024> message{};
    glGetShaderInfoLog(shader, message.size(), nullptr, message.data());
    glAttachShader(program, shader);
    glDeleteShader(shader);
    if (!compiled) throw std::runtime_error(std::string("a shader does not compile: ") + message.data());
}

// The layout and the buffer must both be bound: the call records the current GL_ARRAY_BUFFER in
// the current layout. `Vertex` gives the stride.
template <class Vertex>
void Attribute(GLuint index, int count, GLenum type, bool normalised, size_t offset) {
    glEnableVertexAttribArray(index);
    // GL takes offsets into the bound buffer as pointers.
    glVertexAttribPointer(index, count, type, normalised, sizeof(Vertex),
                          reinterpret_cast<void*>(offset));  // NOLINT(performance-no-int-to-ptr)
}

// Replaces the buffer's whole contents. The binding of an index buffer belongs to the bound
// layout, so for indices the right layout must be bound beforehand.
template <class T>
void Fill(GLenum target, GLuint buffer, const std::vector<T>& items, GLenum usage) {
    glBindBuffer(target, buffer);
    glBufferData(target, static_cast<GLsizeiptr>(items.size() * sizeof(T)), items.data(), usage);
}

// Acts on the texture bound to the active unit.
void SetSampling(GLint shrinking, GLint growing, GLint wrap) {
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, shrinking);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, growing);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, wrap);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, wrap);
}

}  // namespace

GlProgram::GlProgram(const std::string& vertexSource, const std::string& fragmentSource) : id(glCreateProgram()) {
    Attach(id, GL_VERTEX_SHADER, vertexSource);
    Attach(id, GL_FRAGMENT_SHADER, fragmentSource);
    glLinkProgram(id);
    GLint linked = GL_FALSE;
    glGetProgramiv(id, GL_LINK_STATUS, &linked);
    if (linked) return;
    std::array<char, 1024> message{};
    glGetProgramInfoLog(id, message.size(), nullptr, message.data());
    throw std::runtime_error(std::string("shaders do not link: ") + message.data());
}

GlProgram::~GlProgram() { glDeleteProgram(id); }

// Sets a uniform of the program in use, so this one must be in use. An empty span has no first
// element to point at and is skipped.
void GlProgram::Set(const char* name, std::span<const Vec4> values) {
    if (!values.empty()) glUniform4fv(Location(name), static_cast<GLsizei>(values.size()), &values[0].x);
}

// Asks GL only the first time. A name the shaders do not use gives -1, which is remembered too; GL
// ignores values set there.
GLint GlProgram::Location(const char* name) {
    const auto [entry, isNew] = locations.try_emplace(name);
    if (isNew) entry->second = glGetUniformLocation(id, name);
    return entry->second;
}

GlMesh::GlMesh(const Mesh& mesh) {
    glGenVertexArrays(1, &layout);
    glGenBuffers(buffers.size(), buffers.data());
    glBindVertexArray(layout);
    Fill(GL_ARRAY_BUFFER, buffers[0], mesh.vertices, GL_STATIC_DRAW);
    FillIndices(mesh.sections, GL_STATIC_DRAW);
    // The first numbers are the attribute locations that the vertex shaders must use. Normalised
    // bytes and shorts reach the shader as fractions: 127 in a normal becomes 1, as does 65535 in
    // a uv.
    Attribute<MeshVertex>(0, 3, GL_FLOAT, false, offsetof(MeshVertex, position));
    Attribute<MeshVertex>(1, 4, GL_BYTE, true, offsetof(MeshVertex, normal));
    Attribute<MeshVertex>(2, 4, GL_BYTE, true, offsetof(MeshVertex, outward));
    Attribute<MeshVertex>(3, 4, GL_UNSIGNED_BYTE, true, offsetof(MeshVertex, color));
    Attribute<MeshVertex>(4, 2, GL_UNSIGNED_SHORT, true, offsetof(MeshVertex, uv));
    // Not normalised: the shader gets 3 as 3.0, so that it can serve as an index.
    Attribute<MeshVertex>(5, 4, GL_UNSIGNED_BYTE, false, offsetof(MeshVertex, joint));
    // Unbound so that an index buffer bound later by other code does not end up in this layout.
    glBindVertexArray(0);
}

GlMesh::~GlMesh() {
    glDeleteVertexArrays(1, &layout);
    glDeleteBuffers(buffers.size(), buffers.data());
}

// The vertices stay as the constructor uploaded them, so the new indices must refer to those. The
// layout is bound first because it holds the index buffer's binding, and it stays bound.
void GlMesh::SetTriangles(const MeshSections& sections) {
    glBindVertexArray(layout);
    FillIndices(sections, GL_STREAM_DRAW);
}

void GlMesh::FillIndices(const MeshSections& sections, GLenum usage) {
    std::vector<uint32_t> indices;
    // Joins the sections in one buffer and notes where each ends. Sections of 6, 0 and 9 indices
    // give the starts 0, 6, 6, 15, so `starts` needs one entry more than there are sections, with
    // a zero in front.
    for (size_t i = 0; i < sections.size(); ++i) {
        indices.insert(indices.end(), sections[i].begin(), sections[i].end());
        starts[i + 1] = static_cast<int>(indices.size());
    }
    Fill(GL_ELEMENT_ARRAY_BUFFER, buffers[1], indices, usage);
}

// Both ends are included, and `first` must not come after `last`. With the starts 0, 6, 6, 15 the
// first to the third section hold 15 / 3 = 5 triangles, the second alone none.
int GlMesh::Triangles(MeshSection first, MeshSection last) const {
    return (starts[static_cast<size_t>(last) + 1] - starts[static_cast<size_t>(first)]) / 3;
}

void GlMesh::Draw(MeshSection first, MeshSection last) const {
    glBindVertexArray(layout);
    // GL wants bytes: a section that starts at index 6 begins at byte 24.
    const size_t offset = starts[static_cast<size_t>(first)] * sizeof(uint32_t);
    glDrawElements(GL_TRIANGLES, 3 * Triangles(first, last), GL_UNSIGNED_INT,
                   reinterpret_cast<void*>(offset));  // NOLINT(performance-no-int-to-ptr)
}

GlSpriteStream::GlSpriteStream() {
    glGenVertexArrays(1, &layout);
    glGenBuffers(1, &buffer);
    glBindVertexArray(layout);
    glBindBuffer(GL_ARRAY_BUFFER, buffer);
    // The layout remembers which buffer to read, not its contents, so Upload can replace the
    // vertices without describing them again.
    Attribute<SpriteVertex>(0, 3, GL_FLOAT, false, offsetof(SpriteVertex, position));
    Attribute<SpriteVertex>(1, 2, GL_FLOAT, false, offsetof(SpriteVertex, uv));
    Attribute<SpriteVertex>(2, 4, GL_UNSIGNED_BYTE, true, offsetof(SpriteVertex, color));
    glBindVertexArray(0);
}

GlSpriteStream::~GlSpriteStream() {
    glDeleteVertexArrays(1, &layout);
    glDeleteBuffers(1, &buffer);
}

// Leaves the layout bound, ready for drawing.
void GlSpriteStream::Upload(const SpriteBatch& batch) const {
    glBindVertexArray(layout);
    Fill(GL_ARRAY_BUFFER, buffer, batch.Vertices(), GL_STREAM_DRAW);
}

GlTexture::GlTexture(const PixelImage& image, bool repeat, bool smooth) {
    glGenTextures(1, &id);
    Bind(0);
    // Expects four bytes a pixel and rows without gaps. Rows of whole four-byte pixels also meet
    // GL's default row alignment.
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, image.width, image.height, 0, GL_RGBA, GL_UNSIGNED_BYTE,
                 image.bytes.data());
    // Has to precede the making of the smaller copies, which stops at this level: a sheet 256
    // pixels wide goes down to 16.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAX_LEVEL, kSmallestMipLevel);
    glGenerateMipmap(GL_TEXTURE_2D);
    // `smooth` matters only when the picture is enlarged. Shrinking picks the nearest copy and
    // smooths within it.
    SetSampling(GL_LINEAR_MIPMAP_NEAREST, smooth ? GL_LINEAR : GL_NEAREST, repeat ? GL_REPEAT : GL_CLAMP_TO_EDGE);
}

GlTexture::~GlTexture() { glDeleteTextures(1, &id); }

// Also leaves `unit` active, so later texture calls act on it.
void GlTexture::Bind(int unit) const {
    glActiveTexture(GL_TEXTURE0 + unit);
    glBindTexture(GL_TEXTURE_2D, id);
}

// Leaves the new framebuffer bound. A multisampled target has no texture, so its picture can be
// used only after CopyPicture has resolved it into another target.
GlTarget::GlTarget(Kind kind, glm::ivec2 size) : size(size) {
    glGenFramebuffers(1, &framebuffer);
    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer);
    if (kind == Kind::ShadowMap) {
        AttachTexture(GL_DEPTH_ATTACHMENT, GL_DEPTH_COMPONENT16);
        // A shader's shadow sampler then gets the result of comparing its own depth with the
        // stored one, not the depth itself.
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_COMPARE_MODE, GL_COMPARE_REF_TO_TEXTURE);
    } else if (kind == Kind::Multisampled) {
        AttachBuffer(GL_COLOR_ATTACHMENT0, GL_RGBA8, kSamples);
        AttachBuffer(GL_DEPTH_ATTACHMENT, GL_DEPTH_COMPONENT24, kSamples);
    } else {
        AttachTexture(GL_COLOR_ATTACHMENT0, GL_RGBA8);
        AttachBuffer(GL_DEPTH_ATTACHMENT, GL_DEPTH_COMPONENT24, 0);
    }
    // Reached when the driver refuses the combination of formats, samples and size.
    if (glCheckFramebufferStatus(GL_FRAMEBUFFER) != GL_FRAMEBUFFER_COMPLETE) {
        throw std::runtime_error(fmt::format("the graphics driver cannot draw a picture of {}x{}", size.x, size.y));
    }
}

GlTarget::~GlTarget() {
    glDeleteFramebuffers(1, &framebuffer);
    glDeleteTextures(1, &texture);
    glDeleteRenderbuffers(static_cast<GLsizei>(renderbuffers.size()), renderbuffers.data());
}

void GlTarget::AttachTexture(GLenum attachment, GLenum format) {
    glGenTextures(1, &texture);
    glActiveTexture(GL_TEXTURE0);
    glBindTexture(GL_TEXTURE_2D, texture);
    // This storage is fixed once made, so a target cannot be resized; another size takes a new
    // target.
    glTexStorage2D(GL_TEXTURE_2D, 1, format, size.x, size.y);
    SetSampling(GL_LINEAR, GL_LINEAR, GL_CLAMP_TO_EDGE);
    glFramebufferTexture2D(GL_FRAMEBUFFER, attachment, GL_TEXTURE_2D, texture, 0);
}

void GlTarget::AttachBuffer(GLenum attachment, GLenum format, int samples) {
    // GL writes the new name straight into the added entry, from which the destructor later
    // deletes it. Zero samples mean plain storage. All attachments of one framebuffer need the
    // same number of samples.
    glGenRenderbuffers(1, &renderbuffers.emplace_back());
    glBindRenderbuffer(GL_RENDERBUFFER, renderbuffers.back());
    glRenderbufferStorageMultisample(GL_RENDERBUFFER, samples, format, size.x, size.y);
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, attachment, GL_RENDERBUFFER, renderbuffers.back());
}

// Copies colour only, and leaves both framebuffers bound, `from` for reading and `to` for drawing.
// If `from` is multisampled, OpenGL ES demands equal sizes and matching formats. Equal sizes copy
// pixel by pixel, others are blended.
void CopyPicture(GLuint from, glm::ivec2 fromSize, GLuint to, glm::ivec2 toSize) {
    glBindFramebuffer(GL_READ_FRAMEBUFFER, from);
    glBindFramebuffer(GL_DRAW_FRAMEBUFFER, to);
    glBlitFramebuffer(0, 0, fromSize.x, fromSize.y, 0, 0, toSize.x, toSize.y, GL_COLOR_BUFFER_BIT,
                      fromSize == toSize ? GL_NEAREST : GL_LINEAR);
}

}  // namespace Tavrisk
