#pragma once
#include <cstddef>
#include <vector>

#include "engine/core/Subsystem.h"

namespace engine {

class Runtime;
class Animator;
class ClipPlayer;

// Advances every enabled animator and clip player once a frame, after Update
// and routines: scaled frame time (real time for unscaled animators) times
// their speed. A frame step of 0 leaves them untouched. Components join in
// OnEnable and leave in OnDisable; the lists are dense and a steady frame
// allocates nothing.
class AnimationSystem final : public Subsystem {
public:
    explicit AnimationSystem(Runtime& runtime);

    void AfterUpdate(const Time& time) override;

    void Add(Animator& animator);
    void Remove(Animator& animator);
    void Add(ClipPlayer& player);
    void Remove(ClipPlayer& player);

    [[nodiscard]] std::size_t AnimatorCount() const { return animators_.Count(); }
    [[nodiscard]] std::size_t ClipPlayerCount() const { return players_.Count(); }

private:
    // Members that leave while the list is walked leave a hole, closed after the walk.
    template <class T>
    class List {
    public:
        void Add(T& item);
        void Remove(T& item);
        template <class Visit>
        void Walk(Visit&& visit);
        [[nodiscard]] std::size_t Count() const { return items_.size() - holes_; }

    private:
        std::vector<T*> items_;
        std::size_t holes_ = 0;
        bool walking_ = false;
    };
    List<Animator> animators_;
    List<ClipPlayer> players_;
};

}  // namespace engine
