#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/data/json.h"

namespace engine {

class SceneObject;

// The faults of data that is not authored: the first few, each after its place, and how many there were in all. The
// others are only counted, so that a document full of them costs little to read and to report.
struct Misfits {
    static constexpr size_t LISTED = 10;

    std::vector<std::string> first;
    size_t count = 0;
};

// What the readers of one document share.
struct ReadContext {
    // Shipped content is strict: unknown keys are faults, and faults are logged. Stored and remote data is not.
    bool isAuthored = true;
    std::string origin;            // the file and the place in it, for messages
    SceneObject* scope = nullptr;  // where references to objects are looked up from
    Misfits misfits;               // those of data that is not authored
};

// A position in a JSON document. It knows the way there, so that a fault can say where it is.
// A reader must not outlive the one it came from. Any type becomes authorable by two overloads in its namespace:
// ReadValue(T&, const Reader&) and WriteValue(const T&, const Writer&).
class Reader {
public:
    Reader(const Json& root, ReadContext& shared) : node(&root), context(&shared) {}

    const Json& Node() const { return *node; }
    ReadContext& Context() const { return *context; }

    bool IsNull() const;
    bool IsNumber() const;
    bool IsText() const;
    bool IsList() const;
    bool IsObject() const;

    size_t Size() const;  // of a list
    Reader Element(size_t index) const;
    bool Has(std::string_view key) const;
    Reader Member(std::string_view key) const;  // null when absent
    std::vector<std::string_view> Keys() const;
    // A reader of another value that reports its faults at this place.
    Reader At(const Json& other) const;

    std::string Where() const;  // the file and the place in it
    void Fault(std::string_view message) const;
    // Reports "expected <what>" unless the condition holds, and returns it.
    bool Expect(bool condition, std::string_view what) const;

private:
    std::string Place() const;
    // Takes a fault whose message is made only when it is logged or listed.
    template <class Message>
    void Report(const Message& message) const;

    const Json* node;
    ReadContext* context;
    const Reader* parent = nullptr;
    std::string_view key;
    size_t index = 0;
};

// A position in a JSON document that is being built. Finish one member or element before starting the next.
class Writer {
public:
    // Describes the target of a reference. Only tools that inspect objects give one; otherwise references are null.
    using ReferenceWriter = void (*)(const class Object& target, Json& json);

    explicit Writer(Json& root, ReferenceWriter referenceWriter = nullptr) : node(&root), references(referenceWriter) {}

    Json& Node() const { return *node; }
    ReferenceWriter References() const { return references; }

    void BeginList() const;
    Writer Append() const;
    void BeginObject() const;
    Writer Member(std::string_view key) const;

private:
    Json* node;
    ReferenceWriter references;
};

}  // namespace engine
