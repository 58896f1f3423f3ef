#pragma once
// The one declaration of a component's (or asset's) persistent fields:
//
//   void Reflect(engine::Reflector& r) override {
//       r.Field("speed", speed);
//       r.Field("target", target);          // Ref<T>: resolved by id, path or template
//       r.Field("waves", waves);            // std::vector of records with their own Reflect
//       r.Method("ShowNext", &MissionHandler::ShowNext);  // callable by name
//   }
//
// Reflectors read data files, write data (cloning, inspection) and collect the
// named handlers; each overrides the primitive visits below.
#include <cstddef>
#include <functional>
#include <span>
#include <tuple>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "engine/core/MessageArg.h"
#include "engine/core/Object.h"
#include "engine/core/Ref.h"
#include "engine/math/Math.h"

namespace engine {

class Component;

// Optional names for an enumeration, so data files may write "Boss" for 1.
// Specialise with `static constexpr EnumName<T> names[] = {{"Simple", T::Simple}, ...};`
template <class E>
struct EnumName {
    const char* name;
    E value;
};
template <class E>
struct EnumNames {
    static constexpr std::span<const EnumName<E>> names{};
};

// The member name of an enumeration value, or its number as text when the
// value has no name.
template <class E>
std::string EnumToString(E value) {
    for (const auto& n : EnumNames<E>::names)
        if (n.value == value) return n.name;
    return std::to_string(static_cast<long long>(value));
}

// What a reference field accepts: given any object the data names, the object of
// the field's type it stands for (the object itself, or the first matching
// component of a named scene object), or null.
using RefAdapter = Object* (*)(Object*);
// Finds, for a scene object or a component, the object of the wanted type on the
// same scene object. Defined with the object model.
Object* AdaptRefSlow(Object* o, bool (*matches)(Object*));
template <class T>
Object* AdaptRef(Object* o);

struct EnumNameView {
    const char* name;
    int value;
};

class Reflector {
public:
    virtual ~Reflector() = default;

    template <class T>
    void Field(const char* name, T& value);

    template <class C, class... A>
    void Method(const char* name, void (C::*method)(A...));

    // Primitive visits. `name` is null for list elements.
    virtual void Visit(const char* name, bool& v) = 0;
    virtual void Visit(const char* name, int& v) = 0;
    virtual void Visit(const char* name, float& v) = 0;
    virtual void Visit(const char* name, double& v) = 0;
    virtual void Visit(const char* name, std::string& v) = 0;
    virtual void Visit(const char* name, Vec2& v) = 0;
    virtual void Visit(const char* name, Vec3& v) = 0;
    virtual void Visit(const char* name, Quat& v) = 0;
    virtual void Visit(const char* name, Color& v) = 0;
    virtual void VisitEnum(const char* name, int& v, std::span<const EnumNameView> names) = 0;
    virtual void VisitRef(const char* name, ObjectId& id, RefAdapter adapt) = 0;
    // Lists: BeginList gets the current size and returns the size to use; the
    // caller resizes, then visits each element between BeginElement/EndElement.
    virtual std::size_t BeginList(const char* name, std::size_t size) = 0;
    virtual void BeginElement(std::size_t index) = 0;
    virtual void EndElement() = 0;
    virtual void EndList() = 0;
    // Nested records; false skips the record.
    virtual bool BeginRecord(const char* name) = 0;
    virtual void EndRecord() = 0;
    // Named handlers; only the handler collector cares.
    using Handler = std::function<void(Object&, const MessageArg&)>;
    virtual void VisitMethod(const char* /*name*/, int /*arity*/, Handler /*handler*/) {}

private:
    template <class T>
    void Element(T& value);
};

// --- implementation -------------------------------------------------------

template <class T>
concept HasReflect = requires(T& t, Reflector& r) { t.Reflect(r); };

template <class T>
struct IsVector : std::false_type {};
template <class T, class A>
struct IsVector<std::vector<T, A>> : std::true_type {};

template <class T>
struct IsRef : std::false_type {};
template <class T>
struct IsRef<Ref<T>> : std::true_type {
    using Target = T;
};

template <class E>
std::span<const EnumNameView> EnumNameViews() {
    static const std::vector<EnumNameView> views = [] {
        std::vector<EnumNameView> v;
        for (const auto& n : EnumNames<E>::names) v.push_back({n.name, int(n.value)});
        return v;
    }();
    return views;
}

template <class T>
void Reflector::Field(const char* name, T& value) {
    if constexpr (std::is_same_v<T, bool> || std::is_same_v<T, int> || std::is_same_v<T, float> || std::is_same_v<T, double> ||
                  std::is_same_v<T, std::string> || std::is_same_v<T, Vec2> || std::is_same_v<T, Vec3> ||
                  std::is_same_v<T, Quat> || std::is_same_v<T, Color>) {
        Visit(name, value);
    } else if constexpr (std::is_enum_v<T>) {
        int v = int(value);
        VisitEnum(name, v, EnumNameViews<T>());
        value = T(v);
    } else if constexpr (IsRef<T>::value) {
        using Target = typename IsRef<T>::Target;
        ObjectId id = value.Id();
        VisitRef(name, id, &AdaptRef<Target>);
        value = Ref<Target>(static_cast<Target*>(CurrentObjectTable() ? CurrentObjectTable()->Resolve(id) : nullptr));
    } else if constexpr (IsVector<T>::value) {
        const std::size_t n = BeginList(name, value.size());
        value.resize(n);
        for (std::size_t i = 0; i < n; ++i) {
            BeginElement(i);
            Element(value[i]);
            EndElement();
        }
        EndList();
    } else if constexpr (HasReflect<T>) {
        if (BeginRecord(name)) {
            value.Reflect(*this);
            EndRecord();
        }
    } else {
        static_assert(sizeof(T) == 0, "this field type cannot be reflected");
    }
}

template <class T>
void Reflector::Element(T& value) {
    if constexpr (std::is_same_v<T, bool>) {  // std::vector<bool> hands out proxies
        bool b = value;
        Visit(nullptr, b);
        value = b;
    } else {
        Field(nullptr, value);
    }
}

template <class T>
Object* AdaptRef(Object* o) {
    if (!o) return nullptr;
    if (auto* t = dynamic_cast<T*>(o)) return t;
    return AdaptRefSlow(o, [](Object* candidate) -> bool { return dynamic_cast<T*>(candidate) != nullptr; });
}

namespace detail {
template <class A>
bool ArgAs(const MessageArg& arg, A& out) {
    using D = std::decay_t<A>;
    if (auto* v = std::get_if<D>(&arg)) {
        out = *v;
        return true;
    }
    if constexpr (std::is_same_v<D, float>) {
        if (auto* i = std::get_if<int>(&arg)) {
            out = float(*i);
            return true;
        }
    }
    return false;
}
void ReportBadMessageArg(const char* method);
}  // namespace detail

template <class C, class... A>
void Reflector::Method(const char* name, void (C::*method)(A...)) {
    static_assert(sizeof...(A) <= 1, "a message handler takes at most one argument");
    if constexpr (sizeof...(A) == 0) {
        VisitMethod(name, 0, [method](Object& target, const MessageArg&) { (static_cast<C&>(target).*method)(); });
    } else {
        VisitMethod(name, 1, [method, name](Object& target, const MessageArg& arg) {
            using Arg = std::decay_t<std::tuple_element_t<0, std::tuple<A...>>>;
            Arg value{};
            if (detail::ArgAs<Arg>(arg, value)) (static_cast<C&>(target).*method)(value);
            else detail::ReportBadMessageArg(name);
        });
    }
}

}  // namespace engine
