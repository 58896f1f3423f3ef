/*
 * Builds and tears down the state of one running game and moves objects and components through
 * their lives in it. When a tree is switched on or off, MarkActive settles the flags of all its
 * objects and DeliverActivation then calls the hooks. GoLive puts a component on the start and
 * update lists that Step walks; RemoveFromLists blanks its entries and Compact closes the gaps
 * after a pass. Destroy only queues ids, and Step works the queue off near its end. Handles
 * resolve through the table of the runtime in gCurrent.
 */
#include "engine/core/Runtime.h"

#include <algorithm>
#include <cassert>
#include <cstdio>
#include <cstdlib>

#include "engine/content/JsonReflect.h"
#include "engine/platform/AnalyticsLog.h"
#include "engine/platform/DesktopUrlOpener.h"

namespace engine {

namespace {
Runtime* gCurrent = nullptr;
// Absorbs rounding in summed frame times: if now comes to 0.9999999999999999, a destruction due at
// 1.0 still runs in this frame instead of the next.
constexpr double kDueEpsilon = 1e-6;

// $VENDREL_CONTENT; else the content installed beside the executable
// (`cmake --install` puts it at VENDREL_INSTALLED_CONTENT_DIR from the
// binary's folder); else the source tree's, for a build run where it was made.
std::filesystem::path DefaultContentRoot() {
    // A variable that is set but empty counts as unset.
    if (const char* env = std::getenv("VENDREL_CONTENT"); env && *env) return env;
    std::error_code error;
    const std::filesystem::path exe = std::filesystem::read_symlink("/proc/self/exe", error);
    if (!error) {
        const std::filesystem::path installed = (exe.parent_path() / VENDREL_INSTALLED_CONTENT_DIR).lexically_normal();
        // The folder is taken only if it holds build.json. The error_code overload makes a failed
        // lookup read as false instead of throwing, so the source tree is used next.
        if (std::filesystem::is_regular_file(installed / "build.json", error)) return installed;
    }
    return VENDREL_SOURCE_CONTENT_DIR;
}
}  // namespace

const ObjectTable* CurrentObjectTable() { return gCurrent ? &gCurrent->Objects() : nullptr; }

// Does not return, so Ref::Checked cannot hand a null pointer to its caller, with or without
// asserts.
void ReportNullDereference(ObjectId id) {
    std::fprintf(stderr, "fatal: use of a destroyed or missing object (slot %u, generation %u)\n", id.index, id.generation);
    std::abort();
}

Runtime& Runtime::Current() {
    assert(gCurrent && "no runtime is running");
    // Keeps the check when NDEBUG removes the assert; the message then shows slot 0, generation 0.
    if (!gCurrent) ReportNullDereference({});
    return *gCurrent;
}

Runtime* Runtime::CurrentOrNull() { return gCurrent; }

Runtime::Runtime(RuntimeOptions options)
    : previous_(gCurrent), scheduler_(time_), random_(options.seed) {
    // Set before the services are built, so code they run can already reach this runtime.
    // previous_ has kept the outer one, which the destructor puts back; nested runtimes must
    // therefore end in reverse order.
    gCurrent = this;
    headless_ = options.headless;
    log_.MinLevel(options.logLevel);
    log_.EchoToStderr(options.logToStderr);
    clock_ = options.clock ? std::move(options.clock) : std::make_unique<SystemClock>();
    urlOpener_ = options.urlOpener ? std::move(options.urlOpener) : std::make_unique<DesktopUrlOpener>(log_);
    haptics_ = options.haptics ? std::move(options.haptics) : std::make_unique<HeadlessHaptics>();
    // The data folder comes before the preferences and the default analytics log, which both live
    // under its root; the log also needs clock_ from above.
    data_ = std::make_unique<DataFolder>(options.dataDir.empty() ? DataFolder::DefaultPath() : options.dataDir, log_);
    prefs_ = PrefStore::Open(data_->Root() / "prefs.sqlite3", log_);
    analytics_ = options.analytics ? std::move(options.analytics)
                                   : std::make_unique<AnalyticsLog>(data_->Root(), *clock_, log_);
    adNetwork_ = std::move(options.adNetwork);
    scheduler_.OnFailure([this](ObjectId owner, std::exception_ptr error) {
        std::string what = "unknown error";
        // Rethrowing is the way to read an exception_ptr. Anything not derived from std::exception
        // keeps the text "unknown error".
        try {
            std::rethrow_exception(error);
        } catch (const std::exception& e) {
            what = e.what();
        } catch (...) {
        }
        // The owner may be gone by now; its id then resolves to null and the log shows "?" for the
        // name.
        const auto* c = dynamic_cast<const Component*>(table_.Resolve(owner));
        log_.Write(LogLevel::Error,
                   fmt::format("routine or delayed call on \"{}\" failed: {}", c ? c->gameObject()->Name() : "?", what));
    });
    // Types are registered before the content is opened, because content may name them.
    if (options.registerTypes) options.registerTypes(types_);
    types_.ResetStatics();
    content_ = std::make_unique<Content>(*this, options.contentRoot.empty() ? DefaultContentRoot() : options.contentRoot);
    log_.Info("content from {}", content_->Root().string());
    scenes_ = std::make_unique<SceneManager>(*this);
}

Runtime::~Runtime() {
    // Shutdown runs OnDisable/OnDestroy like any other destruction, so components
    // that save on the way out still can.
    for (std::size_t i = 0; i < objects_.size(); ++i)
        if (GameObject* o = objects_[i].get(); o && !o->transform()->Parent()) DestroyImmediate(o);
    // The objects are gone by now, so whatever their last hooks stored in the preferences is
    // included in the flush below. gCurrent is restored at the very end, because hooks and content
    // being cleared may still resolve handles through it.
    adNetwork_.reset();
    content_->Clear();
    scheduler_.Clear();
    prefs_->Flush();
    types_.ResetStatics();
    gCurrent = previous_;
}

namespace detail {
// Slots count up for the whole process, not per runtime, so systems_ can hold null entries for
// kinds this runtime has not made.
std::size_t NextSubsystemSlot() {
    static std::size_t next = 0;
    return next++;
}
}  // namespace detail

void Runtime::AddSubsystem(std::size_t slot, std::unique_ptr<Subsystem> system) {
    if (systems_.size() <= slot) systems_.resize(slot + 1);
    Subsystem* raw = system.get();
    systems_[slot] = std::move(system);
    // A service made inside a hook joins the hook order after that hook pass.
    if (runningHooks_) {
        // Inserting now could reallocate systemOrder_ under the loop in RunHooks. The service is
        // already in systems_, so Get finds it at once.
        joiningSystems_.push_back(raw);
        return;
    }
    InsertInOrder(raw);
}

void Runtime::InsertInOrder(Subsystem* raw) {
    // upper_bound places a newcomer after those of equal order: adding a 10 to 0, 10, 20 gives 0,
    // 10, new 10, 20. Equal services thus run in the order they were added.
    const auto at = std::upper_bound(systemOrder_.begin(), systemOrder_.end(), raw,
                                     [](const Subsystem* a, const Subsystem* b) { return a->Order() < b->Order(); });
    systemOrder_.insert(at, raw);
}

// --- objects ----------------------------------------------------------------

GameObject* Runtime::CreateObject(std::string name, Transform* parent) {
    auto owned = std::unique_ptr<GameObject>(new GameObject(*this, std::move(name)));
    GameObject* go = owned.get();
    table_.Add(*go);
    // Remembers the position in objects_, so ForgetObject can clear it without a search.
    go->listIndex_ = objects_.size();
    objects_.push_back(std::move(owned));
    auto transform = std::make_unique<Transform>();
    // Cleared before attaching, so GoLive keeps transforms off both update lists.
    transform->wantsUpdate_ = transform->wantsLateUpdate_ = false;
    go->transform_ = transform.get();
    AttachComponent(*go, std::move(transform), nullptr);
    go->scene_ = parent ? parent->gameObject()->GetScene() : &scenes_->ActiveScene();
    if (parent) {
        go->transform_->parent_ = parent;
        parent->children_.push_back(go->transform_);
    }
    // Comes last, so the first hooks already see the scene and the parent. While constructing it
    // does nothing, and activation is left to the loader or to Instantiate.
    OnActiveChanged(*go);
    return go;
}

Component& Runtime::AttachComponent(GameObject& go, std::unique_ptr<Component> component, TypeRegistry::Factory factory) {
    Component& c = *component;
    c.gameObject_ = &go;
    c.factory_ = factory;
    // The id must exist before Awake, or handles to this component made there would be null.
    table_.Add(c);
    go.components_.push_back(std::move(component));
    // During construction or on an inactive object the component is only registered;
    // DeliverActivation calls its Awake later.
    if (!Constructing() && go.activeInHierarchy_) {
        c.awoken_ = true;
        c.Awake();
        // Awake may have disabled or destroyed the component or switched its object off, so the
        // conditions are read again.
        if (c.enabled_ && go.activeInHierarchy_ && !c.destroyPending_) GoLive(c);
    }
    return c;
}

void Runtime::MoveToScene(GameObject& root, Scene* scene) {
    root.scene_ = scene;
    for (Transform* child : root.transform_->children_) MoveToScene(*child->gameObject(), scene);
}

void Runtime::DontDestroyOnLoad(GameObject& object) {
    // A whole tree shares one scene, so asking for a child moves its root and everything below.
    GameObject& root = *object.transform()->Root()->gameObject();
    MoveToScene(root, &scenes_->Persistent());
}

void Runtime::Destroy(Object* object, float delay) {
    if (!object) return;
    assert(!dynamic_cast<Transform*>(object) && "destroy the object, not its transform");
    if (dynamic_cast<Transform*>(object)) return;
    const double now = time_.SecondsPrecise();
    // Stores the id, not the pointer, so an object destroyed earlier by another route is simply
    // skipped. At time 10 a delay of 2.5 gives due 12.5; a delay of zero or less gives -1, which
    // is due at the next pass.
    destroyQueue_.push_back({object->Id(), delay > 0.0f ? now + double(delay) : -1.0});
}

void Runtime::ProcessDestroyQueue() {
    const double now = time_.SecondsPrecise();
    // Destruction hooks may queue more; keep going until nothing due is left.
    for (bool again = true; again;) {
        again = false;
        destroyScratch_.clear();
        // Hooks called below may push to destroyQueue_, so the loop walks a swapped-out copy. Only
        // a round that found an object to destroy asks for another, so entries waiting for a later
        // time cannot keep it spinning.
        std::swap(destroyScratch_, destroyQueue_);
        for (const PendingDestroy& d : destroyScratch_) {
            if (d.due > now + kDueEpsilon) {
                destroyQueue_.push_back(d);
                continue;
            }
            Object* o = table_.Resolve(d.id);
            if (!o) continue;
            again = true;
            if (auto* go = dynamic_cast<GameObject*>(o)) DestroyImmediate(go);
            else if (auto* c = dynamic_cast<Component*>(o)) DestroyComponentNow(*c);
        }
    }
    // Empty entries are squeezed out only when they are many and more than half: 65 dead of 129
    // qualifies, 65 of 130 does not. Positions shift, so every listIndex_ is rewritten.
    if (deadObjects_ > 64 && deadObjects_ * 2 > objects_.size()) {
        std::erase(objects_, nullptr);
        for (std::size_t i = 0; i < objects_.size(); ++i) objects_[i]->listIndex_ = i;
        deadObjects_ = 0;
    }
}

void Runtime::DestroyImmediate(GameObject* object) {
    if (!object || object->destroyPending_) return;
    // Pass 1: mark the tree and deliver OnDisable; pass 2: OnDestroy while every
    // object of the tree still exists; pass 3: free.
    std::vector<GameObject*> tree;
    // The lambda receives itself as an argument so it can recurse; parents land in the list before
    // their children.
    auto collect = [&tree](auto&& self, GameObject& o) -> void {
        tree.push_back(&o);
        for (Transform* child : o.transform_->children_) self(self, *child->gameObject());
    };
    collect(collect, *object);
    if (object->activeInHierarchy_) {
        // Turning off the root's own flag makes OnActiveChanged carry the change down the tree and
        // deliver OnDisable to live components.
        object->activeSelf_ = false;
        OnActiveChanged(*object);
    }
    // The whole tree is marked before the first OnDestroy, so a hook that tries to destroy any
    // object of it returns at once.
    for (GameObject* o : tree) o->destroyPending_ = true;
    for (GameObject* o : tree)
        for (auto& c : o->components_) {
            c->destroyPending_ = true;
            // A component that never had Awake gets no OnDestroy either.
            if (c->awoken_) c->OnDestroy();
        }
    // Unlinked before freeing, or a surviving parent would keep a dangling child pointer.
    if (Transform* parent = object->transform_->parent_) parent->DetachChild(object->transform_);
    // Walks backwards, so children are freed before their parents.
    for (auto it = tree.rbegin(); it != tree.rend(); ++it) ForgetObject(**it);
}

void Runtime::ForgetObject(GameObject& object) {
    for (auto& c : object.components_) {
        // The scheduler and the update lists must let go of the component before its memory is
        // released.
        scheduler_.StopAll(c->Id());
        scheduler_.CancelInvokes(c->Id());
        RemoveFromLists(*c);
        table_.Remove(*c);
    }
    table_.Remove(object);
    // Copied first, because the reset frees object. The entry stays as null so that the other
    // objects keep their positions.
    const std::size_t index = object.listIndex_;
    objects_[index].reset();
    ++deadObjects_;
}

void Runtime::DestroyComponentNow(Component& c) {
    if (c.destroyPending_) return;
    // Set before the hooks, so a nested attempt to destroy the same component returns at once.
    c.destroyPending_ = true;
    if (c.live_) GoDormant(c);
    if (c.awoken_) c.OnDestroy();
    scheduler_.StopAll(c.Id());
    scheduler_.CancelInvokes(c.Id());
    RemoveFromLists(c);
    table_.Remove(c);
    auto& list = c.gameObject_->components_;
    // Frees c, so nothing may use it afterwards. The position is looked up only now, since the
    // hooks above may have changed the list.
    list.erase(std::find_if(list.begin(), list.end(), [&c](const auto& p) { return p.get() == &c; }));
}

// --- cloning ------------------------------------------------------------------

GameObject* Runtime::Instantiate(const GameObject& original, Transform* parent) {
    // Works in two passes: the tree is built first and old ids are paired with new ones, then
    // fields are copied. A field may refer to an object that comes later in the tree, so all pairs
    // must exist before the first field is read.
    std::unordered_map<ObjectId, ObjectId> remap;
    std::vector<std::pair<const Component*, Component*>> pairs;
    BeginConstruction();
    auto cloneTree = [&](auto&& self, const GameObject& src, Transform* into) -> GameObject* {
        GameObject* dst = CreateObject(src.Name(), into);
        remap[src.Id()] = dst->Id();
        remap[src.transform_->Id()] = dst->transform_->Id();
        dst->tag_ = src.tag_;
        dst->layer_ = src.layer_;
        dst->activeSelf_ = src.activeSelf_;
        dst->transform_->localPosition_ = src.transform_->localPosition_;
        dst->transform_->localRotation_ = src.transform_->localRotation_;
        dst->transform_->localScale_ = src.transform_->localScale_;
        for (const auto& c : src.components_) {
            // CreateObject has already made the copy's transform, and components being destroyed
            // are left out.
            if (c.get() == src.transform_ || c->destroyPending_) continue;
            assert(c->factory_ && "component without a factory cannot be cloned");
            if (!c->factory_) continue;
            auto made = c->factory_();
            auto* copy = static_cast<Component*>(made.release());
            AttachComponent(*dst, std::unique_ptr<Component>(copy), c->factory_);
            copy->enabled_ = c->enabled_;
            remap[c->Id()] = copy->Id();
            pairs.emplace_back(c.get(), copy);
        }
        for (const Transform* child : src.transform_->children_) self(self, *child->gameObject(), dst->transform_);
        return dst;
    };
    GameObject* root = cloneTree(cloneTree, original, parent);

    // Fields go through the same declaration as data files; ids that point into
    // the original tree are redirected into the copy.
    auto writeRef = [](ObjectId id) { return Json::array({id.index, id.generation}); };
    // If the original's id {7, 2} was paired with {12, 1}, a field holding {7, 2} gets {12, 1}.
    // Ids outside the tree are kept, so the copy shares those objects; ids that no longer resolve
    // become null.
    auto readRef = [&](const Json& v, RefAdapter adapt, JsonReader&) -> ObjectId {
        ObjectId id{v[0].get<std::uint32_t>(), v[1].get<std::uint32_t>()};
        if (auto it = remap.find(id); it != remap.end()) id = it->second;
        Object* o = adapt(table_.Resolve(id));
        return o ? o->Id() : ObjectId{};
    };
    for (auto [src, dst] : pairs) {
        JsonWriter writer(writeRef);
        // Reflect is not const because the same declaration also serves reading into an object.
        const_cast<Component*>(src)->Reflect(writer);
        const Json fields = writer.Take();
        JsonReader reader(fields, "(copy of " + original.Name() + ")", "", readRef);
        dst->Reflect(reader);
    }
    EndConstruction();
    // Within an outer construction the tree stays dormant, and whoever began that construction
    // activates it.
    if (!Constructing()) ActivateTree(*root);
    return root;
}

GameObject* Runtime::Instantiate(const GameObject& original, const Vec3& position, const Quat& rotation,
                                 Transform* parent) {
    // The outer bracket stops the inner Instantiate from activating the copy, so Awake and
    // OnEnable already see the requested position and rotation.
    BeginConstruction();
    GameObject* copy = Instantiate(original, parent);
    copy->transform_->SetPositionAndRotation(position, rotation);
    EndConstruction();
    if (!Constructing()) ActivateTree(*copy);
    return copy;
}

// --- lifecycle ----------------------------------------------------------------

void Runtime::ActivateTree(GameObject& root) {
    // MarkActive stops where nothing changes, so the flag is cleared to make it see a change and
    // go down to the children.
    root.activeInHierarchy_ = false;
    OnActiveChanged(root);
}

void Runtime::OnActiveChanged(GameObject& object) {
    if (Constructing()) return;
    const Transform* parent = object.transform_->parent_;
    // A root has no parent to hold it back, so it counts as having an active one.
    PropagateActive(object, parent ? parent->gameObject()->activeInHierarchy_ : true);
}

void Runtime::MarkActive(GameObject& o, bool parentActive, std::vector<Ref<GameObject>>& changed) {
    const bool now = parentActive && o.activeSelf_ && !o.destroyPending_;
    // Nothing below can change either, so the branch ends here. Switching on a parent thus leaves
    // a child with activeSelf_ false, and everything under it, untouched.
    if (now == o.activeInHierarchy_) return;
    o.activeInHierarchy_ = now;
    changed.emplace_back(&o);
    for (Transform* child : o.transform_->children_) MarkActive(*child->gameObject(), now, changed);
}

void Runtime::PropagateActive(GameObject& object, bool parentActive) {
    // Mark the whole subtree first, so hooks see the final state of their
    // children, then deliver the hooks parent first.
    std::vector<Ref<GameObject>> changed;
    // The list holds handles because a hook may destroy objects that are still waiting for their
    // turn.
    MarkActive(object, parentActive, changed);
    DeliverActivation(changed);
}

void Runtime::ActivateScene(std::span<GameObject* const> roots) {
    // Every object of a new scene is active before the first Awake runs, so
    // an Awake can find any other object of the scene.
    std::vector<Ref<GameObject>> changed;
    for (GameObject* root : roots) {
        root->activeInHierarchy_ = false;
        MarkActive(*root, true, changed);
    }
    DeliverActivation(changed);
}

void Runtime::DeliverActivation(const std::vector<Ref<GameObject>>& changed) {
    for (const Ref<GameObject>& ref : changed) {
        GameObject* o = ref.Get();
        if (!o) continue;
        // Components added by a hook to an active object are woken by AttachComponent, so only
        // those present at the start are visited. The second bound covers hooks that shrink the
        // list.
        const std::size_t count = o->components_.size();
        for (std::size_t i = 0; i < count && i < o->components_.size(); ++i) {
            Component& c = *o->components_[i];
            if (c.destroyPending_ && !o->destroyPending_) continue;
            // Reads the current flag, not the one at marking time, so if an earlier hook switched
            // the object again, the latest state is followed.
            if (o->activeInHierarchy_) {
                if (!c.awoken_) {
                    c.awoken_ = true;
                    c.Awake();
                }
                if (o->activeInHierarchy_ && c.enabled_ && !c.live_ && !c.destroyPending_) GoLive(c);
            } else {
                if (c.live_) GoDormant(c);
                // Routines stop when the object goes inactive, while disabling just the component
                // through OnEnabledChanged leaves them running. Delayed calls are not cancelled
                // here.
                scheduler_.StopAll(c.Id());
            }
        }
    }
}

void Runtime::OnEnabledChanged(Component& c) {
    if (Constructing() || !c.gameObject_->activeInHierarchy_ || c.destroyPending_) return;
    if (c.enabled_ && !c.live_) {
        // A component that was disabled when its object became active may already have had Awake,
        // so awoken_ keeps it to one call.
        if (!c.awoken_) {
            c.awoken_ = true;
            c.Awake();
        }
        GoLive(c);
    } else if (!c.enabled_ && c.live_) {
        GoDormant(c);
    }
}

void Runtime::GoLive(Component& c) {
    c.live_ = true;
    // A negative slot means the component is not on the list, which prevents double entries.
    if (c.wantsUpdate_ && c.updateSlot_ < 0) {
        c.updateSlot_ = int(updaters_.size());
        updaters_.push_back(&c);
    }
    if (c.wantsLateUpdate_ && c.lateUpdateSlot_ < 0) {
        c.lateUpdateSlot_ = int(lateUpdaters_.size());
        lateUpdaters_.push_back(&c);
    }
    // Toggling before the first Start can queue a component twice; RunPendingStarts skips the
    // repeat through started_.
    if (!c.started_) pendingStart_.emplace_back(&c);
    // Called after the lists are filled, so disabling the component inside OnEnable takes it off
    // them again.
    c.OnEnable();
}

void Runtime::GoDormant(Component& c) {
    c.live_ = false;
    RemoveFromLists(c);
    c.OnDisable();
}

void Runtime::RemoveFromLists(Component& c) {
    if (c.updateSlot_ >= 0) {
        // Blanked, not erased, because RunUpdates may be walking this list by index.
        updaters_[std::size_t(c.updateSlot_)] = nullptr;
        c.updateSlot_ = -1;
        listsDirty_ = true;
    }
    if (c.lateUpdateSlot_ >= 0) {
        lateUpdaters_[std::size_t(c.lateUpdateSlot_)] = nullptr;
        c.lateUpdateSlot_ = -1;
        listsDirty_ = true;
    }
}

void Runtime::Compact() {
    // Must not run during a pass, since it moves entries; RunUpdates calls it once its loop is
    // over.
    if (!listsDirty_) return;
    listsDirty_ = false;
    std::erase(updaters_, nullptr);
    for (std::size_t i = 0; i < updaters_.size(); ++i) updaters_[i]->updateSlot_ = int(i);
    std::erase(lateUpdaters_, nullptr);
    for (std::size_t i = 0; i < lateUpdaters_.size(); ++i) lateUpdaters_[i]->lateUpdateSlot_ = int(i);
}

void Runtime::RunPendingStarts() {
    // Start may create objects whose Start then runs in this same pass.
    for (std::size_t i = 0; i < pendingStart_.size(); ++i) {
        Component* c = pendingStart_[i].Get();
        // A component disabled before its Start is dropped here, and GoLive queues it again when
        // it is enabled.
        if (!c || c->started_ || !c->live_) continue;
        c->started_ = true;
        c->Start();
    }
    pendingStart_.clear();
}

void Runtime::RunUpdates(bool late) {
    std::vector<Component*>& list = late ? lateUpdaters_ : updaters_;
    // Components enabled during the pass are appended and wait for the next frame.
    const std::size_t count = list.size();
    for (std::size_t i = 0; i < count; ++i) {
        Component* c = list[i];
        // One brought live after this frame's RunPendingStarts has not had Start yet, so it is
        // passed over until the next frame.
        if (!c || !c->started_) continue;
        if (late) {
            c->LateUpdate();
            if (!c->wantsLateUpdate_ && c->lateUpdateSlot_ >= 0) {
                list[i] = nullptr;
                c->lateUpdateSlot_ = -1;
                listsDirty_ = true;
            }
        } else {
            c->Update();
            // c is read after its own call, which relies on Destroy only queuing. The slot check
            // covers a component that was disabled during Update and whose entry is already blank.
            if (!c->wantsUpdate_ && c->updateSlot_ >= 0) {
                list[i] = nullptr;
                c->updateSlot_ = -1;
                listsDirty_ = true;
            }
        }
    }
    Compact();
}

void Runtime::RunHooks(void (Subsystem::*hook)(const Time&)) {
    runningHooks_ = true;
    for (Subsystem* system : systemOrder_) (system->*hook)(time_);
    runningHooks_ = false;
    // Newcomers join from the next hook pass on: a service made in BeforeUpdate gets AfterUpdate
    // in the same frame.
    for (Subsystem* joined : joiningSystems_) InsertInOrder(joined);
    joiningSystems_.clear();
}

void Runtime::Step(double seconds) {
    inFrame_ = true;
    // Time advances first, so Start, Update and the due checks below all work with this frame's
    // time.
    time_.BeginFrame(seconds);
    scenes_->BeginFrame();
    RunPendingStarts();
    RunHooks(&Subsystem::BeforeUpdate);
    RunUpdates(false);
    scheduler_.RunDueInvokes();
    scheduler_.ResumeFrame();
    RunHooks(&Subsystem::AfterUpdate);
    RunUpdates(true);
    RunHooks(&Subsystem::AfterLateUpdate);
    scheduler_.ResumeEndOfFrame();
    // Runs after the end-of-frame routines, so an object passed to Destroy during the frame stays
    // usable until they have finished.
    ProcessDestroyQueue();
    inFrame_ = false;
    scenes_->EndFrame();
}

}  // namespace engine
