/*
 * Provides sample types for exercising field reflection, calls by method name, data assets and
 * static state. Each type lists its fields or methods in Reflect under text names, and
 * RegisterFixtureTypes makes the types known to a registry, which has to happen before content
 * naming them is loaded.
 */
#pragma once
// Small component and asset types that the engine tests' content files name.
#include <string>
#include <vector>

#include "engine/content/Reflect.h"
#include "engine/content/TypeRegistry.h"
#include "engine/core/Component.h"

namespace testing_support {

enum class Kind { Simple = 0, Boss = 1 };

// Holds one field of every kind the content format has.
class Sampler : public engine::Component {
public:
    // A plain struct rather than a component: its Reflect is not virtual, and it is reached
    // through the entries vector of the Sampler that owns it.
    struct Entry {
        std::string label;
        int count = 0;
        void Reflect(engine::Reflector& r) {
            r.Field("label", label);
            r.Field("count", count);
        }
    };
    // The strings are the names the fields have in content, so renaming one here means renaming it
    // in the content files as well.
    void Reflect(engine::Reflector& r) override {
        r.Field("flag", flag);
        r.Field("count", count);
        r.Field("speed", speed);
        r.Field("title", title);
        r.Field("offset", offset);
        r.Field("turn", turn);
        r.Field("tint", tint);
        r.Field("kind", kind);
        r.Field("entries", entries);
        r.Field("numbers", numbers);
        r.Field("target", target);
        r.Field("other", other);
        r.Field("targets", targets);
    }
    bool flag = false;
    int count = 0;
    // A default other than zero, like the title below, lets a test tell a field that was left
    // alone from one that was set to zero.
    float speed = 1.5f;
    std::string title = "untitled";
    engine::Vec3 offset{0.0f};
    engine::Quat turn{1, 0, 0, 0};
    engine::Color tint;
    Kind kind = Kind::Simple;
    std::vector<Entry> entries;
    std::vector<float> numbers;
    // References come in three shapes: to an object, to a component of this same type, and a list
    // of them.
    engine::Ref<engine::GameObject> target;
    engine::Ref<Sampler> other;
    std::vector<engine::Ref<engine::Transform>> targets;
};

// Counts messages and keeps the last argument.
class Listener : public engine::Component {
public:
    void Reflect(engine::Reflector& r) override {
        r.Method("Ping", &Listener::Ping);
        r.Method("Damage", &Listener::Damage);
        r.Method("Push", &Listener::Push);
    }
    void Ping() { ++pings; }
    // Amounts add up over calls, so 2 followed by 3 leaves 5; Push sums its vectors in the same
    // way.
    void Damage(float amount) { damage += amount; }
    void Push(engine::Vec3 direction) { push += direction; }
    int pings = 0;
    float damage = 0.0f;
    engine::Vec3 push{0.0f};
};

// A data asset.
class Settings : public engine::Object {
public:
    void Reflect(engine::Reflector& r) override {
        r.Field("volume", volume);
        r.Field("prefab", prefab);
    }
    float volume = 1.0f;
    engine::Ref<engine::GameObject> prefab;
};

// Process-long state of the kind game singletons keep.
class Singleton : public engine::Component {
public:
    // The flag belongs to the process and outlives every instance, so without this reset the first
    // Singleton of a later runtime would count as a duplicate.
    static void ResetStatics() { created = false; }
    void Awake() override {
        // The first instance to wake sets the flag, and each later one finds it set and marks
        // itself. A duplicate is only marked, not removed.
        if (created) duplicate = true;
        created = true;
    }
    static inline bool created = false;
    bool duplicate = false;
};

inline void RegisterFixtureTypes(engine::TypeRegistry& types) {
    types.Register<Sampler>("Sampler");
    types.Register<Listener>("Listener");
    types.Register<Settings>("Settings");
    types.Register<Singleton>("Singleton");
}

}  // namespace testing_support

// Ties the enum values to their text names. A value added to Kind needs a pair here to have a
// name.
template <>
struct engine::EnumNames<testing_support::Kind> {
    static constexpr EnumName<testing_support::Kind> names[] = {{"Simple", testing_support::Kind::Simple},
                                                                {"Boss", testing_support::Kind::Boss}};
};
