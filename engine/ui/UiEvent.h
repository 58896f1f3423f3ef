#pragma once
// The event of a UI control (a click, a new value): calls bound in data first,
// then the listeners added by code, as (target, member function) pairs with
// the tolerance of engine::Event to changes while raising.
//
//   button->OnClick().AddListener(this, &MainMenu::OnPlay);
//   slider->OnValueChanged().AddListener(this, &Paused::OnMusic);  // void OnMusic(float)
#include <string>
#include <type_traits>
#include <vector>

#include "engine/events/Event.h"
#include "engine/ui/UiCall.h"

namespace engine {

template <class... Args>
class UiEvent {
public:
    template <class T>
    void AddListener(T* target, void (T::*method)(Args...)) {
        listeners_.Add(target, method);
    }
    template <class T>
    void RemoveListener(T* target, void (T::*method)(Args...)) {
        listeners_.Remove(target, method);
    }
    // Removes the listeners added by code; calls bound in data stay.
    void RemoveAllListeners() { listeners_.Clear(); }
    [[nodiscard]] std::size_t ListenerCount() const { return listeners_.Count(); }

    void Invoke(Args... args) {
        if (!calls_.empty()) {
            const MessageArg value = ToArg(args...);
            for (std::size_t i = 0; i < calls_.size(); ++i) calls_[i].Invoke(value);
        }
        listeners_.Raise(args...);
    }

    // The data-bound calls, for Reflect.
    [[nodiscard]] std::vector<UiCall>& Calls() { return calls_; }

private:
    static MessageArg ToArg() { return {}; }
    template <class A>
    static MessageArg ToArg([[maybe_unused]] const A& a) {
        using T = std::decay_t<A>;
        if constexpr (std::is_same_v<T, bool> || std::is_same_v<T, int> || std::is_same_v<T, float> ||
                      std::is_same_v<T, std::string>)
            return MessageArg(a);
        else
            return {};  // values a named message cannot carry
    }

    std::vector<UiCall> calls_;
    Event<Args...> listeners_;
};

}  // namespace engine
