/*
 * Two walkers driven by an object's Reflect calls, each keeping a stack of frames that mirrors its
 * place in the JSON tree. When reading, Find looks a name up in the top frame and notes it as
 * seen, and a Visit checks the value before it writes the target. Begin and End calls push and pop
 * frames, so they must be paired. Fail builds its path from the same stack and throws, leaving the
 * frames in place. When writing, a frame holds a partly built value that its End call hands to the
 * enclosing one.
 */
#include "engine/content/JsonReflect.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include <fmt/format.h>

#include "engine/content/ContentError.h"

namespace engine {

namespace {

// A short, bounded picture of a value for an error message: lists and
// records are never serialised whole (they may be huge or deeply nested).
std::string Excerpt(const Json& v) {
    constexpr std::size_t kMax = 40;
    if (v.is_array()) return fmt::format("a list of {} values", v.size());
    if (v.is_object()) return fmt::format("a record of {} fields", v.size());
    if (v.is_string()) {
        const auto& text = v.get_ref<const std::string&>();
        const bool cut = text.size() > kMax;
        // Cut at a character boundary so the excerpt stays valid UTF-8.
        std::size_t end = cut ? kMax : text.size();
        while (end > 0 && end < text.size() && (static_cast<unsigned char>(text[end]) & 0xC0) == 0x80) --end;
        return fmt::format("text {}{}", Json(text.substr(0, end)).dump(), cut ? "..." : "");
    }
    return fmt::format("{} {}", v.type_name(), v.dump());
}

// A number that fits a float and is not infinite or NaN.
bool IsFloat(const Json& v) {
    if (!v.is_number()) return false;
    // Tested as a double, since a value such as 1e39 is finite there but beyond the largest float,
    // about 3.4e38.
    const double d = v.get<double>();
    return std::isfinite(d) && std::abs(d) <= std::numeric_limits<float>::max();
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
    // Pair i sits at characters 1+2i and 2+2i: seven characters give three pairs and leave alpha
    // at 1, nine give four. In "#ff8000" the pair "80" becomes 128/255, about 0.502.
    for (std::size_t i = 0; i * 2 + 1 < s.size(); ++i) {
        const int hi = HexDigit(s[1 + 2 * i]), lo = HexDigit(s[2 + 2 * i]);
        if (hi < 0 || lo < 0) return false;
        c[i] = float(hi * 16 + lo) / 255.0f;
    }
    out = {c[0], c[1], c[2], c[3]};
    return true;
}

}  // namespace

std::string JsonReader::Describe(const Json& value) { return Excerpt(value); }

JsonReader::JsonReader(const Json& fields, std::string file, std::string path, RefResolver resolver)
    : file_(std::move(file)), resolver_(std::move(resolver)) {
    // Pushed before the type check so that a failure already has the starting path. The frame only
    // points at the caller's JSON, which must outlive this reader.
    stack_.push_back({&fields, std::move(path), {}, true});
    if (!fields.is_object()) Fail(nullptr, "expected an object of fields, got " + Describe(fields));
}

// Call it after the last visit: a key not visited by then counts as unknown.
void JsonReader::Finish() { CheckUnknown(stack_.front()); }

// Joins segments with dots, except that an index attaches directly: "components", "[0]" and the
// name "speed" give "components[0].speed". Empty segments, left by nameless values inside a list,
// are skipped.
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

// A null name means the current value itself, as for a list element. The name is noted as seen
// even when the key is absent. Null comes back for a missing key or inside an absent list, and the
// visits then leave their target alone.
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
    // Every element is checked before the first is written, so a refused list leaves out and count
    // untouched.
    for (const Json& e : v)
        if (!IsFloat(e)) return false;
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
    v = WholeNumber(*j, name);
}

// Refuses instead of narrowing: 3000000000 is an integer in JSON but exceeds the int maximum of
// 2147483647.
int JsonReader::WholeNumber(const Json& j, const char* name) const {
    // Above the signed 64-bit range a number is kept unsigned; reading it signed would wrap.
    const bool fits = j.is_number_unsigned()
                          ? j.get<std::uint64_t>() <= std::uint64_t(std::numeric_limits<int>::max())
                          : j.get<std::int64_t>() >= std::numeric_limits<int>::min() &&
                                j.get<std::int64_t>() <= std::numeric_limits<int>::max();
    if (!fits) Fail(name, "number out of range: " + j.dump());
    return int(j.get<std::int64_t>());
}

void JsonReader::Visit(const char* name, float& v) {
    const Json* j = Find(name);
    if (!j) return;
    if (!j->is_number()) Fail(name, "expected a number, got " + Describe(*j));
    if (!IsFloat(*j)) Fail(name, "number out of range: " + j->dump());
    v = j->get<float>();
}

