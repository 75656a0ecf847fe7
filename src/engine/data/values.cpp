/*
 * Turns JSON into values and back, for plain types, enums, references and records. A FieldList
 * pairs the name and address of each field with a table of functions; Read, Write and CopyFrom
 * call through these tables, which lead back to the ReadValue, WriteValue and CopyValue overloads,
 * so nested records work by recursion. Input that does not fit is reported through the Reader, and
 * the plain number, text and bool readers then leave their value alone. ReadStored and WriteStored
 * do the same for a whole text at once.
 */
#include "engine/data/values.h"

#include <charconv>
#include <limits>

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include "engine/object/authored.h"
#include "engine/text/format.h"

namespace engine {

namespace {

template <class Integer>
void ReadInteger(Integer& value, const Reader& reader) {
    const Json& node = reader.Node();
    // The range is checked on a double before the conversion, which would otherwise cut fractions
    // and overflow. The 0.5 stands for whatever is not a number, as it fails the whole-number
    // test. For int, `digits` is 31 and the limit 2147483648, so 2147483647 passes and 2147483648
    // does not; 3.0 is taken as 3.
    const double number = reader.IsNumber() ? node.get<double>() : 0.5;
    const double limit = std::ldexp(1.0, std::numeric_limits<Integer>::digits);
    const bool fits = number == std::floor(number) && number >= std::numeric_limits<Integer>::min() && number < limit;
    if (reader.Expect(fits, "a whole number")) value = node.get<Integer>();
}

// `names` has one letter for each axis.
template <class Vector>
void ReadAxes(Vector& value, std::string_view names, const Reader& reader) {
    const auto count = static_cast<int>(names.size());
    if (reader.IsNumber()) {
        ReadValue(value[0], reader);
        for (int axis = 1; axis < count; ++axis) value[axis] = value[0];
    } else if (reader.IsObject()) {
        for (const std::string_view key : reader.Keys()) {
            // The length is tested first because find would also match a longer run of letters,
            // such as "yz" in "xyz". Axes that are not named keep their values.
            const size_t axis = key.size() == 1 ? names.find(key) : std::string_view::npos;
            if (axis != std::string_view::npos) {
                ReadValue(value[static_cast<int>(axis)], reader.Member(key));
            } else if (reader.Context().isAuthored) {
                reader.Member(key).Fault("unknown key");
            }
        }
    } else if (reader.Expect(reader.Size() == names.size(), fmt::format("a list of {} numbers", count))) {
        // Size is 0 for anything but a list, so a text or a null has already failed the test
        // above.
        for (int axis = 0; axis < count; ++axis) ReadValue(value[axis], reader.Element(axis));
    }
}

template <class Vector>
void WriteAxes(const Vector& value, std::string_view names, const Writer& writer) {
    writer.BeginObject();
    for (int axis = 0; axis < Vector::length(); ++axis) WriteValue(value[axis], writer.Member(names.substr(axis, 1)));
}

// "#ff8800" becomes 0xff8800ff, the missing alpha being filled in as opaque, and gives red 1,
// green 136 / 255, blue 0 and alpha 1. The parse has to stop exactly at the end of the text, so
// "#12x456" is refused.
std::optional<Color> ParseHexColor(std::string_view text) {
    if (!text.starts_with('#') || (text.size() != 7 && text.size() != 9)) return std::nullopt;
    uint32_t bits = 0;
    if (std::from_chars(text.data() + 1, text.data() + text.size(), bits, 16).ptr != text.data() + text.size()) {
        return std::nullopt;
    }
    if (text.size() == 7) bits = bits << 8 | 0xff;
    const auto channel = [bits](int shift) { return static_cast<float>(bits >> shift & 0xff) / 255.f; };
    return Color{channel(24), channel(16), channel(8), channel(0)};
}

template <class Range, class Name>
std::string JoinNames(const Range& range, Name name) {
    std::string names;
    for (const auto& element : range) names.append(names.empty() ? "" : ", ").append(element.*name);
    return names;
}

}  // namespace

const FieldList::Field* FieldList::Find(std::string_view name) const {
    // Searched from the back, so that of two fields with the same name the one added last is
    // found.
    const auto field = std::find_if(fields.rbegin(), fields.rend(), [name](const Field& f) { return f.name == name; });
    return field == fields.rend() ? nullptr : &*field;
}

void FieldList::Read(const Reader& reader) const {
    if (reader.IsList() && reader.Context().isAuthored) {
        // A list fills the fields by position: [5, 2] sets the first two and leaves the others.
        // One that is too long is refused before anything is read.
        if (!reader.Expect(reader.Size() <= fields.size(), "at most " + JoinNames(fields, &Field::name))) return;
        for (size_t i = 0; i < reader.Size(); ++i) fields[i].type->read(fields[i].address, reader.Element(i));
    } else if (reader.Expect(reader.IsObject(), "an object")) {
        for (const std::string_view key : reader.Keys()) ReadMember(key, reader.Member(key));
    }
}

void FieldList::ReadMember(std::string_view key, const Reader& member) const {
    const bool isAuthored = member.Context().isAuthored;
    if (const Field* field = Find(key)) {
        // A null in authored content reaches the field's own reader, which may report it or, for
        // an optional, reset the value. In stored data it counts as absent.
        if (isAuthored || !member.IsNull()) field->type->read(field->address, member);
    } else if (isAuthored) {
        member.Fault("unknown key; the keys are " + JoinNames(fields, &Field::name));
    }
}

void FieldList::Write(const Writer& writer) const {
    writer.BeginObject();
    for (const Field& field : fields) field.type->write(field.address, writer.Member(field.name));
}

void FieldList::CopyFrom(const FieldList& original, const CopyMap& copies) const {
    // Fields are paired by position alone, so both lists must come from the same type.
    for (size_t i = 0; i < fields.size(); ++i)
        fields[i].type->copy(fields[i].address, original.fields[i].address, copies);
}

// Cuts the next argument off the front of `names`. Commas inside parentheses do not count: from
// `a, Keyed("type", b), c` the second call takes `Keyed("type", b)` whole.
std::string_view FieldList::TakeName(std::string_view& names) {
    size_t end = 0;
    for (int depth = 0; end < names.size() && (names[end] != ',' || depth > 0); ++end) {
        depth += (names[end] == '(') - (names[end] == ')');
    }
    const std::string_view name = Trim(names.substr(0, end));
    // The last name has no comma after it, so stepping over one would run past the end.
    names.remove_prefix(std::min(end + 1, names.size()));
    return name;
}

void FieldList::Push(std::string_view name, void* address, const ValueType& type) {
    if (fields.empty()) fields.reserve(16);
    // The address is borrowed: the list is usable only while the record stays alive and in place.
    fields.push_back({name, address, &type});
}

void ReadValue(bool& value, const Reader& reader) {
    if (reader.Expect(reader.Node().is_boolean(), "true or false")) value = reader.Node().get<bool>();
}

void ReadValue(int& value, const Reader& reader) {
    ReadInteger(value, reader);
}
void ReadValue(int64_t& value, const Reader& reader) {
    ReadInteger(value, reader);
}

void ReadValue(double& value, const Reader& reader) {
    if (reader.Expect(reader.IsNumber(), "a number")) value = reader.Node().get<double>();
}

void ReadValue(float& value, const Reader& reader) {
    // Compared as a double, since a number such as 1e39 has no finite float.
    const bool fits = reader.IsNumber() && std::abs(reader.Node().get<double>()) <= std::numeric_limits<float>::max();
    if (reader.Expect(fits, "a number")) value = reader.Node().get<float>();
}

void ReadValue(std::string& value, const Reader& reader) {
    if (reader.Expect(reader.IsText(), "a text")) value = reader.Node().get<std::string>();
}

void ReadValue(Vector2& value, const Reader& reader) {
    ReadAxes(value, "xy", reader);
}
void ReadValue(Vector3& value, const Reader& reader) {
    ReadAxes(value, "xyz", reader);
}
void ReadValue(Vector2Int& value, const Reader& reader) {
    ReadAxes(value, "xy", reader);
}
void ReadValue(Json& value, const Reader& reader) {
    value = reader.Node();
}

void ReadValue(Quaternion& value, const Reader& reader) {
    Vector3 degrees;
    // ReadAxes would spread a lone number over all three axes, so it is turned away first. Angles
    // left out of an object come from the fresh `degrees`, not from the rotation held before.
    if (reader.Expect(!reader.IsNumber(), "a list of 3 angles")) ReadValue(degrees, reader);
    value = FromEuler(degrees);
}

void ReadValue(Color& value, const Reader& reader) {
    if (reader.IsText()) {
        const std::optional<Color> color = ParseHexColor(reader.Node().get_ref<const std::string&>());
        if (reader.Expect(color.has_value(), "a colour such as \"#ff8800\"")) value = *color;
        return;
    }
    // Starting from the present colour lets {"a": 0.5} change the alpha alone, and a list of 3
    // keep it. A single number sets all four channels.
    Vector4 channels(value.r, value.g, value.b, value.a);
    ReadAxes(channels, reader.Size() == 3 ? "rgb" : "rgba", reader);
    value = {channels.x, channels.y, channels.z, channels.w};
}

void WriteValue(const bool& value, const Writer& writer) {
    writer.Node() = value;
}
void WriteValue(const int& value, const Writer& writer) {
    writer.Node() = value;
}
void WriteValue(const int64_t& value, const Writer& writer) {
    writer.Node() = value;
}
void WriteValue(const double& value, const Writer& writer) {
    writer.Node() = value;
}
void WriteValue(const std::string& value, const Writer& writer) {
    writer.Node() = value;
}
void WriteValue(const Json& value, const Writer& writer) {
    writer.Node() = value;
}

// Through its shortest text, so that 0.1f is written as 0.1.
void WriteValue(const float& value, const Writer& writer) {
    // Widened directly, 0.1f would become 0.10000000149011612. A text that ParseDouble does not
    // take is written as 0.
    writer.Node() = ParseDouble(fmt::to_string(value)).value_or(0.0);
}

void WriteValue(const Vector2& value, const Writer& writer) {
    WriteAxes(value, "xy", writer);
}
void WriteValue(const Vector3& value, const Writer& writer) {
    WriteAxes(value, "xyz", writer);
}
void WriteValue(const Vector2Int& value, const Writer& writer) {
    WriteAxes(value, "xy", writer);
}
void WriteValue(const Quaternion& value, const Writer& writer) {
    WriteValue(ToEuler(value), writer);
}

void WriteValue(const Color& value, const Writer& writer) {
    WriteAxes(Vector4(value.r, value.g, value.b, value.a), "rgba", writer);
}

// A stored number that is no enumerator leaves the default, so that one odd value does not cost a whole record.
void detail::ReadEnum(int& value, const EnumTable& table, const Reader& reader) {
    const EnumTable::Entry* entry = nullptr;
    if (reader.IsText()) {
        const auto& text = reader.Node().get_ref<const std::string&>();
        // Keys of a JSON object are text, so a map keyed by an enum brings its numbers here as
        // "2"; they are looked up by value, other texts by name.
        const std::optional<int> number = ParseInt(text);
        entry = number ? table.Find(*number) : table.Find(text);
    } else if (reader.IsNumber()) {
        entry = table.Find(TruncateToInt(reader.Node().get<double>()));
        if (!entry && !reader.Context().isAuthored) return;
    }
    if (entry) {
        value = entry->value;
    } else {
        // An unknown name is a fault in stored data too; only an unknown number was let go above.
        reader.Expect(false, "one of " + JoinNames(table.Entries(), &EnumTable::Entry::name));
    }
}

void detail::WriteReference(const AnyHandle& handle, const Writer& writer) {
    if (handle && writer.References()) writer.References()(*handle.GetObject(), writer.Node());
}

void detail::CopyReference(AnyHandle& to, const AnyHandle& from, const CopyMap& copies) {
    // References within the copied group move to the copies, and others still point at the
    // original target. With 5 -> 9 in the map, a handle to 5 becomes 9 and a handle to 7 stays 7.
    const auto copy = copies.find(from.Id());
    to.SetId(copy == copies.end() ? from.Id() : copy->second);
}

void detail::ReadEntries(const Reader& reader, bool hasNumberKeys, const EntryReader& readEntry) {
    if (reader.Has("m_keys")) {
        const Reader keys = reader.Member("m_keys");
        const Reader values = reader.Member("m_values");
        // Lists of unequal length are refused whole, since keys and values belong together by
        // position.
        if (!reader.Expect(keys.IsList() && keys.Size() == values.Size(), "as many m_keys as m_values")) return;
        for (size_t i = 0; i < keys.Size(); ++i) readEntry(keys.Element(i), values.Element(i));
        return;
    }
    for (const std::string_view name : reader.Keys()) {
        // Turns the key "3" into the number 3, as the reader of a number would refuse a text. A
        // name that is no number stays text, so that this reader reports it.
        const std::optional<double> number = hasNumberKeys ? ParseDouble(name) : std::nullopt;
        const Json key = number ? Json(*number) : Json(name);
        const Reader value = reader.Member(name);
        // The key has no position of its own in the document, so its faults are reported at the
        // value's place. `key` lasts for this turn of the loop only, and readEntry must not hold
        // on to either reader.
        readEntry(value.At(key), value);
    }
}

std::optional<Misfits> detail::ReadStored(std::string_view text, void* value, const ValueType& type) {
    Json json;
    if (!ParseJson(text, json)) return std::nullopt;
    // With isAuthored off, faults are gathered in the context instead of logged, and reading goes
    // on past them. None is given only for text that does not parse.
    ReadContext context{.isAuthored = false};
    type.read(value, Reader(json, context));
    return std::move(context.misfits);
}

std::string detail::WriteStored(const void* value, const ValueType& type) {
    Json json;
    // This Writer has no ReferenceWriter, so references to objects are stored as null.
    type.write(value, Writer(json));
    return DumpJson(json);
}

}  // namespace engine
