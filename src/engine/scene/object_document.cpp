/*
 * Expands a written JSON object by working in its templates and variables. Inheritor first loads
 * what the object extends and lays the written members over it, noting where each was written.
 * VariableScope then fills in variables from the "let" of each object and of those above it. The
 * order matters: templates are cached in inherited with their variables unfilled, so a document
 * that extends one can override its "let". A fault is reported with its place, and expansion goes
 * on with what is left.
 */
#include "engine/scene/object_document.h"

#include <algorithm>
#include <cctype>
#include <map>

#include <nlohmann/json.hpp>

#include "engine/resources/resources.h"

namespace engine {

namespace {

// Bounds on what a few small files can expand to.
constexpr size_t MAX_OBJECTS = 5000;
constexpr size_t MAX_INHERITANCE_DEPTH = 32;
constexpr size_t MAX_VARIABLES = 200;
// Measured on the dumped JSON after filling. A text of 10 characters, doubled by each further
// variable, passes these 65536 at the 13th doubling with 81920.
constexpr size_t MAX_VARIABLE_LENGTH = 1 << 16;

struct InheritedDocuments {
    std::map<std::string, Json, std::less<>> byPath;  // inheritance applied, variables not yet
    // Paths of the templates being loaded, outermost first. A path met again while it is in here
    // closes a cycle.
    std::vector<std::string> inProgress;
};

Global<InheritedDocuments> inherited;

// Names a spot for fault messages. In a file labelled f, Below("arm"), Below("hand") and
// Dot("Collider") lead to the text "f: arm/hand.Collider".
struct DocumentPlace {
    std::string file;
    std::string path;

    DocumentPlace Below(std::string_view name) const {
        return {file, path + (path.empty() ? "" : "/") + std::string(name)};
    }
    DocumentPlace Dot(std::string_view key) const {
        return {file, path + (path.empty() ? "" : ".") + std::string(key)};
    }
    std::string Text() const { return path.empty() ? file : file + ": " + path; }
    void Fault(std::string_view message) const { Faults(Text()).Add(message); }
};

size_t CountObjects(const Json& object) {
    size_t count = 1;
    if (const auto children = object.find("children"); children != object.end()) {
        for (const Json& child : *children) count += CountObjects(child);
    }
    return count;
}

// Applies one written object, or an expanded one that is mixed in, over what is inherited.
class Inheritor {
public:
    void Apply(Json& target, const Json& written, const DocumentPlace& place) {
        if (!written.is_object()) return place.Fault("expected an object");
        // Bases come first, as Extend starts the target afresh and the members written here must
        // win over them.
        if (const auto bases = written.find("extends"); bases != written.end()) Extend(target, *bases, place);
        if (!target.is_object()) target = Json::object();
        NoteOrigins(target, written, place);
        for (const auto& [key, value] : written.items()) {
            // None of these is copied as a member: "abstract" thus does not pass to heirs, and the
            // origins are already merged by NoteOrigins.
            if (key == "extends" || key == "abstract" || key == ORIGINS_KEY) continue;
            if (value.is_null()) {
                // A null removes what was inherited, so "Collider": null drops that component.
                target.erase(key);
            } else if (key == "children") {
                ApplyChildren(target, value, place);
            } else if (IsComponentKey(key) || key == "let") {
                ApplyMembers(target, key, value, place.Dot(key));
            } else {
                // Other values are replaced whole, not merged with the inherited ones.
                target[key] = value;
            }
        }
    }

    static const Json* Template(const std::string& path, const DocumentPlace& user) {
        // Pointers into byPath stay valid while more templates are loaded, because a std::map does
        // not move its nodes.
        if (const auto known = inherited->byPath.find(path); known != inherited->byPath.end()) return &known->second;
        const ResourceFile* file = Resources::Find("templates", path);
        auto& chain = inherited->inProgress;
        if (!file) {
            user.Fault(fmt::format("there is no template \"{}\"", path));
        } else if (std::ranges::find(chain, path) != chain.end() || chain.size() >= MAX_INHERITANCE_DEPTH) {
            user.Fault(fmt::format("a cycle of templates: {} -> {}", fmt::join(chain, " -> "), path));
        } else {
            chain.push_back(path);
            Json document = FromFile(*file);
            chain.pop_back();
            return &(inherited->byPath[path] = std::move(document));
        }
        return nullptr;
    }

