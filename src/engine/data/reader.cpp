/*
 * Walks a JSON document with readers that know their way back to the root, and builds one with
 * writers. Element and Member link the new reader to this one by pointer, and Place follows those
 * links to spell out where a fault is. Faults go through Report, which logs them for authored
 * content and otherwise collects them in the shared context.
 */
#include "engine/data/reader.h"

#include <nlohmann/json.hpp>

#include "engine/data/faults.h"
#include "engine/diagnostics/log.h"

namespace engine {

bool Reader::IsNull() const {
    return node->is_null();
}
bool Reader::IsNumber() const {
    return node->is_number();
}
bool Reader::IsText() const {
    return node->is_string();
}
bool Reader::IsList() const {
    return node->is_array();
}
bool Reader::IsObject() const {
    return node->is_object();
}
size_t Reader::Size() const {
    return IsList() ? node->size() : 0;
}
bool Reader::Has(std::string_view name) const {
    return IsObject() && node->contains(name);
}

Reader Reader::Element(size_t position) const {
    // Static, because the reader keeps a pointer to its node after this returns.
    static const Json NOTHING;
    Reader element(position < Size() ? (*node)[position] : NOTHING, *context);
    element.parent = this;
    element.index = position;
    return element;
}

Reader Reader::Member(std::string_view name) const {
    static const Json NOTHING;
    const auto found = node->find(name);
    Reader member(found == node->end() ? NOTHING : *found, *context);
    member.parent = this;
    // The document's own key is preferred because `name` may be short-lived. For an absent member
    // the caller's text is kept, and must last as long as the reader.
    member.key = found == node->end() ? name : std::string_view(found.key());
    return member;
}

std::vector<std::string_view> Reader::Keys() const {
    std::vector<std::string_view> keys;
    if (!IsObject()) return keys;
    for (const auto& member : node->get_ref<const Json::object_t&>()) keys.push_back(member.first);
    return keys;
}

Reader Reader::At(const Json& other) const {
    Reader reader = *this;
    reader.node = &other;
    return reader;
}

// Built from the root down: member "waves", element 2, member "count" gives "waves[2].count".
std::string Reader::Place() const {
    if (!parent) return {};
    const std::string above = parent->Place();
    if (key.empty()) return fmt::format("{}[{}]", above, index);
    return fmt::format("{}{}{}", above, above.empty() ? "" : ".", key);
}

template <class Message>
void Reader::Report(const Message& message) const {
    if (context->isAuthored) return Faults(Where()).Add(message());
    Misfits& misfits = context->misfits;
    if (misfits.count++ < Misfits::LISTED) misfits.first.push_back(fmt::format("{}: {}", Place(), message()));
}

void Reader::Fault(std::string_view message) const {
    Report([message] { return message; });
}

std::string Reader::Where() const {
    const std::string place = Place();
    if (place.empty()) return context->origin;
    // An origin that already names a place is continued with a dot: "a.json" and "size" give
    // "a.json: size", but "a.json: items" gives "a.json: items.size".
    const bool originHasPlace = context->origin.find(": ") != std::string::npos;
    return fmt::format("{}{}{}", context->origin, originHasPlace ? "." : ": ", place);
}

bool Reader::Expect(bool condition, std::string_view what) const {
    if (!condition) Report([&] { return fmt::format("expected {}, found {:.60}", what, DumpJson(*node)); });
    return condition;
}

void Writer::BeginList() const {
    *node = Json::array();
}
void Writer::BeginObject() const {
    *node = Json::object();
}
Writer Writer::Append() const {
    // Growing a list or object can move the elements it already has, which would leave an earlier
    // Writer into it dangling.
    return Writer(node->emplace_back(), references);
}
Writer Writer::Member(std::string_view key) const {
    return Writer((*node)[std::string(key)], references);
}

}  // namespace engine
