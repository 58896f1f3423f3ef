/*
 * Turns JSON files under a root folder into live objects: scenes, templates and data assets.
 * ParseFile makes a document, a Builder creates the objects and components it describes and then
 * reads their fields, and references met on the way can load further templates and assets
 * recursively. Templates and assets are cached by path until Clear. Bad content throws
 * ContentError inside a load; the load function catches it, undoes what was made and reports a
 * message instead.
 */
#include "engine/content/Content.h"

#include <algorithm>
#include <fstream>
#include <map>
#include <sstream>

#include <fmt/format.h>

#include "engine/content/ContentError.h"
#include "engine/content/JsonReflect.h"
#include "engine/core/Runtime.h"

namespace engine {

namespace {

// Content paths are relative and stay inside the content folder.
bool IsSafeRelative(const std::string& path) {
    if (path.empty()) return false;
    const std::filesystem::path p(path);
    // On Windows "C:x.json" is not absolute but has a root name, and joining it to the root folder
    // would discard that folder.
    if (p.is_absolute() || p.has_root_name()) return false;
    // Compares whole path parts: "a/../b.json" is refused even though it would stay inside, while
    // "a..b.json" passes.
    for (const auto& part : p)
        if (part == "..") return false;
    return true;
}

// Deeper than any file we write (about 20); each level costs the loaders stack.
constexpr std::size_t kMaxNesting = 100;
// Templates and assets that load others, one inside the next.
constexpr std::size_t kMaxChain = 32;
// Parser messages quote what they read; keep them short.
constexpr std::size_t kMaxParserMessage = 160;

// Thrown out of the parser's callback and caught in ParseFile. It is not a Json::exception, so the
// handlers for syntax and range errors do not pick it up.
struct TooDeep {};

// Follows the parser through the document, so that an error it raises (a
// syntax error, a number too large for any type) names the field, and stops
// it at kMaxNesting levels.
class ParsePosition {
public:
    // Keeps one frame per open container. For {"objects": [{}, {"name": the closed {} moves the
    // list's index to 1, so Path gives "objects[1].name". The result is true for each event
    // because false would make the parser drop the value.
    bool Event(Json::parse_event_t event, const Json& parsed) {
        using E = Json::parse_event_t;
        switch (event) {
            case E::object_start:
            case E::array_start:
                // Checked before the push, so the container that would be level 101 throws while
                // Path still describes the 100 around it.
                if (frames_.size() >= kMaxNesting) throw TooDeep{};
                frames_.push_back({event == E::array_start, {}, 0});
                break;
            case E::key:
                if (!frames_.empty() && parsed.is_string()) frames_.back().key = parsed.get<std::string>();
                break;
            case E::object_end:
            case E::array_end:
                if (!frames_.empty()) frames_.pop_back();
                // The pop comes first: the closed container counts as one element of the list
                // around it, not of itself.
                Advance();
                break;
            case E::value:
                Advance();
                break;
        }
        return true;
    }

