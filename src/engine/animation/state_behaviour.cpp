/*
 * Reads and writes the behaviours authored on a state, as an object whose member names are class
 * names, and makes copies of them. Both reading and copying build an instance through
 * CreateBehaviour and then fill it in through the fields of its class.
 */
#include "engine/animation/state_behaviour.h"

namespace engine {
namespace {

std::unique_ptr<StateBehaviour> CreateBehaviour(const ClassInfo& type) {
    // The cast is unchecked, so callers must pass a class that derives from StateBehaviour;
    // ReadValue tests this with IsA.
    return std::unique_ptr<StateBehaviour>(static_cast<StateBehaviour*>(type.Create().release()));
}

}  // namespace

void ReadValue(BehaviourList& list, const Reader& reader) {
    if (!reader.Expect(reader.IsObject(), "an object")) return;
    list.originals.clear();
    for (const std::string_view className : reader.Keys()) {
        const Reader fields = reader.Member(className);
        const ClassInfo* type = ClassInfo::Find(className);
        const bool isBehaviour = type && type->construct && type->IsA(TypeName<StateBehaviour>());
        // A wrong entry is reported and skipped, and the others are still read.
        if (!fields.Expect(isBehaviour, "the class of a state behaviour")) continue;
        std::unique_ptr<StateBehaviour> behaviour = CreateBehaviour(*type);
        type->FieldsOf(*behaviour).Read(fields);
        list.originals.push_back(std::move(behaviour));
    }
}

void WriteValue(const BehaviourList& list, const Writer& writer) {
    writer.BeginObject();
    for (const auto& behaviour : list.originals) {
        behaviour->Class()->FieldsOf(*behaviour).Write(writer.Member(behaviour->Class()->name));
    }
}

std::unique_ptr<StateBehaviour> CopyBehaviour(const StateBehaviour& original) {
    const ClassInfo& type = *original.Class();
    std::unique_ptr<StateBehaviour> copy = CreateBehaviour(type);
    type.FieldsOf(*copy).CopyFrom(type.FieldsOf(original), {});
    return copy;
}

}  // namespace engine
