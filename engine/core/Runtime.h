#pragma once
// One runtime holds all state of a running game: the object table, the frame
// clock, routines, scenes, content and the platform services. Game code reaches
// it through Runtime::Current(); tests make a fresh one per case.
//
// A frame (Step): starts pending Start calls, Update, due delayed calls,
// routines, LateUpdate, end-of-frame routines, then deferred destruction and a
// requested scene change.
#include <filesystem>
#include <functional>
#include <memory>
#include <span>
#include <string>
#include <vector>

#include "engine/ads/AdNetwork.h"
#include "engine/content/Content.h"
#include "engine/content/TypeRegistry.h"
#include "engine/core/GameObject.h"
#include "engine/core/MessageTable.h"
#include "engine/core/ObjectTable.h"
#include "engine/core/Screen.h"
#include "engine/core/Subsystem.h"
#include "engine/core/Time.h"
#include "engine/events/Event.h"
#include "engine/math/Math.h"
#include "engine/platform/Analytics.h"
#include "engine/platform/Clock.h"
#include "engine/platform/DataFolder.h"
#include "engine/platform/Haptics.h"
#include "engine/platform/QualitySettings.h"
#include "engine/platform/Logger.h"
#include "engine/platform/PrefStore.h"
#include "engine/platform/Random.h"
#include "engine/platform/UrlOpener.h"
#include "engine/routines/Scheduler.h"
#include "engine/scene/SceneManager.h"

namespace engine {

struct RuntimeOptions {
    std::filesystem::path contentRoot;  // empty: the built-in content folder
    std::filesystem::path dataDir;      // empty: the desktop data folder
    std::uint64_t seed = 1;
    bool logToStderr = true;
    // No window of its own and no sound device: services that would open a
    // device stay silent (headless runs, scripts, screenshots).
    bool headless = false;
    LogLevel logLevel = LogLevel::Info;
    std::unique_ptr<Clock> clock;            // null: the system clock
    std::unique_ptr<UrlOpener> urlOpener;    // null: the desktop opener
    std::unique_ptr<Haptics> haptics;        // null: the headless stand-in
    std::unique_ptr<AdNetwork> adNetwork;    // null: until the game installs its own
    std::unique_ptr<Analytics> analytics;    // null: the JSON-lines log in the data folder
    // Registers the component and asset types the content may name.
    std::function<void(TypeRegistry&)> registerTypes;
};

class Runtime {
public:
    explicit Runtime(RuntimeOptions options = {});
    ~Runtime();
    Runtime(const Runtime&) = delete;
    Runtime& operator=(const Runtime&) = delete;

    // The runtime that is running now; asserts when there is none.
    static Runtime& Current();
    static Runtime* CurrentOrNull();

    // Runs one frame that lasted `seconds` of real time.
    void Step(double seconds);
    void Quit() { quitRequested_ = true; }
    [[nodiscard]] bool QuitRequested() const { return quitRequested_; }
    [[nodiscard]] bool Headless() const { return headless_; }

    // Objects.
    GameObject* CreateObject(std::string name = "GameObject", Transform* parent = nullptr);
    // Destroys at the end of the frame, or after `delay` scaled seconds.
    void Destroy(Object* object, float delay = 0.0f);
    // Destroys at once; for scene unloads and shutdown, not for game code.
    void DestroyImmediate(GameObject* object);
    // Deep copy of an object tree; references inside the copy point into it.
    GameObject* Instantiate(const GameObject& original, Transform* parent = nullptr);
    GameObject* Instantiate(const GameObject& original, const Vec3& position, const Quat& rotation,
                            Transform* parent = nullptr);
    void DontDestroyOnLoad(GameObject& object);
    // Every object of the loaded scenes, in creation order.
    template <class Visit>
    void ForEachObject(bool includeInactive, Visit&& visit) const;
    template <class T>
    [[nodiscard]] T* FindObjectOfType(bool includeInactive = false) const;
    template <class T>
    [[nodiscard]] std::vector<T*> FindObjectsOfType(bool includeInactive = false) const;

    // The frame service of kind T, made on first use.
    template <class T>
    T& Get();
    [[nodiscard]] const std::vector<Subsystem*>& Subsystems() const { return systemOrder_; }

    // Services.
    [[nodiscard]] ObjectTable& Objects() { return table_; }
    [[nodiscard]] const ObjectTable& Objects() const { return table_; }
    [[nodiscard]] Time& GetTime() { return time_; }
    [[nodiscard]] Scheduler& Routines() { return scheduler_; }
    [[nodiscard]] TypeRegistry& Types() { return types_; }
    [[nodiscard]] Content& GetContent() { return *content_; }
    [[nodiscard]] SceneManager& Scenes() { return *scenes_; }
    [[nodiscard]] Logger& Log() { return log_; }
    [[nodiscard]] DataFolder& Data() { return *data_; }
    [[nodiscard]] PrefStore& Prefs() { return *prefs_; }
    [[nodiscard]] Clock& GetClock() { return *clock_; }
    [[nodiscard]] Random& Rand() { return random_; }
    [[nodiscard]] UrlOpener& Urls() { return *urlOpener_; }
    [[nodiscard]] Haptics& GetHaptics() { return *haptics_; }
    // The ad network: the one given in the options, else the one the game
    // installs (null until then).
    [[nodiscard]] AdNetwork* Ads() { return adNetwork_.get(); }
    void Ads(std::unique_ptr<AdNetwork> network) { adNetwork_ = std::move(network); }
    [[nodiscard]] Analytics& GetAnalytics() { return *analytics_; }
    [[nodiscard]] QualitySettings& Quality() { return quality_; }
    [[nodiscard]] MessageTable& Messages() { return messages_; }
    [[nodiscard]] Screen& GetScreen() { return screen_; }