    [[nodiscard]] std::string Path() const {
        std::string path;
        for (const Frame& f : frames_) {
            if (f.list) {
                path += fmt::format("[{}]", f.index);
            } else if (!f.key.empty()) {
                if (!path.empty()) path += '.';
                path += f.key.size() > 40 ? f.key.substr(0, 40) + "..." : f.key;
            }
        }
        return path.empty() ? "(top)" : path;
    }

private:
    void Advance() {
        if (!frames_.empty() && frames_.back().list) ++frames_.back().index;
    }
    // One open object or list. Objects use `key`, which stays set until the next key arrives;
    // lists use `index`, the element being read.
    struct Frame {
        bool list;
        std::string key;
        std::size_t index;
    };
    std::vector<Frame> frames_;
};

// "[json.exception.parse_error.101] parse error at ..." without the tag, cut short.
std::string ParserMessage(const Json::exception& e) {
    std::string text = e.what();
    if (const auto end = text.find("] "); text.starts_with("[json.exception") && end != std::string::npos)
        text.erase(0, end + 2);
    if (text.size() > kMaxParserMessage) text = text.substr(0, kMaxParserMessage) + "...";
    return text;
}

}  // namespace

// Marks a template or asset as being loaded, so that one which refers back to
// itself (directly or through others) is an error instead of endless recursion.
class Content::LoadingScope {
public:
    // Does not throw on a refusal: it keeps the message in Error(), which the caller must check
    // before loading. `loading_` runs from the outermost load to the innermost. With a.json,
    // b.json in it, asking for a.json again reports "a.json -> b.json -> a.json"; loads outside
    // the loop are left out.
    LoadingScope(Content& content, const std::string& path) : content_(content) {
        auto& chain = content_.loading_;
        if (std::find(chain.begin(), chain.end(), path) != chain.end()) {
            std::string cycle;
            for (auto it = std::find(chain.begin(), chain.end(), path); it != chain.end(); ++it) cycle += *it + " -> ";
            error_ = fmt::format("{}: (top): refers back to itself: {}{}", path, cycle, path);
        } else if (chain.size() >= kMaxChain) {
            error_ = fmt::format("{}: (top): templates and assets nested more than {} deep", path, kMaxChain);
        } else {
            chain.push_back(path);
            pushed_ = true;
        }
    }
    // A copy would pop the same entry a second time.
    LoadingScope(const LoadingScope&) = delete;
    LoadingScope& operator=(const LoadingScope&) = delete;
    ~LoadingScope() {
        // A refused scope added nothing, so popping here would remove the entry of a load still
        // under way.
        if (pushed_) content_.loading_.pop_back();
    }
    [[nodiscard]] const std::string& Error() const { return error_; }

private:
    Content& content_;
    std::string error_;
    bool pushed_ = false;
};

// Builds objects from the object records of one file. Two passes: create every
// object and component (so ids anywhere in the file resolve), then read fields.
class Content::Builder {
public:
    Builder(Runtime& rt, Content& content, std::string file) : rt_(rt), content_(content), file_(std::move(file)) {}

    // Creates the object of one record, then its components and children, depth first. Component
    // fields are left in `pending_` for ReadFields. A null parent marks a root, which is moved to
    // `scene`; a child is created under its parent. Bad content leaves by exception, with the
    // objects made so far listed in `created_` for Discard.
    GameObject* Build(const Json& node, Transform* parent, Scene* scene, const std::string& path) {
        JsonReader r(node, file_, path, nullptr);
        GameObject* go = nullptr;
        std::string name = "GameObject";
        if (const Json* t = r.Take("template")) {
            // An instance of a template, placed and named by this record.
            if (!t->is_string()) r.Fail("template", "expected the path of a template file");
            std::string error;
            Ref<GameObject> original = content_.Template(t->get<std::string>(), &error);
            if (!original) r.Fail("template", error);
            go = rt_.Instantiate(*original, parent);
            created_.push_back(go->Id());  // before anything else can fail
            name = go->Name();
        }
        // Read before the object exists, because CreateObject needs the name. If the record has
        // none, an instance keeps its template's name and a plain object is called "GameObject".
        r.Field("name", name);
        if (!go) {
            go = rt_.CreateObject(name, parent);
            created_.push_back(go->Id());
        }
        go->Name(name);
        if (!parent) rt_.MoveToScene(*go, scene);
        if (const Json* id = r.Take("id")) Register(*id, go->Id(), r, "id");
        // The current values serve as defaults, so a field absent from the record keeps what the
        // template set. The setters run after all of them are read and the layer is checked.
        std::string tag = go->Tag();
        int layer = go->Layer();
        bool active = go->ActiveSelf();
        Vec3 position = go->transform()->LocalPosition(), scale = go->transform()->LocalScale();
        Quat rotation = go->transform()->LocalRotation();
        r.Field("tag", tag);
        r.Field("layer", layer);
        r.Field("active", active);
        r.Field("position", position);
        r.Field("rotation", rotation);
        r.Field("scale", scale);
        if (layer < 0 || layer > 31) r.Fail("layer", fmt::format("layer {} is outside 0 ... 31", layer));
        go->Tag(tag);
        go->Layer(layer);
        go->SetActive(active);
        go->transform()->LocalPosition(position);
        go->transform()->LocalRotation(rotation);
        go->transform()->LocalScale(scale);

        // For an instance of a template, these components are added to the ones copied from it;
        // the same goes for the children below.
        if (const Json* comps = r.Take("components")) {
            if (!comps->is_array()) r.Fail("components", "expected a list");
            for (std::size_t i = 0; i < comps->size(); ++i)
                AddComponent(*go, (*comps)[i], fmt::format("{}.components[{}]", path, i));
        }
        if (const Json* children = r.Take("children")) {
            if (!children->is_array()) r.Fail("children", "expected a list");
            for (std::size_t i = 0; i < children->size(); ++i)
                Build((*children)[i], go->transform(), scene, fmt::format("{}.children[{}]", path, i));
        }
        r.Finish();
        return go;
    }

