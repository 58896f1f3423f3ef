#pragma once
#include <array>
#include <cstring>
#include <type_traits>

namespace engine {

// The identity of a member function pointer, comparable across types. Events and
// delayed calls use it so that a freshly made (target, method) pair matches the
// one registered earlier.
class MemberKey {
public:
    constexpr MemberKey() = default;

    template <class F>
        requires std::is_member_function_pointer_v<F>
    static MemberKey Of(F f) {
        static_assert(sizeof(F) <= kSize, "member function pointer larger than expected");
        MemberKey key;
        std::memcpy(key.bytes_.data(), &f, sizeof(F));
        return key;
    }

    // The member function pointer this key was made from; F must be its type.
    template <class F>
        requires std::is_member_function_pointer_v<F>
    [[nodiscard]] F As() const {
        F f;
        std::memcpy(&f, bytes_.data(), sizeof(F));
        return f;
    }

    friend bool operator==(const MemberKey&, const MemberKey&) = default;

private:
    static constexpr std::size_t kSize = 2 * sizeof(void*);
    std::array<unsigned char, kSize> bytes_{};
};

}  // namespace engine
