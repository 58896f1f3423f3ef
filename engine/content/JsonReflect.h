#pragma once
// Reflectors between objects and JSON: JsonReader fills fields from a data file
// (absent fields keep their defaults; wrong types and unknown fields are
// errors naming the file and the field), JsonWriter turns fields into JSON for
// cloning and inspection.
#include <functional>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/content/Reflect.h"

namespace engine {

using Json = nlohmann::json;

class JsonReader final : public Reflector {
public:
    // Turns a reference value of the file into an object id, or throws
    // ContentError (through Fail) when it names nothing.
    using RefResolver = std::function<ObjectId(const Json& value, RefAdapter adapt, JsonReader& reader)>;

    JsonReader(const Json& fields, std::string file, std::string path, RefResolver resolver);
    // Checks that the top record holds no field that was not visited.
    void Finish();
    // A field of the top record that the caller reads itself; null when absent.
    const Json* Take(const char* name) { return Find(name); }
    [[noreturn]] void Fail(const char* name, const std::string& reason) const;

    void Visit(const char* name, bool& v) override;
    void Visit(const char* name, int& v) override;
    void Visit(const char* name, float& v) override;
    void Visit(const char* name, double& v) override;
    void Visit(const char* name, std::string& v) override;
    void Visit(const char* name, Vec2& v) override;
    void Visit(const char* name, Vec3& v) override;
    void Visit(const char* name, Quat& v) override;
    void Visit(const char* name, Color& v) override;
    void VisitEnum(const char* name, int& v, std::span<const EnumNameView> names) override;
    void VisitRef(const char* name, ObjectId& id, RefAdapter adapt) override;
    std::size_t BeginList(const char* name, std::size_t size) override;
    void BeginElement(std::size_t index) override;
    void EndElement() override;
    void EndList() override;
    bool BeginRecord(const char* name) override;
    void EndRecord() override;

    // A bounded excerpt of a value, for error messages.
    static std::string Describe(const Json& value);
    // Shared value parsers, also used for the object-level keys of scene files.
    // ReadFloats accepts finite numbers within the float range only.
    static bool ReadFloats(const Json& v, float* out, std::size_t minCount, std::size_t maxCount, std::size_t& count);

private:
    struct Frame {
        const Json* node;
        std::string segment;
        std::vector<std::string> seen;  // for records: fields visited
        bool record;
    };
    const Json* Find(const char* name);
    [[nodiscard]] int WholeNumber(const Json& j, const char* name) const;
    [[nodiscard]] std::string PathTo(const char* name) const;
    void CheckUnknown(const Frame& frame) const;

    std::vector<Frame> stack_;
    std::string file_;
    RefResolver resolver_;
};

class JsonWriter final : public Reflector {
public:
    using RefWriter = std::function<Json(ObjectId)>;
    explicit JsonWriter(RefWriter refs);
    [[nodiscard]] Json Take() { return std::move(root_); }

    void Visit(const char* name, bool& v) override { Put(name, v); }
    void Visit(const char* name, int& v) override { Put(name, v); }
    void Visit(const char* name, float& v) override { Put(name, v); }
    void Visit(const char* name, double& v) override { Put(name, v); }
    void Visit(const char* name, std::string& v) override { Put(name, v); }
    void Visit(const char* name, Vec2& v) override { Put(name, Json::array({v.x, v.y})); }
    void Visit(const char* name, Vec3& v) override { Put(name, Json::array({v.x, v.y, v.z})); }
    void Visit(const char* name, Quat& v) override { Put(name, Json::array({v.x, v.y, v.z, v.w})); }
    void Visit(const char* name, Color& v) override { Put(name, Json::array({v.r, v.g, v.b, v.a})); }
    void VisitEnum(const char* name, int& v, std::span<const EnumNameView>) override { Put(name, v); }
    void VisitRef(const char* name, ObjectId& id, RefAdapter) override { Put(name, refs_(id)); }
    std::size_t BeginList(const char* name, std::size_t size) override;
    void BeginElement(std::size_t) override {}
    void EndElement() override {}
    void EndList() override;
    bool BeginRecord(const char* name) override;
    void EndRecord() override;

private:
    void Put(const char* name, Json value);
    struct Frame {
        Json value;
        std::string name;
    };
    std::vector<Frame> stack_;
    Json root_ = Json::object();
    RefWriter refs_;
};

}  // namespace engine