    // The second pass: call it once, after the last Build. A reference may load another template
    // here, but that load uses its own Builder, so `pending_` does not change during the loop.
    void ReadFields() {
        for (const Pending& p : pending_) {
            Object* target = rt_.Objects().Resolve(p.id);
            // The entry holds an id, not a pointer, so a target that no longer exists is skipped.
            if (!target) continue;
            JsonReader r(*p.fields, file_, p.path,
                         [this](const Json& v, RefAdapter adapt, JsonReader& reader) { return Resolve(v, adapt, reader); });
            target->Reflect(r);
            r.Finish();
        }
    }

    // Turns a reference in a field into an object id: a whole number is looked up among the ids of
    // this file, and a one-member object names a template or asset, which is loaded if it is not
    // cached. In a Builder that has built nothing, as in Asset, `locals_` is empty and each number
    // is an error.
    ObjectId Resolve(const Json& v, RefAdapter adapt, JsonReader& reader) {
        Object* found = nullptr;
        std::string what;
        if (v.is_number_integer()) {
            auto it = locals_.find(v.get<std::int64_t>());
            if (it == locals_.end()) reader.Fail(nullptr, fmt::format("no object or component with id {} in this file", v.dump()));
            found = rt_.Objects().Resolve(it->second);
            // The size test refuses a record with both "template" and "asset", as it would not say
            // which is meant.
            what = fmt::format("id {}", v.dump());
        } else if (v.is_object() && v.size() == 1 && (v.contains("template") || v.contains("asset"))) {
            const bool isTemplate = v.contains("template");
            const Json& pathValue = isTemplate ? v["template"] : v["asset"];
            if (!pathValue.is_string()) reader.Fail(nullptr, "expected the path of a content file");
            const auto rel = pathValue.get<std::string>();
            std::string error;
            found = isTemplate ? static_cast<Object*>(content_.Template(rel, &error).Get()) : content_.Asset(rel, &error);
            if (!found) reader.Fail(nullptr, error);
            what = rel;
        } else {
            reader.Fail(nullptr, "expected an id, {\"template\": path}, {\"asset\": path} or null, got " +
                                     JsonReader::Describe(v));
        }
        // `adapt` returns null if the object does not suit the field. The id stored is that of its
        // result, which need not be the object found.
        Object* adapted = adapt(found);
        if (!adapted) reader.Fail(nullptr, fmt::format("{} is not of the field's type", what));
        return adapted->Id();
    }

