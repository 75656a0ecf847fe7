// How each kind of field is read, written and copied.
#pragma once

#include <array>
#include <cstdint>
#include <map>
#include <optional>
#include <span>
#include <string>
#include <type_traits>
#include <unordered_map>
#include <vector>

#include "engine/data/reader.h"
#include "engine/math/math.h"
#include "engine/object/enum_names.h"
#include "engine/object/handle.h"

namespace engine {

// Original -> copy, for the objects of one instantiation.
struct CopyMap : std::unordered_map<ObjectId, ObjectId> {};

struct ValueType {
    void (*read)(void* value, const Reader& reader);
    void (*write)(const void* value, const Writer& writer);
    void (*copy)(void* to, const void* from, const CopyMap& copies);
};

template <class T>
const ValueType& ValueTypeOf();

// Gives a field another key than its name: RECORD(Keyed("type", rewardType), amount).
template <class T>
struct Keyed {
    Keyed(std::string_view name, T& field) : key(name), value(field) {}

    std::string_view key;
    T& value;
};

// Lists the fields of a record among those of its owner, without a key of its own: AUTHORED(..., Inlined(growth)).
template <class T>
struct Inlined {
    explicit Inlined(T& fields) : record(fields) {}

    T& record;
};

// The authored fields of one object or record, in the order of their declaration, those of bases first.
class FieldList {
public:
    struct Field {
        std::string_view name;
        void* address;
        const ValueType* type;
    };

    // `names` is the spelling of the arguments, separated by commas.
    template <class... Fields>
    void Add([[maybe_unused]] std::string_view names, Fields&&... values) {
        (AddField(TakeName(names), values), ...);
    }

    std::span<const Field> Fields() const { return fields; }
    const Field* Find(std::string_view name) const;

    // Absent members keep their values. Content may also give a list of the first fields in order.
    void Read(const Reader& reader) const;
    void ReadMember(std::string_view key, const Reader& member) const;
    void Write(const Writer& writer) const;
    void CopyFrom(const FieldList& original, const CopyMap& copies) const;

private:
    static std::string_view TakeName(std::string_view& names);

    template <class T>
    void AddField(std::string_view name, T& value) {
        Push(name, &value, ValueTypeOf<T>());
    }
    template <class T>
    void AddField(std::string_view, Keyed<T>& keyed) {
        Push(keyed.key, &keyed.value, ValueTypeOf<T>());
    }
    template <class T>
    void AddField(std::string_view, Inlined<T>& inlined) {
        inlined.record.ListFields(*this);
    }
    void Push(std::string_view name, void* address, const ValueType& type);

