/*
 * Finds a type's named message handlers by running its own Reflect with a visitor that ignores the
 * fields, and caches them by type. The first object of a type fills the list; later objects of
 * that type are answered from it without another Reflect.
 */
#include "engine/core/MessageTable.h"

#include "engine/core/Runtime.h"

namespace engine {

namespace {

// Visits every field without touching it and keeps the named handlers.
class HandlerCollector final : public Reflector {
public:
    explicit HandlerCollector(std::vector<std::pair<std::string, Handler>>& out) : out_(out) {}
    void Visit(const char*, bool&) override {}
    void Visit(const char*, int&) override {}
    void Visit(const char*, float&) override {}
    void Visit(const char*, double&) override {}
    void Visit(const char*, std::string&) override {}
    void Visit(const char*, Vec2&) override {}
    void Visit(const char*, Vec3&) override {}
    void Visit(const char*, Quat&) override {}
    void Visit(const char*, Color&) override {}
    void VisitEnum(const char*, int&, std::span<const EnumNameView>) override {}
    void VisitRef(const char*, ObjectId&, RefAdapter) override {}
    std::size_t BeginList(const char*, std::size_t size) override { return size; }
    void BeginElement(std::size_t) override {}
    void EndElement() override {}
    void EndList() override {}
    bool BeginRecord(const char*) override { return false; }
    void EndRecord() override {}
    void VisitMethod(const char* name, int, Handler handler) override { out_.emplace_back(name, std::move(handler)); }

private:
    std::vector<std::pair<std::string, Handler>>& out_;
};

}  // namespace

const Reflector::Handler* MessageTable::Find(Object& object, std::string_view method) {
    // Object is polymorphic, so typeid gives the most derived type, and a base and its subclass
    // get separate lists.
    auto [it, added] = tables_.try_emplace(typeid(object));
    if (added) {
        std::vector<std::pair<std::string, Reflector::Handler>> found;
        HandlerCollector collector(found);
        object.Reflect(collector);
        for (auto& [name, handler] : found) it->second.push_back({std::move(name), std::move(handler)});
    }
    // The first handler declared under a name wins. The returned pointer lasts as long as the
    // table, since a filled list is not changed again and rehashing leaves map elements in place.
    for (const Entry& e : it->second)
        if (e.name == method) return &e.handler;
    return nullptr;
}

namespace detail {
void ReportBadMessageArg(const char* method) {
    // With no runtime there is no log, so the report is dropped.
    if (Runtime* rt = Runtime::CurrentOrNull()) rt->Log().Write(LogLevel::Warning, fmt::format("message \"{}\": argument of the wrong type, ignored", method));
}
}  // namespace detail

}  // namespace engine
