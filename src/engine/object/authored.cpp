/*
 * Keeps the list of classes that can be looked up and created by name. Register stores a copy of
 * each ClassInfo; Find and All then give out pointers to these copies, and Create makes an object
 * that points back to its own.
 */
#include "engine/object/authored.h"

#include <deque>
#include <map>
#include <set>

namespace engine {

namespace {

// Filled while statics are initialised, so it is made on first use.
struct ClassRegistry {
    // A deque, because adding at its end leaves the earlier elements where they are, and pointers
    // to them are held elsewhere.
    std::deque<ClassInfo> classes;
    std::map<std::string_view, const ClassInfo*> byName;
    std::set<const ClassInfo*> addedByCode;

    static ClassRegistry& Get() {
        // Never deleted, so it can still be used while other statics are being destroyed.
        static ClassRegistry& registry = *new ClassRegistry;
        return registry;
    }
};

}  // namespace

bool ClassInfo::IsA(std::string_view className) const {
    return name == className || (base && base->IsA(className));
}

std::unique_ptr<Object> ClassInfo::Create() const {
    std::unique_ptr<Object> object = construct();
    // Set once construction is over, so a constructor cannot rely on classInfo.
    object->classInfo = this;
    return object;
}

FieldList ClassInfo::FieldsOf(const Object& object) const {
    FieldList list;
    listFields(const_cast<Object&>(object), list);
    return list;
}

const ClassInfo* ClassInfo::Find(std::string_view className) {
    const auto& byName = ClassRegistry::Get().byName;
    const auto entry = byName.find(className);
    return entry == byName.end() ? nullptr : entry->second;
}

std::vector<const ClassInfo*> ClassInfo::All() {
    std::vector<const ClassInfo*> all;
    for (const auto& [className, info] : ClassRegistry::Get().byName) all.push_back(info);
    return all;
}

const ClassInfo& ClassInfo::Register(const ClassInfo& info) {
    ClassRegistry& registry = ClassRegistry::Get();
    const ClassInfo& stored = registry.classes.emplace_back(info);
    // When a name is already taken, emplace keeps the first entry.
    registry.byName.emplace(stored.name, &stored);
    return stored;
}

bool ClassInfo::IsAddedByCode() const {
    return ClassRegistry::Get().addedByCode.contains(this);
}

void ClassInfo::NoteAddedByCode(const ClassInfo& info) {
    ClassRegistry::Get().addedByCode.insert(&info);
}

}  // namespace engine