    static Json FromFile(const ResourceFile& file) {
        Json written;
        Json document = Json::object();
        if (file.ReadJson(written)) Inheritor().Apply(document, written, {file.Label()});
        return document;
    }

private:
    static void NoteOrigins(Json& target, const Json& written, const DocumentPlace& place) {
        Json& origins = target[std::string(ORIGINS_KEY)];
        if (const auto known = written.find(ORIGINS_KEY); known != written.end()) return MergeJson(origins, *known);
        origins[""] = place.Text();
        for (const auto& member : written.items()) origins[member.key()] = origins[""];
    }

    void Extend(Json& target, const Json& bases, const DocumentPlace& place) {
        // What the target had inherited so far is dropped. With ["a", "b"], a is copied whole and
        // b is laid over it, so b wins where both write.
        target = Json::object();
        for (const Json& path : bases.is_array() ? bases : Json::array({bases})) {
            if (!path.is_string()) return place.Dot("extends").Fault("expected the path of a template");
            const Json* base = Template(path.get<std::string>(), place.Dot("extends"));
            if (!base) continue;
            objectCount += CountObjects(*base);
            // The sum runs over every base that this Inheritor extends, those of children
            // included. With three bases of 2000 objects each it passes 5000 at the third, which
            // is left out.
            if (objectCount > MAX_OBJECTS) return place.Fault("too many objects");
            if (target.empty()) {
                target = *base;
            } else {
                Apply(target, *base, place);
            }
        }
    }

    static void ApplyMembers(Json& object, const std::string& key, const Json& written, const DocumentPlace& place) {
        if (!written.is_object()) return place.Fault("expected an object");
        Json& target = object[key];
        if (target.is_null()) target = Json::object();
        // Each member of a "let" becomes a variable, so an origins entry in there would be taken
        // for one.
        if (key != "let") NoteOrigins(target, written, place);
        for (const auto& [name, value] : written.items()) {
            if (name != ORIGINS_KEY) MergeJson(target[name], value);
        }
    }

    void ApplyChildren(Json& object, const Json& written, const DocumentPlace& place) {
        if (!written.is_object()) return place.Dot("children").Fault("expected an object of children by name");
        for (const auto& [path, child] : written.items()) ApplyChild(object, path, child, place.Below(path));
    }

    void ApplyChild(Json& object, std::string_view path, const Json& written, const DocumentPlace& place) {
        Json& children = object["children"];
        if (children.is_null()) children = Json::object();
        const size_t slash = path.find('/');
        const std::string name(path.substr(0, slash));
        // For "arm/hand" this step enters arm, which must already exist, and the next call handles
        // hand. Only the last name of a path can create a child.
        if (slash != std::string_view::npos) {
            if (!children.contains(name)) return place.Fault(fmt::format("there is no child \"{}\"", name));
            ApplyChild(children[name], path.substr(slash + 1), written, place);
        } else if (written.is_null()) {
            children.erase(name);
        } else if (written.is_object()) {
            Apply(children[name], written, place);
        } else {
            place.Fault("expected an object");
        }
    }

    size_t objectCount = 0;
};

// The variables that one object sees.
class VariableScope {
public:
    void FillObject(Json& object) const {
        // Working on a copy hides an object's variables from its siblings, while its children copy
        // this scope in turn and see them.
        VariableScope inner = *this;
        inner.where = object[std::string(ORIGINS_KEY)].value("", "");
        if (const auto definitions = object.find("let"); definitions != object.end()) {
            if (definitions->size() > MAX_VARIABLES) Faults(inner.where).Add("too many variables");
            // Over the limit, a null takes the place of the definitions. It counts as empty, so
            // none of them is defined.
            inner.undefined = definitions->size() > MAX_VARIABLES ? Json() : std::move(*definitions);
            object.erase("let");
            while (!inner.undefined.empty()) inner.Define(inner.undefined.begin().key());
        }
        for (auto& [key, value] : object.items()) {
            if (key == "children") {
                for (Json& child : value) inner.FillObject(child);
            } else if (key != ORIGINS_KEY) {
                inner.FillValue(value);
            }
        }
    }

private:
    // A definition may use its neighbours in any order. Its own name stands for the value further out.
    void Define(std::string name) {
        // Taking the name out before filling ends any cycle and lets a variable build on an outer
        // one: where an outer path is "a", "path": "${path}/b" becomes "a/b".
        Json value = std::move(undefined[name]);
        undefined.erase(name);
        FillValue(value);
        if (DumpJson(value).size() > MAX_VARIABLE_LENGTH) {
            Faults(where).Add(fmt::format("the variable \"{}\" is too large", name));
            value = nullptr;
        }
        variables[name] = std::make_shared<const Json>(value);
    }