    // Undoes a failed build: nothing has been awoken yet, so no hooks run.
    // Children come after their parents, so the reverse order frees leaves first.
    void Discard() {
        // `created_` holds game objects alone, which makes the static_cast valid. Templates and
        // assets loaded along the way are not in it and stay cached after a failed build.
        for (auto it = created_.rbegin(); it != created_.rend(); ++it)
            if (auto* go = static_cast<GameObject*>(rt_.Objects().Resolve(*it))) rt_.DestroyImmediate(go);
        created_.clear();
    }

private:
    void Register(const Json& id, ObjectId object, JsonReader& r, const char* field) {
        if (!id.is_number_integer()) r.Fail(field, "expected a whole number");
        // Objects and components share one set of ids, so an object and a component both numbered
        // 5 clash. emplace leaves the first entry in place.
        if (!locals_.emplace(id.get<std::int64_t>(), object).second)
            r.Fail(field, fmt::format("id {} is used twice in this file", id.dump()));
    }

    void AddComponent(GameObject& go, const Json& node, const std::string& path) {
        JsonReader r(node, file_, path, nullptr);
        std::string type;
        r.Field("type", type);
        if (type.empty()) r.Fail("type", "missing component type");
        const auto factory = rt_.Types().FactoryOf(type);
        if (!factory) r.Fail("type", fmt::format("unknown component type \"{}\"", type));
        std::unique_ptr<Object> object = factory();
        // The cast is tested while `object` still owns the instance, so a wrong type is freed when
        // Fail throws. After it, ownership passes to the Component pointer.
        auto* raw = dynamic_cast<Component*>(object.get());
        if (!raw) r.Fail("type", fmt::format("\"{}\" is a data asset, not a component", type));
        object.release();
        Component& c = rt_.AttachComponent(go, std::unique_ptr<Component>(raw), factory);
        bool enabled = true;
        r.Field("enabled", enabled);
        c.Enabled(enabled);
        if (const Json* id = r.Take("id")) Register(*id, c.Id(), r, "id");
        // Static because `pending_` keeps a pointer to it after this call returns. A component
        // without "fields" is still queued, and reads an empty object.
        static const Json kNoFields = Json::object();
        const Json* fields = r.Take("fields");
        pending_.push_back({c.Id(), fields ? fields : &kNoFields, path + ".fields"});
        r.Finish();
    }

