#pragma once
// Multicast event whose handlers are (target, member function) pairs:
//
//   static engine::Event<> Switch;
//   Switch.Add(this, &GameController::ScreenFader_Switch);
//   Switch.Remove(this, &GameController::ScreenFader_Switch);  // same pair, removed
//   Switch.Raise();
//
// Raising calls the handlers present when it began, in the order they were
// added, even if one of them removes itself or another; handlers added while
// raising wait for the next raise. A handler whose target is an engine object
// that has been destroyed is skipped and dropped.
#include <type_traits>
#include <vector>

#include "engine/core/MemberKey.h"
#include "engine/core/Object.h"
#include "engine/core/Ref.h"

namespace engine {

template <class... Args>
class Event {
public:
    template <class T>
    void Add(T* target, void (T::*method)(Args...)) {
        handlers_.push_back(Make(target, method));
    }

    // Removes the earliest handler with the same target and method, if any.
    template <class T>
    void Remove(T* target, void (T::*method)(Args...)) {
        const Handler h = Make(target, method);
        for (auto it = handlers_.begin(); it != handlers_.end(); ++it)
            if (it->target == h.target && it->key == h.key) {
                handlers_.erase(it);
                return;
            }
    }

    template <class T>
    [[nodiscard]] bool Contains(T* target, void (T::*method)(Args...)) const {
        const Handler h = Make(target, method);
        for (const Handler& e : handlers_)
            if (e.target == h.target && e.key == h.key) return true;
        return false;
    }

    void Raise(Args... args) {
        if (handlers_.empty()) return;
        // The outermost raise reuses one snapshot buffer, so raising every frame
        // allocates nothing; a raise from inside a handler takes its own copy.
        std::vector<Handler> nested;
        std::vector<Handler>& snapshot = raising_ ? nested : scratch_;
        snapshot.assign(handlers_.begin(), handlers_.end());
        const bool outer = !raising_;
        raising_ = true;
        for (const Handler& h : snapshot) {
            if (!h.object.IsNull() && !Alive(h)) {
                Drop(h);
                continue;
            }
            h.call(h.target, h.key, args...);
        }
        if (outer) raising_ = false;
    }

    [[nodiscard]] bool Empty() const { return handlers_.empty(); }
    [[nodiscard]] std::size_t Count() const { return handlers_.size(); }
    void Clear() { handlers_.clear(); }

private:
    struct Handler {
        void* target;
        ObjectId object;  // set when the target is an engine object
        MemberKey key;
        void (*call)(void*, const MemberKey&, Args...);
    };

    template <class T>
    static Handler Make(T* target, void (T::*method)(Args...)) {
        ObjectId object;
        if constexpr (std::is_base_of_v<Object, T>) object = target->Id();
        return {static_cast<void*>(target), object, MemberKey::Of(method),
                [](void* t, const MemberKey& k, Args... a) {
                    (static_cast<T*>(t)->*k.template As<void (T::*)(Args...)>())(a...);
                }};
    }

    static bool Alive(const Handler& h) {
        const ObjectTable* table = CurrentObjectTable();
        return table && table->Resolve(h.object) != nullptr;
    }

    void Drop(const Handler& h) {
        std::erase_if(handlers_, [&h](const Handler& e) { return e.target == h.target && e.key == h.key; });
    }

    std::vector<Handler> handlers_;
    std::vector<Handler> scratch_;
    bool raising_ = false;
};

}  // namespace engine