    void FillValue(Json& value) {
        if (value.is_string()) {
            if (value.get_ref<const std::string&>().find('$') != std::string::npos)
                value = Filled(value.get<std::string>());
        } else if (value.is_structured()) {
            for (Json& element : value) FillValue(element);
        }
    }

    Json Filled(const std::string& text) {
        // A text that is just "$name" takes the variable's value with its type, so a number stays
        // a number. The cast is needed because isalpha is undefined for negative values.
        if (text.size() > 1 && text[0] == '$' && std::isalpha(static_cast<unsigned char>(text[1]))) {
            return Lookup(text.substr(1));
        }
        std::string filled;
        size_t done = 0;
        // In "lv${n}!" with n = 3, open is 2 and close is 5, so the name is the one character at
        // 4, and the rest from 6 on completes "lv3!". An unclosed "${" is kept as written.
        for (size_t open; (open = text.find("${", done)) != std::string::npos;) {
            const size_t close = text.find('}', open);
            if (close == std::string::npos) break;
            const Json value = Lookup(text.substr(open + 2, close - open - 2));
            filled += text.substr(done, open - done) + (value.is_string() ? value.get<std::string>() : DumpJson(value));
            done = close + 1;
        }
        return filled + text.substr(done);
    }

    Json Lookup(const std::string& name) {
        // Definitions still waiting come first, so an object's own variable hides an outer one of
        // the same name.
        if (undefined.contains(name)) Define(name);
        const auto variable = variables.find(name);
        if (variable != variables.end()) return *variable->second;
        Faults(where).Add(fmt::format("no \"let\" defines the variable \"{}\"", name));
        return nullptr;
    }

    std::map<std::string, std::shared_ptr<const Json>> variables;
    Json undefined;  // what is left of the object's own "let"
    std::string where;
};

Json WithVariablesFilled(Json document) {
    // A document that could not be read is empty and has no origins, and value() on the missing
    // entry would throw in FillObject.
    if (!document.empty()) VariableScope().FillObject(document);
    return document;
}

}  // namespace

bool IsComponentKey(std::string_view key) {
    return !key.empty() && key[0] >= 'A' && key[0] <= 'Z';
}

Json ExpandDocument(const Json& written, const std::string& fileLabel) {
    Json document = Json::object();
    Inheritor().Apply(document, written, {fileLabel});
    return WithVariablesFilled(std::move(document));
}

// Only what others extend is kept, as most templates are expanded just once.
Json ExpandDocument(const ResourceFile& file) {
    const bool isTemplate = file.Folder() == "templates";
    const auto known = isTemplate ? inherited->byPath.find(file.Path()) : inherited->byPath.end();
    if (known != inherited->byPath.end()) return WithVariablesFilled(known->second);
    if (!isTemplate) return WithVariablesFilled(Inheritor::FromFile(file));

    // Going through Template puts the path in the chain, so a cycle back to this file is found.
    // The result is then taken out of the cache, while the bases it loaded stay.
    Inheritor::Template(file.Path(), {file.Label()});
    return WithVariablesFilled(std::move(inherited->byPath.extract(file.Path()).mapped()));
}

bool IsAbstractDocument(const ResourceFile& file) {
    Json written;
    // Asks the file as written, since expansion drops the key. Only a JSON true counts.
    return file.ReadJson(written) && written.is_object() && written.value("abstract", Json()) == true;
}

}  // namespace engine
