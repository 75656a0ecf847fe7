#pragma once

#include "core/game.h"

namespace harness {

using namespace game;

// An authored field, however private: the bot and the tests may look at anything.
template <class T>
const T& Peek(const Object& object, std::string_view fieldName) {
    const FieldList fields = object.Class()->FieldsOf(object);
    const FieldList::Field* field = fields.Find(fieldName);
    if (!field || field->type != &ValueTypeOf<T>()) {
        Fail(fmt::format("{} has no field {} of that type", object.Class()->name, fieldName));
    }
    return *static_cast<const T*>(field->address);
}

}  // namespace harness