void JsonReader::Visit(const char* name, double& v) {
    const Json* j = Find(name);
    if (!j) return;
    if (!j->is_number()) Fail(name, "expected a number, got " + Describe(*j));
    if (!std::isfinite(j->get<double>())) Fail(name, "number out of range: " + j->dump());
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
    if (!ReadFloats(*j, f, 2, 2, n)) Fail(name, "expected [x, y] of finite numbers, got " + Describe(*j));
    v = {f[0], f[1]};
}

void JsonReader::Visit(const char* name, Vec3& v) {
    const Json* j = Find(name);
    if (!j) return;
    float f[3];
    std::size_t n;
    if (!ReadFloats(*j, f, 3, 3, n)) Fail(name, "expected [x, y, z] of finite numbers, got " + Describe(*j));
    v = {f[0], f[1], f[2]};
}

void JsonReader::Visit(const char* name, Quat& v) {
    const Json* j = Find(name);
    if (!j) return;
    float f[4];
    std::size_t n;
    if (!ReadFloats(*j, f, 3, 4, n))
        Fail(name, "expected Euler degrees [x, y, z] or a quaternion [x, y, z, w] of finite numbers, got " + Describe(*j));
    if (n == 3) {
        v = Euler(f[0], f[1], f[2]);
        return;
    }
    const Quat q(f[3], f[0], f[1], f[2]);
    const float length = glm::length(q);
    // Normalising divides by the length, so one near zero is refused. The length can also overflow
    // although each component fits a float, as with 1e20, whose square does not. [0, 0, 0, 2] has
    // length 2 and becomes [0, 0, 0, 1].
    if (!std::isfinite(length) || length < 1e-6f) Fail(name, "quaternion of length zero or beyond range");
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
    // Only the values read are checked; with three, alpha stays 1. The hex form needs no such
    // check, as two digits over 255 cannot leave the range.
    for (std::size_t i = 0; i < n; ++i)
        if (f[i] < 0.0f || f[i] > 1.0f) Fail(name, fmt::format("colour component {} is outside 0 ... 1", f[i]));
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
    // Numbers are accepted beside names because JsonWriter stores an enum as its number.
    if (!j->is_number_integer()) Fail(name, "expected a name or a whole number, got " + Describe(*j));
    v = WholeNumber(*j, name);
}

void JsonReader::VisitRef(const char* name, ObjectId& id, RefAdapter adapt) {
    const Json* j = Find(name);
    if (!j) return;
    if (j->is_null()) {
        id = {};
        return;
    }
    // The frame lets the resolver's own Fail calls report this field's path. It is not marked as a
    // record, so the keys of a reference value are not checked against a seen list.
    stack_.push_back({j, name ? name : "", {}, false});
    id = resolver_(*j, adapt, *this);
    stack_.pop_back();
}

// Returns the count the caller should walk: the file's length when the list is present, otherwise
// the size passed in.
std::size_t JsonReader::BeginList(const char* name, std::size_t size) {
    const Json* j = Find(name);
    if (j && !j->is_array()) Fail(name, "expected a list, got " + Describe(*j));
    // An absent list keeps its elements; their visits then find nothing.
    stack_.push_back({j, name ? name : "", {}, false});
    return j ? j->size() : size;
}

// The index must be below the count BeginList returned, and the previous element must be ended
// first, because the list is taken from the top frame.
void JsonReader::BeginElement(std::size_t index) {
    const Json* list = stack_.back().node;
    stack_.push_back({list ? &(*list)[index] : nullptr, fmt::format("[{}]", index), {}, false});
}

void JsonReader::EndElement() { stack_.pop_back(); }
void JsonReader::EndList() { stack_.pop_back(); }

// False means the record is absent and no frame was pushed, so EndRecord must not follow.
bool JsonReader::BeginRecord(const char* name) {
    const Json* j = Find(name);
    if (!j) return false;
    if (!j->is_object()) Fail(name, "expected an object, got " + Describe(*j));
    stack_.push_back({j, name ? name : "", {}, true});
    return true;
}

void JsonReader::EndRecord() {
    // Checked before the pop, while the path still includes this record.
    CheckUnknown(stack_.back());
    stack_.pop_back();
}

JsonWriter::JsonWriter(RefWriter refs) : refs_(std::move(refs)) {}

// A named value goes into a record or the root, a nameless one is appended to a list, which is why
// BeginElement has nothing to do in the writer.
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
    // Popped first so that Put targets the enclosing frame, or the root once the stack is empty.
    stack_.pop_back();
    Put(f.name.empty() ? nullptr : f.name.c_str(), std::move(f.value));
}

bool JsonWriter::BeginRecord(const char* name) {
    stack_.push_back({Json::object(), name ? name : ""});
    return true;
}

void JsonWriter::EndRecord() { EndList(); }

}  // namespace engine
