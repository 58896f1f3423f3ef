#include "engine/content/JsonReflect.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include <fmt/format.h>

#include "engine/content/ContentError.h"

namespace engine {

namespace {

std::string Describe(const Json& v) {
    std::string text = v.dump();
    if (text.size() > 40) text = text.substr(0, 37) + "...";
    return fmt::format("{} {}", v.type_name(), text);
}

int HexDigit(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

// "#rrggbb" or "#rrggbbaa"
bool ParseHexColor(const std::string& s, Color& out) {
    if ((s.size() != 7 && s.size() != 9) || s[0] != '#') return false;
    float c[4] = {1, 1, 1, 1};
    for (std::size_t i = 0; i * 2 + 1 < s.size(); ++i) {
        const int hi = HexDigit(s[1 + 2 * i]), lo = HexDigit(s[2 + 2 * i]);
        if (hi < 0 || lo < 0) return false;
        c[i] = float(hi * 16 + lo) / 255.0f;
    }
    out = {c[0], c[1], c[2], c[3]};
    return true;
}

}  // namespace

JsonReader::JsonReader(const Json& fields, std::string file, std::string path, RefResolver resolver)
    : file_(std::move(file)), resolver_(std::move(resolver)) {
    stack_.push_back({&fields, std::move(path), {}, true});
    if (!fields.is_object()) Fail(nullptr, "expected an object of fields, got " + Describe(fields));
}

void JsonReader::Finish() { CheckUnknown(stack_.front()); }

std::string JsonReader::PathTo(const char* name) const {
    std::string path;
    for (const Frame& f : stack_) {
        if (f.segment.empty()) continue;
        if (!path.empty() && f.segment.front() != '[') path += '.';
        path += f.segment;
    }
    if (name) {
        if (!path.empty()) path += '.';
        path += name;
    }
    return path.empty() ? "(top)" : path;
}

void JsonReader::Fail(const char* name, const std::string& reason) const {
    throw ContentError(fmt::format("{}: {}: {}", file_, PathTo(name), reason));
}

void JsonReader::CheckUnknown(const Frame& frame) const {
    if (!frame.record) return;
    for (auto it = frame.node->begin(); it != frame.node->end(); ++it)
        if (std::find(frame.seen.begin(), frame.seen.end(), it.key()) == frame.seen.end())
            Fail(it.key().c_str(), "unknown field");
}

const Json* JsonReader::Find(const char* name) {
    Frame& top = stack_.back();
    if (!name || !top.node) return top.node;
    top.seen.emplace_back(name);
    auto it = top.node->find(name);
    return it == top.node->end() ? nullptr : &*it;
}

bool JsonReader::ReadFloats(const Json& v, float* out, std::size_t minCount, std::size_t maxCount,
                            std::size_t& count) {
    if (!v.is_array() || v.size() < minCount || v.size() > maxCount) return false;
    for (const Json& e : v)
        if (!e.is_number()) return false;
    count = v.size();
    for (std::size_t i = 0; i < count; ++i) out[i] = v[i].get<float>();
    return true;
}

void JsonReader::Visit(const char* name, bool& v) {
    const Json* j = Find(name);
    if (!j) return;
    if (!j->is_boolean()) Fail(name, "expected true or false, got " + Describe(*j));
    v = j->get<bool>();
}

void JsonReader::Visit(const char* name, int& v) {
    const Json* j = Find(name);
    if (!j) return;
    if (!j->is_number_integer()) Fail(name, "expected a whole number, got " + Describe(*j));
    const auto n = j->get<std::int64_t>();
    if (n < std::numeric_limits<int>::min() || n > std::numeric_limits<int>::max())
        Fail(name, "number out of range: " + j->dump());
    v = int(n);
}

void JsonReader::Visit(const char* name, float& v) {
    const Json* j = Find(name);
    if (!j) return;
    if (!j->is_number()) Fail(name, "expected a number, got " + Describe(*j));
    const double d = j->get<double>();
    if (!std::isfinite(d) || std::abs(d) > std::numeric_limits<float>::max())
        Fail(name, "number out of range: " + j->dump());
    v = float(d);
}

void JsonReader::Visit(const char* name, double& v) {
    const Json* j = Find(name);
    if (!j) return;
    if (!j->is_number()) Fail(name, "expected a number, got " + Describe(*j));
    v = j->get<double>();
}

void JsonReader::Visit(const char* name, std::string& v) {
    const Json* j = Find(name);
    if (!j) return;
    if (!j->is_string()) Fail(name, "expected a text, got " + Describe(*j));
    v = j->get<std::string>();
}

void JsonReader::Visit(const char* name, Vec2& v) {
    const Json* j = Find(name);
    if (!j) return;
    float f[2];
    std::size_t n;
    if (!ReadFloats(*j, f, 2, 2, n)) Fail(name, "expected [x, y], got " + Describe(*j));
    v = {f[0], f[1]};
}

void JsonReader::Visit(const char* name, Vec3& v) {
    const Json* j = Find(name);
    if (!j) return;
    float f[3];
    std::size_t n;
    if (!ReadFloats(*j, f, 3, 3, n)) Fail(name, "expected [x, y, z], got " + Describe(*j));
    v = {f[0], f[1], f[2]};
}

void JsonReader::Visit(const char* name, Quat& v) {
    const Json* j = Find(name);
    if (!j) return;
    float f[4];
    std::size_t n;
    if (!ReadFloats(*j, f, 3, 4, n))
        Fail(name, "expected Euler degrees [x, y, z] or a quaternion [x, y, z, w], got " + Describe(*j));
    if (n == 3) {
        v = Euler(f[0], f[1], f[2]);
        return;
    }
    const Quat q(f[3], f[0], f[1], f[2]);
    if (glm::length(q) < 1e-6f) Fail(name, "quaternion of length zero");
    v = glm::normalize(q);
}

void JsonReader::Visit(const char* name, Color& v) {
    const Json* j = Find(name);
    if (!j) return;
    if (j->is_string()) {
        if (!ParseHexColor(j->get<std::string>(), v)) Fail(name, "expected \"#rrggbb\" or \"#rrggbbaa\", got " + Describe(*j));
        return;
    }
    float f[4] = {1, 1, 1, 1};
    std::size_t n;
    if (!ReadFloats(*j, f, 3, 4, n)) Fail(name, "expected [r, g, b] or [r, g, b, a], got " + Describe(*j));
    v = {f[0], f[1], f[2], f[3]};
}

void JsonReader::VisitEnum(const char* name, int& v, std::span<const EnumNameView> names) {
    const Json* j = Find(name);
    if (!j) return;
    if (j->is_string()) {
        const auto text = j->get<std::string>();
        for (const auto& n : names)
            if (text == n.name) {
                v = n.value;
                return;
            }
        std::string known;
        for (const auto& n : names) known += (known.empty() ? "" : ", ") + std::string(n.name);
        Fail(name, fmt::format("unknown name \"{}\"{}", text, known.empty() ? "" : " (known: " + known + ")"));
    }
    if (!j->is_number_integer()) Fail(name, "expected a name or a whole number, got " + Describe(*j));
    const auto n = j->get<std::int64_t>();
    if (n < std::numeric_limits<int>::min() || n > std::numeric_limits<int>::max())
        Fail(name, "number out of range: " + j->dump());
    v = int(n);
}

void JsonReader::VisitRef(const char* name, ObjectId& id, RefAdapter adapt) {
    const Json* j = Find(name);
    if (!j) return;
    if (j->is_null()) {
        id = {};
        return;
    }
    stack_.push_back({j, name ? name : "", {}, false});
    id = resolver_(*j, adapt, *this);
    stack_.pop_back();
}

std::size_t JsonReader::BeginList(const char* name, std::size_t size) {
    const Json* j = Find(name);
    if (j && !j->is_array()) Fail(name, "expected a list, got " + Describe(*j));
    // An absent list keeps its elements; their visits then find nothing.
    stack_.push_back({j, name ? name : "", {}, false});
    return j ? j->size() : size;
}

void JsonReader::BeginElement(std::size_t index) {
    const Json* list = stack_.back().node;
    stack_.push_back({list ? &(*list)[index] : nullptr, fmt::format("[{}]", index), {}, false});
}

void JsonReader::EndElement() { stack_.pop_back(); }
void JsonReader::EndList() { stack_.pop_back(); }

bool JsonReader::BeginRecord(const char* name) {
    const Json* j = Find(name);
    if (!j) return false;
    if (!j->is_object()) Fail(name, "expected an object, got " + Describe(*j));
    stack_.push_back({j, name ? name : "", {}, true});
    return true;
}

void JsonReader::EndRecord() {
    CheckUnknown(stack_.back());
    stack_.pop_back();
}

JsonWriter::JsonWriter(RefWriter refs) : refs_(std::move(refs)) {}

void JsonWriter::Put(const char* name, Json value) {
    Json& target = stack_.empty() ? root_ : stack_.back().value;
    if (name) target[name] = std::move(value);
    else target.push_back(std::move(value));
}

std::size_t JsonWriter::BeginList(const char* name, std::size_t size) {
    stack_.push_back({Json::array(), name ? name : ""});
    return size;
}

void JsonWriter::EndList() {
    Frame f = std::move(stack_.back());
    stack_.pop_back();
    Put(f.name.empty() ? nullptr : f.name.c_str(), std::move(f.value));
}

bool JsonWriter::BeginRecord(const char* name) {
    stack_.push_back({Json::object(), name ? name : ""});
    return true;
}

void JsonWriter::EndRecord() { EndList(); }

}  // namespace engine