    // `fields` points into the parsed document, which must therefore stay alive and unchanged
    // until ReadFields is done.
    struct Pending {
        ObjectId id;
        const Json* fields;
        std::string path;
    };
    Runtime& rt_;
    Content& content_;
    std::string file_;
    // Ids from the file, valid within this one Builder. A template is built by another, so its ids
    // cannot be used by the file that places it, and two files may use the same numbers.
    std::map<std::int64_t, ObjectId> locals_;
    std::vector<Pending> pending_;
    std::vector<ObjectId> created_;
};

Content::Content(Runtime& runtime, std::filesystem::path root) : runtime_(runtime), root_(std::move(root)) {}

Content::~Content() = default;

// Judges the text of the path alone; a result does not mean that the file exists.
std::optional<std::filesystem::path> Content::PathOf(const std::string& relativePath) const {
    if (!IsSafeRelative(relativePath)) return std::nullopt;
    return root_ / relativePath;
}

// `out` is left as it was if the path is refused or the file cannot be opened, and is null after a
// parse error.
LoadResult Content::ParseFile(const std::string& relativePath, Json& out) const {
    const std::string shown = (root_ / relativePath).string();
    const auto path = PathOf(relativePath);
    if (!path) return LoadResult::Fail(fmt::format("{}: not a path inside the content folder", relativePath));
    std::ifstream in(*path, std::ios::binary);
    if (!in) return LoadResult::Fail(fmt::format("{}: cannot open the file", shown));
    std::stringstream text;
    // An empty file gives an empty string, which the parser rejects, so it is reported as invalid
    // JSON at "(top)".
    text << in.rdbuf();
    ParsePosition position;
    // Captured by reference, so the handlers below can ask `position` how far the parser got.
    const Json::parser_callback_t follow = [&position](int, Json::parse_event_t event, Json& parsed) {
        return position.Event(event, parsed);
    };
    try {
        out = Json::parse(text.str(), follow);
    } catch (const TooDeep&) {
        out = nullptr;
        return LoadResult::Fail(fmt::format("{}: {}: nested more than {} levels deep", shown, position.Path(), kMaxNesting));
    } catch (const Json::out_of_range& e) {
        out = nullptr;
        return LoadResult::Fail(fmt::format("{}: {}: number out of range: {}", shown, position.Path(), ParserMessage(e)));
    } catch (const Json::exception& e) {
        out = nullptr;
        return LoadResult::Fail(fmt::format("{}: {}: not valid JSON: {}", shown, position.Path(), ParserMessage(e)));
    }
    return {};
}

// Builds the objects of a parsed scene and appends the root objects to `roots`, which is emptied
// on failure. An empty "objects" list is valid and gives no roots. Unlike Template and Asset, it
// does not log the error but leaves that to the caller.
LoadResult Content::BuildScene(const Json& doc, const std::string& file, Scene& scene, std::vector<GameObject*>& roots) {
    const std::string shown = (root_ / file).string();
    Builder builder(runtime_, *this, shown);
    // These pairs nest: a template loaded during the build opens and closes its own inside this
    // one.
    runtime_.BeginConstruction();
    try {
        JsonReader top(doc, shown, "", nullptr);
        const Json* objects = top.Take("objects");
        top.Finish();
        if (!objects || !objects->is_array()) top.Fail("objects", "expected a list of objects");
        for (std::size_t i = 0; i < objects->size(); ++i)
            roots.push_back(builder.Build((*objects)[i], nullptr, &scene, fmt::format("objects[{}]", i)));
        // Waits for the last root, so that a field in the first object can refer to an id in the
        // last.
        builder.ReadFields();
    } catch (const ContentError& e) {
        // Must come before EndConstruction, while the half-built objects have not been awoken.
        builder.Discard();
        roots.clear();
        runtime_.EndConstruction();
        return LoadResult::Fail(e.what());
    }
    runtime_.EndConstruction();
    return {};
}

// Returns the cached original, or loads it. Failures are not cached, so the next request tries
// again. When one template or asset needs another that fails, both levels log, the outer message
// containing the inner.
Ref<GameObject> Content::Template(const std::string& relativePath, std::string* error) {
    // The entry is a Ref that can go empty when its object is destroyed; the template is then
    // loaded again and the entry overwritten below.
    if (auto it = templates_.find(relativePath); it != templates_.end() && it->second) return it->second;
    // Lives until the function returns, so it covers the loads that Build and ReadFields set off.
    const LoadingScope loading(*this, relativePath);
    Json doc;
    LoadResult result = loading.Error().empty() ? ParseFile(relativePath, doc) : LoadResult::Fail(loading.Error());
    GameObject* root = nullptr;
    if (result.ok) {
        // One inactive parent for the originals, made on first use. It is not part of the
        // Builder's work, so a template that fails leaves it in place for the others.
        if (!templateHolder_) {
            GameObject* holder = runtime_.CreateObject("Templates");
            runtime_.MoveToScene(*holder, &runtime_.Scenes().Templates());
            holder->SetActive(false);
            templateHolder_ = holder;
        }
        const std::string shown = (root_ / relativePath).string();
        Builder builder(runtime_, *this, shown);
        runtime_.BeginConstruction();
        try {
            JsonReader top(doc, shown, "", nullptr);
            const Json* object = top.Take("object");
            top.Finish();
            if (!object) top.Fail("object", "a template holds one \"object\"");
            root = builder.Build(*object, templateHolder_->transform(), &runtime_.Scenes().Templates(), "object");
            builder.ReadFields();
        } catch (const ContentError& e) {
            builder.Discard();
            // Discard has destroyed the object this pointed to.
            root = nullptr;
            result = LoadResult::Fail(e.what());
        }
        runtime_.EndConstruction();
    }
    if (!result.ok) {
        runtime_.Log().Write(LogLevel::Error, result.error);
        if (error) *error = result.error;
        return nullptr;
    }
    templates_[relativePath] = root;
    return root;
}

// Assets are owned by `assets_`, so the pointer returned is good until Clear. A failed load leaves
// no entry and is tried again on the next request.
Object* Content::Asset(const std::string& relativePath, std::string* error) {
    if (auto it = assets_.find(relativePath); it != assets_.end()) return it->second.get();
    const LoadingScope loading(*this, relativePath);
    Json doc;
    LoadResult result = loading.Error().empty() ? ParseFile(relativePath, doc) : LoadResult::Fail(loading.Error());
    std::unique_ptr<Object> asset;
    if (result.ok) {
        const std::string shown = (root_ / relativePath).string();
        try {
            JsonReader top(doc, shown, "", nullptr);
            std::string type;
            top.Field("type", type);
            const auto factory = runtime_.Types().FactoryOf(type);
            if (!factory) top.Fail("type", fmt::format("unknown asset type \"{}\"", type));
            asset = factory();
            if (dynamic_cast<Component*>(asset.get())) top.Fail("type", fmt::format("\"{}\" is a component, not a data asset", type));
            runtime_.Objects().Add(*asset);
            // The file name without folder or extension: "items/key.json" is named "key".
            asset->Name(std::filesystem::path(relativePath).stem().string());
            static const Json kNoFields = Json::object();
            const Json* fields = top.Take("fields");
            top.Finish();
            // Assets may refer to templates and other assets, never to scene objects.
            Builder refs(runtime_, *this, shown);
            JsonReader r(fields ? *fields : kNoFields, shown, "fields",
                         [&refs](const Json& v, RefAdapter adapt, JsonReader& reader) { return refs.Resolve(v, adapt, reader); });
            asset->Reflect(r);
            r.Finish();
        } catch (const ContentError& e) {
            // Taken out of the runtime's object table before the reset frees it, or the table
            // would keep a dangling entry.
            if (asset) runtime_.Objects().Remove(*asset);
            asset.reset();
            result = LoadResult::Fail(e.what());
        }
    }
    if (!result.ok) {
        runtime_.Log().Write(LogLevel::Error, result.error);
        if (error) *error = result.error;
        return nullptr;
    }
    // Taken before the move, which leaves `asset` null.
    Object* raw = asset.get();
    assets_[relativePath] = std::move(asset);
    return raw;
}

// Reads build.json on first use. The list is created before the load, so a failure is cached as an
// empty list and logged once, not on each call. The reference is good until Clear.
const std::vector<std::string>& Content::BuildList() {
    if (buildList_) return *buildList_;
    buildList_.emplace();
    Json doc;
    LoadResult result = ParseFile("build.json", doc);
    if (result.ok) {
        try {
            JsonReader r(doc, (root_ / "build.json").string(), "", nullptr);
            r.Field("scenes", *buildList_);
            r.Finish();
        } catch (const ContentError& e) {
            result = LoadResult::Fail(e.what());
            // The scenes may already have been read when a later check throws; a list from a
            // rejected file is not kept.
            buildList_->clear();
        }
    }
    if (!result.ok) runtime_.Log().Write(LogLevel::Error, result.error);
    return *buildList_;
}

// Ends the life of each cached asset and template, so pointers handed out earlier must not be used
// afterwards. Assets leave the object table before the map frees them. The originals sit under the
// holder and go with it; the next Template call makes a new one.
void Content::Clear() {
    for (auto& [path, asset] : assets_) runtime_.Objects().Remove(*asset);
    assets_.clear();
    templates_.clear();
    runtime_.DestroyImmediate(templateHolder_.Get());
    templateHolder_ = nullptr;
    buildList_.reset();
}

}  // namespace engine
