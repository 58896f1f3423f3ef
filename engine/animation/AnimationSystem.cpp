/*
 * Keeps animators and clip players in two dense lists and advances them once a frame. A member
 * stores its own list position in slot_, so removal needs no search. Callbacks may add or remove
 * members while Walk runs, so Remove then leaves a null and Walk closes the gaps afterwards.
 */
#include "engine/animation/AnimationSystem.h"

#include <cassert>

#include "engine/animation/Animator.h"
#include "engine/animation/ClipPlayer.h"
#include "engine/core/Time.h"

namespace engine {

template <class T>
void AnimationSystem::List<T>::Add(T& item) {
    assert(item.slot_ < 0 && "already in the animation list");
    item.slot_ = int(items_.size());
    items_.push_back(&item);
}

template <class T>
void AnimationSystem::List<T>::Remove(T& item) {
    if (item.slot_ < 0) return;
    const auto slot = std::size_t(item.slot_);
    if (walking_) {
        items_[slot] = nullptr;
        ++holes_;
    } else {
        // The last item fills the gap. When the removed item is itself the last, its slot is
        // written again here, so slot_ must be reset after this.
        items_[slot] = items_.back();
        items_[slot]->slot_ = int(slot);
        items_.pop_back();
    }
    item.slot_ = -1;
}

template <class T>
template <class Visit>
void AnimationSystem::List<T>::Walk(Visit&& visit) {
    walking_ = true;
    // Ones added meanwhile wait for the next frame.
    const std::size_t count = items_.size();
    // Walks by index, since an Add during a visit may reallocate the vector.
    for (std::size_t i = 0; i < count; ++i)
        if (T* item = items_[i]) visit(*item);
    walking_ = false;
    if (holes_ == 0) return;
    std::size_t kept = 0;
    for (T* item : items_)
        if (item) {
            item->slot_ = int(kept);
            items_[kept++] = item;
        }
    items_.resize(kept);
    holes_ = 0;
}

AnimationSystem::AnimationSystem(Runtime&) {}

void AnimationSystem::Add(Animator& animator) { animators_.Add(animator); }
void AnimationSystem::Remove(Animator& animator) { animators_.Remove(animator); }
void AnimationSystem::Add(ClipPlayer& player) { players_.Add(player); }
void AnimationSystem::Remove(ClipPlayer& player) { players_.Remove(player); }

void AnimationSystem::AfterUpdate(const Time& time) {
    const double scaled = time.DeltaTime();
    const double unscaled = time.UnscaledDeltaTime();
    animators_.Walk([&](Animator& a) {
        const double seconds = (a.UnscaledTime() ? unscaled : scaled) * double(a.Speed());
        // At speed 0 Advance is skipped altogether, so state behaviours get no update callbacks
        // either.
        if (seconds > 0.0) a.Advance(seconds);
    });
    players_.Walk([&](ClipPlayer& p) {
        if (scaled > 0.0) p.Advance(scaled);
    });
}

}  // namespace engine