    // Raised with true when the app leaves the foreground (the OS may end it
    // without further notice) and with false when it comes back.
    Event<bool> ApplicationPause;

    // Called by GameObject/Component; not for game code.
    void OnActiveChanged(GameObject& object);
    void OnEnabledChanged(Component& component);
    Component& AttachComponent(GameObject& object, std::unique_ptr<Component> component, TypeRegistry::Factory factory);
    // Objects built by a loader are registered without lifecycle calls; Activate
    // then delivers Awake/OnEnable to the whole tree at once.
    [[nodiscard]] bool Constructing() const { return constructing_ > 0; }
    void BeginConstruction() { ++constructing_; }
    void EndConstruction() { --constructing_; }
    void ActivateTree(GameObject& root);
    // Activates the roots of a newly built scene together.
    void ActivateScene(std::span<GameObject* const> roots);
    void MoveToScene(GameObject& root, Scene* scene);
    [[nodiscard]] bool InFrame() const { return inFrame_; }

private:
    void RunPendingStarts();
    void RunUpdates(bool late);
    void Compact();
    void RemoveFromLists(Component& c);
    void ProcessDestroyQueue();
    void PropagateActive(GameObject& object, bool parentActive);
    void MarkActive(GameObject& object, bool parentActive, std::vector<Ref<GameObject>>& changed);
    void DeliverActivation(const std::vector<Ref<GameObject>>& changed);
    void GoLive(Component& c);
    void GoDormant(Component& c);
    void DestroyComponentNow(Component& c);
    void DestroyTreeNow(GameObject& object);
    void ForgetObject(GameObject& object);

    // Order matters: the table outlives everything that registers in it.
    ObjectTable table_;
    Runtime* previous_ = nullptr;
    Logger log_;
    Time time_;
    Scheduler scheduler_;
    TypeRegistry types_;
    Random random_;
    QualitySettings quality_;
    MessageTable messages_;
    Screen screen_;
    std::unique_ptr<Clock> clock_;
    std::unique_ptr<UrlOpener> urlOpener_;
    std::unique_ptr<Haptics> haptics_;
    std::unique_ptr<Analytics> analytics_;
    std::unique_ptr<DataFolder> data_;
    std::unique_ptr<PrefStore> prefs_;

    std::vector<std::unique_ptr<GameObject>> objects_;  // creation order; null = destroyed
    std::size_t deadObjects_ = 0;
    std::vector<Component*> updaters_;
    std::vector<Component*> lateUpdaters_;
    bool listsDirty_ = false;
    std::vector<Ref<Component>> pendingStart_;
    struct PendingDestroy {
        ObjectId id;
        double due;
    };
    std::vector<PendingDestroy> destroyQueue_;
    std::vector<PendingDestroy> destroyScratch_;
    int constructing_ = 0;
    bool inFrame_ = false;
    bool quitRequested_ = false;
    bool headless_ = false;

    std::unique_ptr<Content> content_;
    std::unique_ptr<AdNetwork> adNetwork_;
    std::unique_ptr<SceneManager> scenes_;
    // Frame services by slot (see Subsystem.h), and in hook order. Declared
    // last so they go first, while objects that use them are already gone.
    std::vector<std::unique_ptr<Subsystem>> systems_;
    std::vector<Subsystem*> systemOrder_;
    std::vector<Subsystem*> joiningSystems_;  // made during a hook pass
    bool runningHooks_ = false;
    void AddSubsystem(std::size_t slot, std::unique_ptr<Subsystem> system);
    void InsertInOrder(Subsystem* system);
    void RunHooks(void (Subsystem::*hook)(const Time&));
};

template <class T>
T& Runtime::Get() {
    static_assert(std::is_base_of_v<Subsystem, T>);
    const std::size_t slot = detail::SubsystemSlot<T>();
    if (slot >= systems_.size() || !systems_[slot]) AddSubsystem(slot, std::make_unique<T>(*this));
    return static_cast<T&>(*systems_[slot]);
}

template <class Visit>
void Runtime::ForEachObject(bool includeInactive, Visit&& visit) const {
    for (const auto& o : objects_) {
        if (!o || o->destroyPending_ || !o->GetScene() || !scenes_->IsLookupScene(*o->GetScene())) continue;
        if (!includeInactive && !o->ActiveInHierarchy()) continue;
        if (!visit(*o)) return;
    }
}

template <class T>
T* Runtime::FindObjectOfType(bool includeInactive) const {
    T* found = nullptr;
    ForEachObject(includeInactive, [&](GameObject& o) {
        found = o.GetComponent<T>();
        if (found && !includeInactive && !found->IsActiveAndEnabled()) found = nullptr;
        return found == nullptr;
    });
    return found;
}

template <class T>
std::vector<T*> Runtime::FindObjectsOfType(bool includeInactive) const {
    std::vector<T*> out;
    ForEachObject(includeInactive, [&](GameObject& o) {
        for (T* c : o.GetComponents<T>())
            if (includeInactive || c->IsActiveAndEnabled()) out.push_back(c);
        return true;
    });
    return out;
}

}  // namespace engine