    std::vector<Field> fields;
};

template <class T>
concept Record = requires {
    typename T::IsRecord;
};

template <class T>
FieldList FieldsOf(const T& record) {
    FieldList list;
    const_cast<T&>(record).ListFields(list);
    return list;
}

#define ENGINE_PLAIN_VALUE(Type)                       \
    void ReadValue(Type& value, const Reader& reader); \
    void WriteValue(const Type& value, const Writer& writer)

ENGINE_PLAIN_VALUE(bool);
ENGINE_PLAIN_VALUE(int);
ENGINE_PLAIN_VALUE(int64_t);
ENGINE_PLAIN_VALUE(float);
ENGINE_PLAIN_VALUE(double);
ENGINE_PLAIN_VALUE(std::string);
// Vectors are [x, y, ...], {"x": ...} or one number for all axes; a rotation is its Euler angles.
ENGINE_PLAIN_VALUE(Vector2);
ENGINE_PLAIN_VALUE(Vector3);
ENGINE_PLAIN_VALUE(Vector2Int);
ENGINE_PLAIN_VALUE(Quaternion);
ENGINE_PLAIN_VALUE(Color);
ENGINE_PLAIN_VALUE(Json);

#undef ENGINE_PLAIN_VALUE

namespace detail {

void ReadEnum(int& value, const EnumTable& table, const Reader& reader);
void ReadReference(AnyHandle& handle, std::string_view className, const Reader& reader);
void WriteReference(const AnyHandle& handle, const Writer& writer);
void CopyReference(AnyHandle& to, const AnyHandle& from, const CopyMap& copies);
using EntryReader = std::function<void(const Reader& key, const Reader& value)>;
void ReadEntries(const Reader& reader, bool hasNumberKeys, const EntryReader& readEntry);

}  // namespace detail

template <class T>
void CopyValue(T& to, const T& from, [[maybe_unused]] const CopyMap& copies) {
    if constexpr (Record<T>) {
        FieldsOf(to).CopyFrom(FieldsOf(from), copies);
    } else {
        to = from;
    }
}

template <Record T>
void ReadValue(T& record, const Reader& reader) {
    FieldsOf(record).Read(reader);
}
template <Record T>
void WriteValue(const T& record, const Writer& writer) {
    FieldsOf(record).Write(writer);
}

// Read by name or number, written as the number.
template <class E>
requires std::is_enum_v<E>
void ReadValue(E& value, const Reader& reader) {
    int number = static_cast<int>(value);
    detail::ReadEnum(number, EnumTableOf<E>(), reader);
    value = static_cast<E>(number);
}
template <class E>
requires std::is_enum_v<E>
void WriteValue(const E& value, const Writer& writer) {
    WriteValue(static_cast<int>(value), writer);
}

template <class T>
void ReadValue(Handle<T>& handle, const Reader& reader) {
    detail::ReadReference(handle, TypeName<std::remove_const_t<T>>(), reader);
}
template <class T>
void WriteValue(const Handle<T>& handle, const Writer& writer) {
    detail::WriteReference(handle, writer);
}
template <class T>
void CopyValue(Handle<T>& to, const Handle<T>& from, const CopyMap& copies) {
    detail::CopyReference(to, from, copies);
}

template <class T>
void ReadValue(std::optional<T>& value, const Reader& reader) {
    if (reader.IsNull()) return value.reset();
    ReadValue(value.emplace(), reader);
}
template <class T>
void WriteValue(const std::optional<T>& value, const Writer& writer) {
    if (value) WriteValue(*value, writer);
}
template <class T>
void CopyValue(std::optional<T>& to, const std::optional<T>& from, const CopyMap& copies) {
    if (!from) return to.reset();
    CopyValue(to.emplace(), *from, copies);
}

template <class T>
void ReadValue(std::vector<T>& list, const Reader& reader) {
    if (!reader.Expect(reader.IsList(), "a list")) return;
    list.clear();
    for (size_t i = 0; i < reader.Size(); ++i) {
        T element = T();
        ReadValue(element, reader.Element(i));
        list.push_back(std::move(element));
    }
}
template <class T>
void WriteValue(const std::vector<T>& list, const Writer& writer) {
    writer.BeginList();
    for (const T& element : list) WriteValue(element, writer.Append());
}
template <class T>
void CopyValue(std::vector<T>& to, const std::vector<T>& from, [[maybe_unused]] const CopyMap& copies) {
    if constexpr (std::is_arithmetic_v<T>) {
        to = from;
    } else {
        to.clear();
        to.reserve(from.size());
        for (const T& element : from) CopyValue(to.emplace_back(), element, copies);
    }
}

template <class T, size_t N>
void ReadValue(std::array<T, N>& list, const Reader& reader) {
    if (!reader.Expect(reader.IsList() && reader.Size() == N, "a list of " + std::to_string(N))) return;
    for (size_t i = 0; i < N; ++i) ReadValue(list[i], reader.Element(i));
}
template <class T, size_t N>
void WriteValue(const std::array<T, N>& list, const Writer& writer) {
    writer.BeginList();
    for (const T& element : list) WriteValue(element, writer.Append());
}
template <class T, size_t N>
void CopyValue(std::array<T, N>& to, const std::array<T, N>& from, const CopyMap& copies) {
    for (size_t i = 0; i < N; ++i) CopyValue(to[i], from[i], copies);
}

// Read from {"key": value, ...} or {"m_keys": [...], "m_values": [...]}, written as the latter.
template <class K, class V, class Less>
void ReadValue(std::map<K, V, Less>& map, const Reader& reader) {
    if (!reader.Expect(reader.IsObject(), "an object")) return;
    map.clear();
    detail::ReadEntries(reader, std::is_arithmetic_v<K>, [&map](const Reader& keyReader, const Reader& valueReader) {
        K key = K();
        ReadValue(key, keyReader);
        ReadValue(map[key], valueReader);
    });
}
template <class K, class V, class Less>
void WriteValue(const std::map<K, V, Less>& map, const Writer& writer) {
    writer.BeginObject();
    writer.Member("m_keys").BeginList();
    writer.Member("m_values").BeginList();
    for (const auto& [key, value] : map) {
        WriteValue(key, writer.Member("m_keys").Append());
        WriteValue(value, writer.Member("m_values").Append());
    }
}
template <class K, class V, class Less>
void CopyValue(std::map<K, V, Less>& to, const std::map<K, V, Less>& from, const CopyMap& copies) {
    to.clear();
    for (const auto& [originalKey, value] : from) {
        K key = K();
        CopyValue(key, originalKey, copies);
        CopyValue(to[key], value, copies);
    }
}

namespace detail {

template <class T>
struct ErasedValue {
    static void Read(void* value, const Reader& reader) { ReadValue(*static_cast<T*>(value), reader); }
    static void Write(const void* value, const Writer& writer) { WriteValue(*static_cast<const T*>(value), writer); }
    static void Copy(void* to, const void* from, const CopyMap& copies) {
        CopyValue(*static_cast<T*>(to), *static_cast<const T*>(from), copies);
    }
};

std::optional<Misfits> ReadStored(std::string_view text, void* value, const ValueType& type);
std::string WriteStored(const void* value, const ValueType& type);

}  // namespace detail

template <class T>
const ValueType& ValueTypeOf() {
    using Erased = detail::ErasedValue<T>;
    static constexpr ValueType TYPE{&Erased::Read, &Erased::Write, &Erased::Copy};
    return TYPE;
}

// Reads stored or remote JSON over `value`: absent and null members keep what they hold, and unknown ones are ignored.
// False, without a message, when the text is not JSON or a member has the wrong type; `value` may then be half read.
template <class T>
bool FromJsonOver(std::string_view text, T& value) {
    const std::optional<Misfits> misfits = detail::ReadStored(text, &value, ValueTypeOf<T>());
    return misfits && misfits->count == 0;
}

// Reads stored or remote JSON over `value` as far as it fits: a member of the wrong type keeps what it holds, and the
// others are read as by FromJsonOver. None when the text is not JSON; otherwise the misfits, the first few after their
// places, such as "runtime.debug: expected a whole number, found 1.5".
template <class T>
std::optional<Misfits> FromJsonLeniently(std::string_view text, T& value) {
    return detail::ReadStored(text, &value, ValueTypeOf<T>());
}

template <class T>
std::optional<T> FromJson(std::string_view text) {
    std::optional<T> value(std::in_place);
    if (!FromJsonOver(text, *value)) value.reset();
    return value;
}

// Compact, and in field order.
template <class T>
std::string ToJson(const T& value) {
    return detail::WriteStored(&value, ValueTypeOf<T>());
}

}  // namespace engine
