/*
 * Gives a GL object name a single owner that deletes it. Handle stores the name, a traits struct
 * says how to create and destroy that kind of object, and the aliases at the end are distinct
 * types, so a Texture cannot be passed where a Buffer is expected. Name 0 means empty.
 */
#pragma once
// RAII owners of GL objects. Private to engine/render: only its .cpp files
// include this. Every owner must die while its context is current.
#include <epoxy/gl.h>

#include <utility>

namespace engine::gl {

template <class Traits>
class Handle {
public:
    // Makes no GL call, so a handle can be a member before a context exists; Make needs a current
    // one.
    Handle() = default;
    [[nodiscard]] static Handle Make() {
        Handle h;
        h.id_ = Traits::Create();
        return h;
    }
    ~Handle() { Reset(); }
    // Zeroing the source stops its destructor from deleting the object that has moved here.
    Handle(Handle&& other) noexcept : id_(std::exchange(other.id_, 0)) {}
    Handle& operator=(Handle&& other) noexcept {
        // Without this test a self-move would delete the object and leave the handle empty.
        if (this != &other) {
            Reset();
            id_ = std::exchange(other.id_, 0);
        }
        return *this;
    }
    Handle(const Handle&) = delete;
    Handle& operator=(const Handle&) = delete;

    [[nodiscard]] GLuint Id() const { return id_; }
    explicit operator bool() const { return id_ != 0; }
    // Clearing the name makes a second call do nothing, so an explicit Reset before the destructor
    // does not delete twice.
    void Reset() {
        if (id_) Traits::Destroy(id_);
        id_ = 0;
    }

private:
    GLuint id_ = 0;
};

// The glGen and glDelete functions take a count and an array, so a single name is passed as an
// array of one.
struct BufferTraits {
    static GLuint Create() {
        GLuint id = 0;
        glGenBuffers(1, &id);
        return id;
    }
    static void Destroy(GLuint id) { glDeleteBuffers(1, &id); }
};
struct VertexArrayTraits {
    static GLuint Create() {
        GLuint id = 0;
        glGenVertexArrays(1, &id);
        return id;
    }
    static void Destroy(GLuint id) { glDeleteVertexArrays(1, &id); }
};
struct TextureTraits {
    static GLuint Create() {
        GLuint id = 0;
        glGenTextures(1, &id);
        return id;
    }
    static void Destroy(GLuint id) { glDeleteTextures(1, &id); }
};
struct FramebufferTraits {
    static GLuint Create() {
        GLuint id = 0;
        glGenFramebuffers(1, &id);
        return id;
    }
    static void Destroy(GLuint id) { glDeleteFramebuffers(1, &id); }
};
struct RenderbufferTraits {
    static GLuint Create() {
        GLuint id = 0;
        glGenRenderbuffers(1, &id);
        return id;
    }
    static void Destroy(GLuint id) { glDeleteRenderbuffers(1, &id); }
};
struct SamplerTraits {
    static GLuint Create() {
        GLuint id = 0;
        glGenSamplers(1, &id);
        return id;
    }
    static void Destroy(GLuint id) { glDeleteSamplers(1, &id); }
};
// Programs are created singly. glCreateProgram returns 0 on failure, which leaves the handle
// testing false.
struct ProgramTraits {
    static GLuint Create() { return glCreateProgram(); }
    static void Destroy(GLuint id) { glDeleteProgram(id); }
};

using Buffer = Handle<BufferTraits>;
using VertexArray = Handle<VertexArrayTraits>;
using Texture = Handle<TextureTraits>;
using Framebuffer = Handle<FramebufferTraits>;
using Renderbuffer = Handle<RenderbufferTraits>;
using Sampler = Handle<SamplerTraits>;
using Program = Handle<ProgramTraits>;

}  // namespace engine::gl
